/*
 * Paints a white diamond and builds the marker object around it, then registers that builder as a
 * template, so each call gives a new marker with a sprite of its own.
 */
#include "content/match/TeamMarkerTemplate.h"

#include "content/ContentAddresses.h"
#include "core/teamIndicator.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {
constexpr int kPixels = 32;
constexpr float kMarkerHeight = 1.1f;  // above the head body's centre
constexpr int kMarkerOrder = 90;
}  // namespace

eng::GameObject* buildTeamMarker() {
    eng::render::ShapePainter painter(kPixels, kPixels);
    const float h = kPixels * 0.5f;
    // The side corners sit at y 20, 4 above the middle of 16, so the lower part is longer than the
    // upper: 18 pixels against 10.
    painter.fillPolygon({{h, 2.f}, {kPixels - 6.f, h + 4.f}, {h, kPixels - 2.f}, {6.f, h + 4.f}}, eng::Color::white());
    eng::GameObject* root = eng::GameObject::Create("teamIndicator");
    auto* sprite = root->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(kPixels * 1.5f));
    sprite->setSortingOrder(kMarkerOrder);
    auto* marker = root->AddComponent<core::teamIndicator>();
    marker->sp = sprite;
    marker->height = kMarkerHeight;
    // Only the component starts disabled; the object and its sprite renderer are left on.
    marker->setEnabled(false);
    return root;
}

void registerTeamMarker(eng::Engine& engine) {
    engine.templates().registerTemplate(ContentAddresses::kTeamIndicator, [] { return buildTeamMarker(); });
}

}  // namespace content
