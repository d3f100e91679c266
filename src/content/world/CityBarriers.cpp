#include "content/world/CityBarriers.h"

#include <string>

#include "content/world/MapKit.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/cityMapCont.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The sky cap: high over the tallest tower, from wall to wall, faint against the sky.
constexpr float kCapY = 54.f;
constexpr float kCapDepth = 2.f;
const Color kCapColour{0.75f, 0.8f, 1.f, 0.18f};
// The force walls stand just inside the end walls' place, the overhead field under the cap's;
// each pushes fighters back toward the street.
constexpr float kForceWidth = 3.f;
constexpr float kForceBottom = -2.f;
constexpr float kOverheadDepth = 4.f;
constexpr float kForcePush = 260.f;
constexpr int kForceOrder = 4;
constexpr int kGlowPixels = 32;
const Color kGlow = Color::FromBytes(90, 220, 255);

// A unit square of glow, brightest along its left side (`vertical`) or its top, fading to nothing
// across it.
eng::render::SpritePtr glowPicture(bool vertical) {
    constexpr float n = static_cast<float>(kGlowPixels);
    eng::render::ShapePainter p(kGlowPixels, kGlowPixels);
    const Vec2 from = vertical ? Vec2{0.f, 0.f} : Vec2{0.f, n};
    const Vec2 to = vertical ? Vec2{n, 0.f} : Vec2{0.f, 0.f};
    const Color clear{kGlow.r, kGlow.g, kGlow.b, 0.f};
    p.fillRect({0.f, 0.f, n, n}, eng::render::Paint::linear(from, to, Color(kGlow.r, kGlow.g, kGlow.b, 0.55f), clear));
    return p.toSprite(n);
}

uint32_t fighterLayers() {
    uint32_t mask = 0;
    for (int layer : core::PhysicsLayers::TeamFighter) mask |= eng::LayerMask::Bit(layer);
    return mask;
}

// A field at `center` of `size` pushing along `angle` degrees, drawn with its glow on the side it
// pushes from; kept inactive until the layout is chosen.
eng::GameObject* forceField(eng::Transform& parent, const std::string& name, Vec2 center, Vec2 size, float angle) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    go->transform().setLocalPosition(center);
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    area->setSize(size);
    area->setIsTrigger(true);
    auto* push = go->AddComponent<eng::AreaEffector2D>();
    push->setUseGlobalAngle(true);
    push->setForceAngle(angle);
    push->setForceMagnitude(kForcePush);
    push->setColliderMask(fighterLayers());
    eng::GameObject* picture = eng::GameObject::Create("glow", &go->transform());
    const bool vertical = size.y > size.x;
    picture->transform().setLocalScale(size);
    // The picture's bright edge is its left (or top): turned round for a field pushing left (or up).
    if (vertical && angle > 90.f) picture->transform().setLocalRotation(180.f);
    auto* r = picture->AddComponent<eng::render::SpriteRenderer>(glowPicture(vertical));
    r->setSortingOrder(kForceOrder);
    go->SetActive(false);
    return go;
}

}  // namespace

void buildCityBarriers(MapKit& kit, eng::GameObject* left, eng::GameObject* right) {
    eng::Transform& root = kit.root()->transform();
    // The walls' boxes give the street's width.
    const auto* wallBox = right->GetComponent<eng::BoxCollider2D>();
    const float wallX = right->transform().localPosition().x;
    const float wallWidth = wallBox ? wallBox->size().x : 0.f;
    const float span = 2.f * wallX + wallWidth;
    eng::GameObject* cap = kit.wall("skyCap", {0.f, kCapY}, {span, kCapDepth}, kCapColour);

    const float inner = wallX - wallWidth * 0.5f - kForceWidth * 0.5f;
    const float top = kCapY - kCapDepth * 0.5f;
    eng::GameObject* overhead = forceField(root, "forceCeiling", {0.f, top - kOverheadDepth * 0.5f},
                                           {2.f * inner, kOverheadDepth}, 270.f);
    const Vec2 wallField{kForceWidth, top - kForceBottom};
    const float fieldY = (top + kForceBottom) * 0.5f;
    eng::GameObject* pushRight = forceField(root, "forceWallLeft", {-inner, fieldY}, wallField, 0.f);
    eng::GameObject* pushLeft = forceField(root, "forceWallRight", {inner, fieldY}, wallField, 180.f);

    eng::GameObject* go = eng::GameObject::Create("barriers", &root);
    auto* layout = go->AddComponent<world::cityMapCont>();
    for (eng::GameObject* b : {cap, left, right}) {
        b->SetActive(false);
        layout->normalBarrier.push_back(b);
    }
    for (eng::GameObject* f : {overhead, pushRight, pushLeft}) layout->forceBarrier.push_back(f);
}

}  // namespace content
