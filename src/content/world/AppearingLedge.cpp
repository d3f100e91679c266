/*
 * Builds a ledge that can appear and vanish: a ground-tagged box with a tintable picture, both
 * handed to a platAppear component along with the curves for coming and going. The collider and
 * renderer are made first because the component is given pointers to them.
 */
#include "content/world/AppearingLedge.h"

#include <string>

#include "body/BodySettings.h"
#include "content/world/MapKit.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/platAppear.h"

namespace content {

namespace {

using eng::Color;

constexpr float kPixelsPerUnit = 20.f;
constexpr int kLedgeOrder = MapKit::GroundOrder + 1;

// Painted white, so that the ledge's state colour tints it.
eng::render::SpritePtr ledgeSprite(float width) {
    // Whole pixels are needed, so a fraction is cut off: a width of 2.53 gives 50 pixels, drawn
    // 2.5 units wide, while the collider keeps the full width.
    const int w = static_cast<int>(width * kPixelsPerUnit), h = static_cast<int>(AppearingLedge::Thickness * kPixelsPerUnit);
    eng::render::ShapePainter p(w, h);
    p.fillRoundedBox({0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, 4.f, Color::white());
    p.fillRect({3.f, 1.f, static_cast<float>(w) - 6.f, 2.f}, Color(0.75f, 0.75f, 0.75f, 1.f));
    return p.toSprite(kPixelsPerUnit);
}

}  // namespace

eng::GameObject* AppearingLedge::build(eng::Transform& parent, float x, float top, float width) {
    eng::GameObject* go = eng::GameObject::Create("appearingLedge", &parent);
    go->setTag(std::string(body::BodySettings::GroundTag));
    // The box is centred on the object, so dropping it by half its thickness puts the walkable
    // surface exactly at top.
    go->transform().setLocalPosition({x, top - Thickness * 0.5f});
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize({width, Thickness});
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(ledgeSprite(width));
    r->setSortingOrder(kLedgeOrder);
    auto* ledge = go->AddComponent<world::platAppear>();
    ledge->sp = r;
    ledge->bc = box;
    ledge->appearAnim = eng::render::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    // It flickers as it goes.
    ledge->removeAnim = eng::render::AnimationCurve({{0.f, 1.f}, {0.3f, 0.5f}, {0.4f, 0.9f}, {0.7f, 0.3f}, {0.8f, 0.6f}, {1.f, 0.f}});
    // The starting colour is read from the component, so this has to come after it is added.
    r->setColor(ledge->colOn);
    return go;
}

}  // namespace content
