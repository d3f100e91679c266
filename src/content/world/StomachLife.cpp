/*
 * Fills the stomach with two kinds of microbe, all gathered under one "microbes" object.
 * populate() places the bacteria from a fixed table, then spreads particles along the surfaces its
 * caller passes in. Both kinds go through microbe(), which sets up the sprite, trigger box and
 * solid-layer mask they have in common; populate() then adds the probe distance and an inactive
 * burst as a child, plus a drift velocity for bacteria. Surfaces are read in the parent's local
 * space, and their normals must have unit length.
 */
#include "content/world/StomachLife.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/PhysicsLayers.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/bactObj.h"
#include "world/virObj.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::ShapePainter;

constexpr float kPixelsPerUnit = 20.f;
// In front of the lining, behind the fighters.
constexpr int kLifeOrder = -4;
// The layers a microbe's probe counts as solid. Prop, the layer microbe() puts them on, is left
// out.
constexpr uint32_t kSolid = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building);
// Bacteria (x, y, drift along their own x).
constexpr float kBacteria[][3] = {{-14.f, 14.f, 0.6f}, {13.f, 16.f, -0.5f}, {-4.f, 24.f, 0.4f},
                                  {6.f, 28.f, -0.6f}, {-22.f, 27.f, 0.5f}, {20.f, 25.f, -0.4f}};
// A bacterium stops drifting with something this close under it; a particle reaches this far
// for a surface to cling to (until a push shortens its reach).
constexpr float kBacteriumProbe = 0.6f;
constexpr float kParticleProbe = 1.5f;
// Particles along a surface: this many a unit of its length, at least one.
constexpr float kParticlesPerUnit = 0.3f;

Color rgb(int r, int g, int b) {
    return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// Even looks get the first colour pair and odd looks the second. At 20 pixels a unit the picture
// measures 1.8 by 0.9 units, which also becomes the trigger's size.
eng::render::SpritePtr bacteriumPicture(int look) {
    constexpr int w = 36, h = 18;
    ShapePainter p(w, h);
    const Color bodies[2][2] = {{rgb(70, 160, 60), rgb(150, 220, 90)}, {rgb(200, 170, 40), rgb(250, 230, 110)}};
    const auto& c = bodies[look % 2];
    for (float x = 4.f; x < 32.f; x += 5.f) {
        p.line({x, 3.f}, {x - 2.f, 0.5f}, 0.8f, c[0]);
        p.line({x, 15.f}, {x - 2.f, 17.5f}, 0.8f, c[0]);
    }
    p.fillRoundedBox({3.f, 3.f, 30.f, 12.f}, 6.f, Paint::linear({0.f, 3.f}, {0.f, 15.f}, c[0], c[1]));
    p.fillCircle({11.f, 9.f}, 2.f, rgb(40, 90, 40));
    p.fillCircle({22.f, 10.f}, 1.5f, rgb(40, 90, 40));
    return p.toSprite(kPixelsPerUnit);
}

eng::render::SpritePtr particlePicture() {
    constexpr int n = 14;
    ShapePainter p(n, n);
    const Vec2 c{7.f, 6.f};
    // Eight spikes, 45 degrees apart. Each is 6 pixels long from a centre 6 pixels up, so the one
    // pointing down ends on the bottom edge, where the pivot sits.
    for (int i = 0; i < 8; ++i) {
        const float a = eng::Mathf::PI * 2.f * static_cast<float>(i) / 8.f;
        p.line(c, c + Vec2{std::cos(a), std::sin(a)} * 6.f, 1.f, rgb(120, 60, 170));
    }
    p.fillCircle(c, 4.f, Paint::radial(c + Vec2{-1.f, 1.f}, 4.5f, rgb(220, 160, 255), rgb(130, 60, 190)));
    // Its feet: the bottom of the picture is what clings.
    return p.toSprite(kPixelsPerUnit, {0.5f, 0.f});
}

// A one-shot burst of goo, off until the microbe bursts.
eng::GameObject* burst(eng::Transform& parent, const Color& a, const Color& b) {
    eng::GameObject* go = eng::GameObject::Create("burst", &parent);
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = false;
    ps->main.duration = 1.f;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.4f, 0.9f);
    ps->main.startSpeed = eng::render::MinMaxCurve(2.f, 6.f);
    ps->main.startSize = eng::render::MinMaxCurve(0.15f, 0.4f);
    ps->main.startColor = eng::render::MinMaxGradient(a, b);
    ps->main.gravityModifier = 0.6f;
    // World space leaves the flying drops where they are even if the microbe they hang from moves
    // or turns.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = eng::render::MinMaxCurve(0.f);
    // With the steady rate at zero, this single volley of 24 to 32 drops is the whole effect; it
    // stays under the cap of 40 set above.
    ps->emission.bursts = {eng::render::Burst{0.f, 24, 32, 1, 0.01f, 1.f}};
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.3f;
    ps->colorOverLifetime.enabled = true;
    // The end colour is b with zero alpha, so drops fade out instead of vanishing abruptly.
    ps->colorOverLifetime.color = eng::render::Gradient::TwoColor(a, Color(b.r, b.g, b.b, 0.f));
    ps->setSortingOrder(kLifeOrder + 1);
    go->SetActive(false);
    return go;
}

// T must offer `sp` and `layerCheck`. The caller still has to set `dist` and `explose` on the
// result.
template <class T>
T* microbe(eng::Transform& parent, const char* name, Vec2 at, float rotation, const eng::render::SpritePtr& picture) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    go->setLayer(core::PhysicsLayers::Prop);
    go->transform().setLocalPosition(at);
    go->transform().setLocalRotation(rotation);
    auto* sp = go->AddComponent<eng::render::SpriteRenderer>(picture);
    sp->setSortingOrder(kLifeOrder);
    const Vec2 size = picture->size();
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    area->setIsTrigger(true);
    area->setSize(size);
    // Shifts the box from the pivot to the picture's middle. A particle has its pivot at the
    // bottom centre and is 0.7 units tall, so its box moves up by 0.35; a centred pivot gives no
    // shift.
    area->setOffset({(0.5f - picture->pivot().x) * size.x, (0.5f - picture->pivot().y) * size.y});
    T* m = go->AddComponent<T>();
    m->sp = sp;
    m->layerCheck = kSolid;
    return m;
}

}  // namespace

void StomachLife::populate(eng::Transform& parent, const std::vector<Surface>& surfaces) {
    eng::GameObject* root = eng::GameObject::Create("microbes", &parent);
    eng::Transform& at = root->transform();
    int look = 0;
    for (const auto& b : kBacteria) {
        // Each bacterium is turned 40 degrees further than the last, from 0 to 200, so their
        // drifts along their own x point different ways.
        auto* bact = microbe<world::bactObj>(at, "bacterium", {b[0], b[1]}, static_cast<float>(look * 40), bacteriumPicture(look));
        bact->vel = {b[2], 0.f};
        bact->dist = kBacteriumProbe;
        bact->explose = burst(bact->transform(), rgb(120, 210, 80), rgb(220, 250, 140));
        ++look;
    }
    const auto picture = particlePicture();
    for (const Surface& s : surfaces) {
        // The fraction is cut off: a length of 8 gives 2.4, so 2 particles, while 6 gives 1.8, so
        // 1. A wall face of length 2 gives 0 and is raised to 1.
        const int count = std::max(1, static_cast<int>(s.length * kParticlesPerUnit));
        // The normal turned a quarter clockwise, which runs along the face: (0, 1) gives (1, 0).
        const Vec2 along{s.normal.y, -s.normal.x};
        // The picture's up is its local y, hence the 90 degrees taken off. A floor normal (0, 1)
        // gives 0, and the left wall's (1, 0) gives -90, feet against the wall.
        const float rotation = std::atan2(s.normal.y, s.normal.x) * eng::Mathf::Rad2Deg - 90.f;
        for (int i = 0; i < count; ++i) {
            // Centres the particles in equal shares of the face, with t running between -0.5 and
            // 0.5. Two particles get -0.25 and 0.25, and a single one sits at 0.
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
            // Only the middle 80 percent of the face is used, keeping particles off its ends: on a
            // length of 8 the two stand 1.6 either side of the middle. The last term lifts the
            // feet 0.1 off the surface.
            const Vec2 spot = s.at + along * (t * s.length * 0.8f) + s.normal * 0.1f;
            auto* vir = microbe<world::virObj>(at, "particle", spot, rotation, picture);
            vir->dist = kParticleProbe;
            vir->explose = burst(vir->transform(), rgb(180, 110, 230), rgb(240, 200, 255));
        }
    }
}

}  // namespace content
