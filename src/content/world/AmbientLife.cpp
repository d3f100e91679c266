#include "content/world/AmbientLife.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "content/world/MapKit.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/GrassWind2D.h"
#include "world/boatBehav.h"
#include "world/cloud.h"
#include "world/flochAgent.h"
#include "world/flockCont.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::MinMaxCurve;
using eng::render::Paint;
using eng::render::ShapePainter;

constexpr float kPixelsPerUnit = 20.f;
// In front of the far skyline, behind the buildings.
constexpr int kCloudOrder = MapKit::SkyOrder + 12;
// Over the buildings and props, behind the fighters.
constexpr int kFlockOrder = -1;
constexpr int kGrassOrder = -1;
constexpr int kTurfOrder = -1;
constexpr int kBoatOrder = 10;

// A cloud: its puffs, their spread and its trigger area. A dozen large puffs fill it: every puff
// is a blended picture a few hundred pixels across, so more of them cost more to draw than
// they add to the look.
constexpr int kPuffsAtStart = 12;
constexpr float kPuffRate = 1.5f;
constexpr int kMaxPuffs = 24;
// The darkest puff, as a share of the cloud's colour.
constexpr float kPuffShade = 0.86f;
constexpr Vec2 kCloudSpread{5.5f, 1.2f};
constexpr Vec2 kCloudArea{7.f, 3.6f};
// A blown cloud's puffs wander this fast and swell as they fade.
constexpr float kBlownNoise = 1.2f;
constexpr float kBlownNoiseFrequency = 0.7f;
constexpr float kBlownSwell = 1.8f;

// A grass tuft's trigger area, in units of its height.
constexpr float kTuftAreaWidth = 1.2f;
// The park strip's tufts stand this far apart, with this much play.
constexpr float kTuftSpacing = 0.45f;

// The flock: its agents start this far round its centre and turn to it at this radius.
constexpr float kFlockSpread = 3.f;
constexpr float kAgentArea = 0.5f;
// Birds are drawn half a unit across, small enough that a tight flock still shows its birds.
constexpr float kBirdPixelsPerUnit = 36.f;

// The boat: the hull's size and weight, where its weight sits (below the keel, so it floats
// with its deck out of the water and lies steady), and the drag that settles its rocking.
constexpr Vec2 kHullSize{2.8f, 0.8f};
constexpr float kHullOffset = 0.1f;
constexpr float kHullMass = 60.f;
constexpr float kHullBallast = -0.85f;
constexpr float kHullAngularDrag = 5.f;
constexpr float kHullDrag = 0.5f;

Color rgb(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }

eng::render::SpritePtr birdPicture(AmbientLife::FlockLook look) {
    // Seen from above, heading up: wings swept back from the body.
    constexpr int w = 18, h = 10;
    ShapePainter p(w, h);
    const bool gull = look == AmbientLife::FlockLook::Gull;
    const Color body = gull ? rgb(244, 244, 240) : rgb(34, 30, 40);
    const Color tips = gull ? rgb(70, 72, 80) : rgb(20, 18, 24);
    p.fillPolygon({{9.f, 9.5f}, {17.5f, 3.f}, {15.f, 2.f}, {9.f, 5.f}, {3.f, 2.f}, {0.5f, 3.f}}, body);
    p.fillPolygon({{17.5f, 3.f}, {15.f, 2.f}, {16.2f, 3.6f}}, tips);
    p.fillPolygon({{0.5f, 3.f}, {3.f, 2.f}, {1.8f, 3.6f}}, tips);
    p.fillEllipse({9.f, 5.f}, {1.3f, 4.2f}, body);
    if (gull) p.fillCircle({9.f, 9.f}, 0.8f, rgb(236, 180, 60));
    return p.toSprite(kBirdPixelsPerUnit);
}

eng::render::SpritePtr tuftPicture(int look) {
    constexpr int w = 16, h = 16;
    ShapePainter p(w, h);
    const Color dark = rgb(46, 110, 48), light = rgb(118, 176, 72);
    const float lean[5] = {-3.5f, -1.5f, 0.5f, 2.f, 4.f};
    const float tall[5] = {10.f, 14.f, 15.5f, 12.f, 9.f};
    for (int i = 0; i < 5; ++i) {
        const int k = (i + look) % 5;
        const float x = 3.f + 2.5f * static_cast<float>(i);
        p.fillPolygon({{x - 1.2f, 0.f}, {x + 1.2f, 0.f}, {x + lean[k], tall[k]}},
                      Paint::linear({0.f, 0.f}, {0.f, 16.f}, dark, light));
    }
    return p.toSprite(kPixelsPerUnit * 1.6f, {0.5f, 0.f});
}

eng::render::SpritePtr turfPicture() {
    constexpr int w = 32, h = 6;
    ShapePainter p(w, h);
    p.fillRect({0.f, 0.f, 32.f, 4.f}, rgb(96, 70, 44));
    p.fillRect({0.f, 3.f, 32.f, 3.f}, rgb(82, 146, 60));
    return p.toSprite(kPixelsPerUnit, {0.5f, 0.f});
}

eng::render::SpritePtr hullPicture() {
    constexpr int w = 64, h = 40;
    ShapePainter p(w, h);
    // The hull from y 6 to 22 (its collider's box, 0.8 units at 20 pixels a unit),
    // a cabin and a mast above it.
    p.fillPolygon({{4.f, 22.f}, {60.f, 22.f}, {55.f, 6.f}, {9.f, 6.f}}, rgb(176, 52, 46));
    p.fillRect({5.f, 18.f, 54.f, 3.f}, rgb(240, 236, 222));
    p.fillRect({3.f, 21.f, 58.f, 2.f}, rgb(110, 70, 40));
    p.fillRoundedBox({34.f, 23.f, 16.f, 9.f}, 1.5f, rgb(236, 232, 218));
    p.fillRect({37.f, 26.f, 4.f, 3.f}, rgb(110, 170, 210));
    p.fillRect({43.f, 26.f, 4.f, 3.f}, rgb(110, 170, 210));
    p.fillRect({20.f, 23.f, 1.5f, 16.f}, rgb(110, 70, 40));
    return p.toSprite(kPixelsPerUnit, {0.5f, 0.3f});
}

}  // namespace

void AmbientLife::clouds(eng::Transform& parent, int count, Vec2 lo, Vec2 hi, const Color& tint) {
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = eng::GameObject::Create("cloud", &parent);
        go->setLayer(core::PhysicsLayers::Prop);
        // Spread out along the band before the first step places it anew.
        const float f = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        go->transform().setPosition({lo.x + (hi.x - lo.x) * f, (lo.y + hi.y) * 0.5f});
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setBodyType(eng::BodyType2D::Kinematic);
        auto* area = go->AddComponent<eng::BoxCollider2D>();
        area->setIsTrigger(true);
        area->setSize(kCloudArea);

        auto* ps = go->AddComponent<eng::render::ParticleSystem>();
        ps->main.duration = 1.0e6f;
        ps->main.startLifetime = MinMaxCurve(7.f, 10.f);
        ps->main.startSpeed = MinMaxCurve(0.05f, 0.25f);
        ps->main.startSize = MinMaxCurve(2.6f, 4.2f);
        ps->main.startColor = eng::render::MinMaxGradient(tint, Color(tint.r * kPuffShade, tint.g * kPuffShade, tint.b * 0.95f, tint.a));
        ps->main.maxParticles = kMaxPuffs;
        ps->emission.rateOverTime = MinMaxCurve(kPuffRate);
        ps->emission.bursts = {eng::render::Burst{0.f, kPuffsAtStart, kPuffsAtStart, 1, 0.01f, 1.f}};
        ps->shape.shapeType = eng::render::ShapeType::Box;
        ps->shape.boxSize = kCloudSpread;
        ps->shape.randomDirection = true;
        ps->colorOverLifetime.enabled = true;
        ps->colorOverLifetime.color = eng::render::Gradient({{Color::white(), 0.f}, {Color::white(), 1.f}},
                                                            {{0.f, 0.f}, {1.f, 0.15f}, {1.f, 0.75f}, {0.f, 1.f}});
        ps->sizeOverLifetime.size = MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, kBlownSwell));
        ps->noise.strength = kBlownNoise;
        ps->noise.frequency = kBlownNoiseFrequency;
        ps->setSortingOrder(kCloudOrder);
        ps->reserve(kMaxPuffs);

        auto* c = go->AddComponent<world::cloud>();
        c->minPos = lo;
        c->maxPos = hi;
        c->clouds = ps;
        c->cc = area;
    }
}

eng::GameObject* AmbientLife::grassTuft(eng::Transform& parent, Vec2 foot, float height) {
    // Neighbouring tufts take different looks, picked from where they stand.
    const int look = static_cast<int>(std::lround(std::fabs(foot.x) * 3.f + std::fabs(foot.y) * 7.f)) % 5;
    eng::GameObject* go = eng::GameObject::Create("grass", &parent);
    go->setLayer(core::PhysicsLayers::Prop);
    go->transform().setLocalPosition(foot);
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    area->setIsTrigger(true);
    area->setSize({height * kTuftAreaWidth, height});
    area->setOffset({0.f, height * 0.5f});
    // The blades turn on a child, so the trigger area stays still.
    eng::GameObject* blades = eng::GameObject::Create("blades", &go->transform());
    const float scale = height / 0.5f;
    blades->transform().setLocalScale({scale, scale});
    auto* r = blades->AddComponent<eng::render::SpriteRenderer>(tuftPicture(look));
    r->setSortingOrder(kGrassOrder);
    auto* g = go->AddComponent<world::GrassWind2D>();
    g->visualPivot = blades;
    return go;
}

void AmbientLife::parkStrip(eng::Transform& parent, float fromX, float toX, float y) {
    eng::GameObject* strip = eng::GameObject::Create("park", &parent);
    strip->transform().setLocalPosition({(fromX + toX) * 0.5f, y});
    strip->transform().setLocalScale({(toX - fromX) / 1.6f, 1.f});
    strip->AddComponent<eng::render::SpriteRenderer>(turfPicture())->setSortingOrder(kTurfOrder);
    const int tufts = static_cast<int>(std::floor((toX - fromX) / kTuftSpacing));
    for (int i = 0; i <= tufts; ++i) {
        const float x = fromX + kTuftSpacing * static_cast<float>(i);
        const float jitter = 0.08f * std::sin(static_cast<float>(i) * 2.3f);
        grassTuft(parent, {x + jitter, y + 0.2f}, 0.42f + 0.12f * std::sin(static_cast<float>(i) * 1.7f));
    }
}

void AmbientLife::flock(eng::Transform& parent, Vec2 centre, int count, float cruise, FlockLook look) {
    // The flock first, so that its agents find it when they are enabled.
    eng::GameObject* root = eng::GameObject::Create(look == FlockLook::Gull ? "gulls" : "birds", &parent);
    root->AddComponent<world::flockCont>();
    const auto picture = birdPicture(look);
    for (int i = 0; i < count; ++i) {
        const float a = 2.39996f * static_cast<float>(i);
        const float d = kFlockSpread * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        eng::GameObject* go = eng::GameObject::Create(look == FlockLook::Gull ? "gull" : "bird", &root->transform());
        go->setLayer(core::PhysicsLayers::Prop);
        go->transform().setPosition(centre + Vec2{std::cos(a) * d, std::sin(a) * d * 0.5f});
        go->transform().setRotation(-90.f + 8.f * std::sin(a));
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setBodyType(eng::BodyType2D::Kinematic);
        auto* area = go->AddComponent<eng::CircleCollider2D>();
        area->setIsTrigger(true);
        area->setRadius(kAgentArea);
        go->AddComponent<eng::render::SpriteRenderer>(picture)->setSortingOrder(kFlockOrder);
        auto* agent = go->AddComponent<world::flochAgent>();
        agent->speed = cruise * (0.9f + 0.2f * std::fabs(std::sin(a)));
    }
}

eng::GameObject* AmbientLife::boat(eng::Transform& parent, float x, float waterY) {
    eng::GameObject* go = eng::GameObject::Create("boat", &parent);
    go->setTag(std::string(body::BodySettings::GroundTag));
    go->transform().setLocalPosition({x, waterY});
    auto* hull = go->AddComponent<eng::BoxCollider2D>();
    hull->setSize(kHullSize);
    hull->setOffset({0.f, kHullOffset});
    auto* rb = go->AddComponent<eng::RigidBody2D>();
    rb->setMass(kHullMass);
    rb->setCenterOfMass({0.f, kHullBallast});
    rb->setAngularDrag(kHullAngularDrag);
    rb->setDrag(kHullDrag);
    go->AddComponent<eng::render::SpriteRenderer>(hullPicture())->setSortingOrder(kBoatOrder);
    auto* b = go->AddComponent<world::boatBehav>();
    b->rb = rb;
    return go;
}

}  // namespace content
