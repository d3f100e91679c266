#include "content/world/HarbourPiers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "content/world/MapKit.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/NewBreakManager.h"
#include "world/NewBreakablePlatform.h"
#include "world/breakManager.h"
#include "world/breakPlateform.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The jetty's long planks, the walkway's short ones; planks longer than kPostReach have a post
// under their middle too.
constexpr float kJettyPlank = 3.f;
constexpr float kWalkwayPlank = 1.5f;
constexpr float kPostReach = 2.f;
constexpr float kDeckThickness = 0.3f;
constexpr float kPostWidth = 0.36f;
// The jetty's old planks: heavy, and weaker than new wood.
constexpr float kJettyMassPerUnit = 25.f;
constexpr float kJettyBreakForce = 150.f;
// Their glue holds until a plank is wrenched hard.
constexpr float kJettyGlueBreak = 3000.f;
// The walkway's planks: lighter, tougher, their joints giving way under a fighter's weight.
constexpr float kWalkwayMassPerUnit = 20.f;
constexpr float kWalkwayBreakForce = 220.f;
constexpr float kWalkwayJointForce = 6000.f;
constexpr float kWalkwayTile = 0.5f;
constexpr float kPlankFriction = 0.8f;
constexpr int kDeckOrder = 20;
constexpr int kPostOrder = MapKit::TerrainOrder + 1;

const Color kWood = Color::FromBytes(150, 104, 62);
const Color kOldWood = Color::FromBytes(128, 96, 64);
const Color kWoodDark = Color::FromBytes(96, 64, 36);
const Color kWoodLight = Color::FromBytes(176, 132, 86);
const Color kPost = Color::FromBytes(84, 58, 36);

// The jetty plank's picture: one unit square, stretched to the plank by its scale.
eng::render::SpritePtr jettySprite() {
    constexpr int px = 16;
    eng::render::ShapePainter p(px, px, kOldWood);
    p.fillRect({0.f, 0.f, static_cast<float>(px), 3.f}, kWoodDark);
    p.fillRect({0.f, px - 2.f, static_cast<float>(px), 2.f}, kWoodLight);
    p.fillRect({0.f, 7.f, static_cast<float>(px), 1.f}, kWoodDark);
    p.fillRect({0.f, 0.f, 1.f, static_cast<float>(px)}, kWoodDark);
    p.fillRect({px - 1.f, 0.f, 1.f, static_cast<float>(px)}, kWoodDark);
    return p.toSprite(static_cast<float>(px));
}

// One board of the walkway, repeated along the plank.
eng::render::SpritePtr walkwaySprite() {
    constexpr float ppu = 20.f;
    const int w = static_cast<int>(kWalkwayTile * ppu), h = static_cast<int>(kDeckThickness * ppu);
    eng::render::ShapePainter p(w, h, kWood);
    p.fillRect({0.f, 0.f, static_cast<float>(w), 1.5f}, kWoodDark);
    p.fillRect({0.f, h - 1.f, static_cast<float>(w), 1.f}, kWoodLight);
    p.fillRect({0.f, 0.f, 1.f, static_cast<float>(h)}, kWoodDark);
    return p.toSprite(ppu);
}

eng::RigidBody2D* plankBody(eng::GameObject& go, float mass) {
    auto* rb = go.AddComponent<eng::RigidBody2D>();
    rb->setMass(mass);
    rb->setAngularDrag(0.5f);
    return rb;
}

// A jetty plank of unit length (its scale gives its length and thickness), showing `picture`.
eng::GameObject* jettyPlank(eng::Transform* parent, float length, const eng::render::SpritePtr& picture) {
    eng::GameObject* go = eng::GameObject::Create("jettyPlank", parent);
    go->setTag(std::string(body::BodySettings::GroundTag));
    go->transform().setLocalScale({length, kDeckThickness});
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setFriction(kPlankFriction);
    plankBody(*go, kJettyMassPerUnit * length);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(picture);
    r->setSortingOrder(kDeckOrder);
    auto* fj = go->AddComponent<eng::FixedJoint2D>();
    fj->setBreakForce(kJettyGlueBreak);
    fj->setBreakTorque(kJettyGlueBreak);
    fj->setEnabled(false);
    auto* plank = go->AddComponent<world::breakPlateform>();
    plank->breakForce = kJettyBreakForce;
    return go;
}

// A walkway plank of `length`, drawn tiled.
eng::GameObject* walkwayPlank(eng::Transform* parent, float length) {
    eng::GameObject* go = eng::GameObject::Create("walkwayPlank", parent);
    go->setTag(std::string(body::BodySettings::GroundTag));
    go->AddComponent<eng::BoxCollider2D>()->setFriction(kPlankFriction);
    plankBody(*go, kWalkwayMassPerUnit * length);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(walkwaySprite());
    r->setDrawMode(eng::render::SpriteDrawMode::Tiled);
    r->setSize({length, kDeckThickness});
    r->setSortingOrder(kDeckOrder);
    auto* plank = go->AddComponent<world::NewBreakablePlatform>();
    plank->breakForce = kWalkwayBreakForce;
    plank->breakFixedJointForce = kWalkwayJointForce;
    return go;
}

void post(eng::Transform& parent, float x, float top, float bottom, const eng::render::SpritePtr& white) {
    eng::GameObject* go = eng::GameObject::Create("post", &parent);
    go->transform().setLocalPosition({x, (top + bottom) * 0.5f});
    go->transform().setLocalScale({kPostWidth, top - bottom});
    go->setTag(std::string(body::BodySettings::GroundTag));
    // Solid: a fighter in the water can push off them to climb out.
    go->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 1.f});
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(white);
    r->setColor(kPost);
    r->setSortingOrder(kPostOrder);
}

}  // namespace

void buildPierPools(eng::Transform& parent) {
    eng::GameObject* jetty = eng::GameObject::Create("jettyPlanks", &parent);
    // The broken-off pieces come out in the middle of a fight: their picture is painted now.
    jetty->AddComponent<world::breakManager>()->breakPreafab = [picture = jettySprite()] {
        return jettyPlank(nullptr, 1.f, picture);
    };
    eng::GameObject* walkway = eng::GameObject::Create("walkwayPlanks", &parent);
    walkway->AddComponent<world::NewBreakManager>()->platformPrefab = [] { return walkwayPlank(nullptr, kWalkwayPlank); };
}

void buildPier(eng::Transform& parent, const PierPlace& place, float deckTop, float seabedTop) {
    const bool jetty = place.kind == PierKind::Jetty;
    const float length = jetty ? kJettyPlank : kWalkwayPlank;
    const int planks = std::max(1, static_cast<int>(std::lround(place.width / length)));
    const float left = place.centre - length * static_cast<float>(planks) * 0.5f;
    const float y = deckTop - kDeckThickness * 0.5f;
    for (int i = 0; i < planks; ++i) {
        const float x = left + length * (static_cast<float>(i) + 0.5f);
        eng::GameObject* go = jetty ? jettyPlank(&parent, length, jettySprite()) : walkwayPlank(&parent, length);
        go->transform().setLocalPosition({x, y});
    }
    // A post under every joint between planks and under both ends, and under long planks' middles.
    eng::render::ShapePainter white(4, 4, Color::white());
    const auto sprite = white.toSprite(4.f);
    const float postTop = deckTop - kDeckThickness;
    const int perPlank = length > kPostReach ? 2 : 1;
    const int posts = perPlank * planks;
    for (int i = 0; i <= posts; ++i) {
        float x = left + length * static_cast<float>(i) / static_cast<float>(perPlank);
        if (i == 0) x += kPostWidth * 0.5f;
        if (i == posts) x -= kPostWidth * 0.5f;
        post(parent, x, postTop, seabedTop, sprite);
    }
}

}  // namespace content
