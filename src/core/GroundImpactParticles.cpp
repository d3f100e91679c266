/*
 * Turns a collision into a single burst of dust. A static Emit call goes to the shared Instance,
 * where emitCollision filters by layer and picks the struck collider, EmitContact reduces the hit
 * to one effective speed and drops weak ones, and EmitAt adds the particles one by one from the
 * numbers plan works out. Nothing is emitted until setUp, run from Awake or OnEnable, has found a
 * particle system on the same object. Bursts share that system's live count, so each may use only
 * what earlier ones left of the budget.
 */
#include "core/GroundImpactParticles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ServicesSettings.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"

namespace core {

using eng::Color;
using eng::Vec2;
using eng::Mathf::Clamp;
using eng::Mathf::Clamp01;

eng::Ref<GroundImpactParticles> GroundImpactParticles::Instance;

namespace {
constexpr int kTextureSize = 32;
constexpr float kDegToRad = 0.017453292f;
// Particles start this far off the surface, along the normal.
constexpr float kLift = 0.015f;
}  // namespace

// ---- Lifecycle ------------------------------------------------------------------------------

void GroundImpactParticles::Awake() {
    random_.setSeed(gameObject().id() * 0x2545F4914F6CDD1DULL + 0x9E3779B97F4A7C15ULL);
    if (GroundImpactParticles* other = Instance.get(); other && other != this && !other->isDestroying()) {
        eng::Log::Warn("GroundImpactParticles: another dust emitter is active; '", gameObject().name(),
                       "' stays disabled");
        // Returning before setUp leaves ps_ null, so a duplicate changes no particle system
        // settings; OnEnable sets it up if it is enabled later.
        setEnabled(false);
        return;
    }
    Instance = this;
    setUp();
}

void GroundImpactParticles::OnEnable() {
    // Takes the slot only when it is empty or its holder is being destroyed, so enabling a
    // duplicate never displaces a working emitter.
    if (!Instance || Instance->isDestroying()) Instance = this;
    if (!ps_) setUp();
}

void GroundImpactParticles::OnDestroy() {
    // A duplicate that is destroyed must not clear the slot of the active emitter.
    if (Instance.get() == this) Instance.reset();
    freeGenerated();
}

void GroundImpactParticles::OnValidate() {
    lifetimeMax = std::max(lifetimeMax, lifetimeMin);
    particleSizeMax = std::max(particleSizeMax, particleSizeMin);
    particlesPerImpactMax = std::max(particlesPerImpactMax, particlesPerImpactMin);
    // Runs after the per-impact maximum is corrected, because it builds on it: minimum 20, maximum
    // 18 and budget 10 become 20, 20 and 20.
    globalParticleBudget = std::max(globalParticleBudget, particlesPerImpactMax);
    launchSpeedMax = std::max(launchSpeedMax, launchSpeedMin);
    if (Instance.get() == this) setUp();
}

void GroundImpactParticles::freeGenerated() {
    // Only generated objects are released here; an assigned particleMaterial is left alone.
    if (generatedTexture_) generatedTexture_->Destroy();
    generatedTexture_.reset();
    generatedMaterial_.reset();
}

// ---- Set-up -----------------------------------------------------------------------------------

void GroundImpactParticles::setUp() {
    ps_ = GetComponent<eng::render::ParticleSystem>();
    if (!ps_) return;  // silent without a particle system

    auto& main = ps_->main;
    main.looping = false;
    main.playOnAwake = false;
    main.simulationSpace = eng::render::SimulationSpace::World;
    // The floor of 1 applies to the particle system only. EmitAt measures room against
    // globalParticleBudget itself, so a budget of 0 still emits nothing.
    main.maxParticles = std::max(globalParticleBudget, 1);
    // The whole budget's room at once: the dust of a hit in a step never grows the list.
    ps_->reserve(main.maxParticles);
    // Neutral values: EmitAt gives each particle its own velocity, lifetime and size.
    main.startSpeed = 0.f;
    main.startLifetime = 1.f;
    main.startSize = 1.f;
    main.gravityModifier = gravityMultiplier;

    // Particles exist only through explicit emission.
    ps_->emission.enabled = false;
    ps_->shape.enabled = false;

    ps_->sizeOverLifetime.enabled = true;
    // Each key is time, then scale: a particle grows from 75% to full size in the first 18% of its
    // life, then shrinks evenly to nothing. With a 0.5 s lifetime the peak comes at 0.09 s.
    eng::render::AnimationCurve size{{0.f, 0.75f}, {0.18f, 1.f}, {1.f, 0.f}};
    size.SetLinearTangents();
    ps_->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, size);

    ps_->colorOverLifetime.enabled = true;
    // The alpha keys are value, then time, so dust fades in over the first 8% of its life instead
    // of popping up.
    ps_->colorOverLifetime.color = eng::render::Gradient(
        {{Color::white(), 0.f}, {Color::white(), 1.f}}, {{0.f, 0.f}, {1.f, 0.08f}, {0.8f, 0.55f}, {0.f, 1.f}});

    ps_->setSortingLayerName(sortingLayerName.empty() ? std::string(ServicesSettings::DustSortingLayer)
                                                      : sortingLayerName);
    ps_->setSortingOrder(sortingOrder);

    if (particleMaterial) {
        ps_->setMaterial(particleMaterial);
        return;
    }
    // setUp can run again from OnValidate, so the previous texture is destroyed before its
    // reference is overwritten below.
    freeGenerated();
    auto material = eng::render::Material::Create(std::string(ServicesSettings::DustParticleShader));
    if (!material) {
        // Material::Create has said which shader is missing.
        eng::Log::Error("GroundImpactParticles: the dust has no material");
        ps_->setMaterial(nullptr);
        return;
    }
    generatedTexture_ = makeParticleTexture(edgeHardness);
    material->mainTexture = generatedTexture_;
    generatedMaterial_ = material;
    ps_->setMaterial(material);
}

eng::render::TexturePtr GroundImpactParticles::makeParticleTexture(float hardness) {
    // Hardness scales the opacity of the whole disc, while the falloff curve stays the same. The
    // default 0.7 gives h = 0.846, so the centre alpha is about 0.153, or 39 of 255.
    const float h = 0.58f + 0.38f * Clamp01(hardness);
    std::vector<eng::Color32> pixels(kTextureSize * kTextureSize);
    for (int r = 0; r < kTextureSize; ++r) {
        for (int i = 0; i < kTextureSize; ++i) {
            // Samples pixel centres, so the range is symmetric: column 0 gives -0.96875 and column
            // 31 gives 0.96875.
            const float u = (i + 0.5f) / kTextureSize * 2.f - 1.f;
            const float v = (r + 0.5f) / kTextureSize * 2.f - 1.f;
            // The cap keeps the corners clear. A corner lies at about 1.37, where the cubic below
            // would fall back to 0.49 and leave visible alpha; at 1 it gives exactly zero.
            const float d = std::min(std::sqrt(u * u + v * v), 1.f);
            const float t = 3.f * d * d - 2.f * d * d * d;
            const float alpha = Clamp01((1.f - t) * (1.f - h));
            const auto a = static_cast<uint8_t>(std::nearbyint(alpha * 255.f));
            pixels[static_cast<size_t>(r * kTextureSize + i)] = eng::Color32{255, 255, 255, a};
        }
    }
    auto texture = eng::render::Texture::FromPixels(kTextureSize, kTextureSize, std::move(pixels),
                                                    eng::render::FilterMode::Bilinear);
    // Keeps bilinear filtering at the border from blending in the opposite edge.
    texture->setWrapMode(eng::render::TextureWrapMode::Clamp);
    texture->setName("dust particle");
    return texture;
}

// ---- Contact records ----------------------------------------------------------------------------

void GroundImpactParticles::Emit(const eng::Collision2D& collision) {
    if (GroundImpactParticles* g = Instance.get()) g->emitCollision(collision, 1.f, g->debrisColorA, g->debrisColorB);
}

void GroundImpactParticles::Emit(const eng::Collision2D& collision, const Color& color) {
    // The same colour at both ends of the range makes the random blend in EmitAt yield just that
    // colour.
    if (GroundImpactParticles* g = Instance.get()) g->emitCollision(collision, 1.f, color, color);
}

void GroundImpactParticles::Emit(const eng::Collision2D& collision, float scale) {
    if (GroundImpactParticles* g = Instance.get())
        g->emitCollision(collision, std::max(scale, 0.f), g->debrisColorA, g->debrisColorB);
}

void GroundImpactParticles::Emit(const eng::Collision2D& collision, float scale, const Color& color) {
    if (GroundImpactParticles* g = Instance.get()) g->emitCollision(collision, std::max(scale, 0.f), color, color);
}

namespace {

bool onLayers(const eng::Collider2D* c, uint32_t mask) {
    return c && eng::LayerMask::Contains(mask, c->gameObject().layer());
}

bool moves(const eng::Collider2D* c) {
    const eng::RigidBody2D* body = c ? c->attachedRigidbody() : nullptr;
    return body && body->isDynamic();
}

float sizeOf(const eng::Collider2D* c) {
    if (!c) return 1.f;
    const Vec2 box = c->bounds().size();
    return GroundImpactParticles::objectSize(box.x, box.y);
}

}  // namespace

void GroundImpactParticles::emitCollision(const eng::Collision2D& collision, float scale, const Color& a,
                                          const Color& b) {
    if (!isActiveAndEnabled() || !ps_) return;
    if (collision.contacts().empty()) return;
    // The record's collider is the other body's; ownCollider is the receiver's.
    const eng::Collider2D* first = collision.collider;
    const eng::Collider2D* second = collision.ownCollider;
    // One collider on a ground layer is enough, and a missing collider never matches, so past this
    // test at least one of the two exists.
    if (!onLayers(first, groundLayers) && !onLayers(second, groundLayers)) return;

    // The struck object: the one moving body, else the one present, else the smaller.
    const eng::Collider2D* struck = nullptr;
    const bool firstMoves = moves(first), secondMoves = moves(second);
    if (firstMoves != secondMoves) {
        struck = firstMoves ? first : second;
    } else if (!first || !second) {
        struck = first ? first : second;
    } else {
        // Reached when both move or neither does; equal sizes keep the first.
        struck = sizeOf(second) < sizeOf(first) ? second : first;
    }

    const eng::ContactPoint2D& contact = collision.contacts().front();
    const eng::RigidBody2D* body = struck ? struck->attachedRigidbody() : nullptr;
    const float mass = body ? body->mass() : 0.f;
    // The mass pointer refers to a local and is good only for this call. Without a body it is
    // null, and EmitContact then uses a mass factor of 1.
    EmitContact(contact.point, contact.normal, collision.relativeVelocity, body ? &mass : nullptr, sizeOf(struck),
                scale, a, b);
}

// ---- The law ----------------------------------------------------------------------------------

Vec2 GroundImpactParticles::facingNormal(Vec2 normal, Vec2 relativeVelocity) {
    Vec2 n = normal.sqrMagnitude() > 0.0001f ? normal / normal.magnitude() : Vec2{0.f, 1.f};
    // After this the velocity never runs along n, which is what impactSpeed relies on. For v = (3,
    // -8) and n = (0, -1) the dot product is 8, so n becomes (0, 1) and the speed is 8.
    if (Vec2::Dot(relativeVelocity, n) > 0.f) n = -n;
    return n;
}

float GroundImpactParticles::impactSpeed(Vec2 facing, Vec2 relativeVelocity) {
    return std::max(0.f, -Vec2::Dot(relativeVelocity, facing));
}

float GroundImpactParticles::massFactor(float mass) const {
    const float q = std::max(mass / std::max(referenceMass, 0.01f), 0.001f);
    // Two square roots make the fourth root. With a reference of 10, mass 40 gives about 1.41,
    // while mass 160 would give 2 and is held at 1.8.
    return Clamp(std::sqrt(std::sqrt(q)), 0.55f, 1.8f);
}

float GroundImpactParticles::objectSize(float width, float height) { return std::sqrt(std::max(width * height, 0.01f)); }

GroundImpactParticles::Plan GroundImpactParticles::plan(float a, float size, int room) const {
    Plan p;
    if (room < 1) return p;
    const float s = std::max(size, 0.f);
    // Both factors have the form x / (x + reference): 0.5 at the reference, approaching 1 without
    // passing it. With the defaults, size 4 and speed 16.5 give 0.5 each, so h = 0.4125, count =
    // 9, baseSize = 0.265 and launchSpeed = 5.25.
    p.sizeFactor = s / (s + std::max(referenceObjectSize, 0.0001f));
    const float over = std::max(a - minimumImpactSpeed, 0.f);
    p.speedFactor = over / (over + std::max(referenceImpactSpeed, 0.0001f));
    const float h = Clamp(p.speedFactor * (0.65f + 0.35f * p.sizeFactor), 0.f, 1.f);
    const int count = static_cast<int>(
        std::nearbyint(particlesPerImpactMin + (particlesPerImpactMax - particlesPerImpactMin) * h));
    // Room is at least 1 here, so a nearly full budget shortens the burst instead of cancelling
    // it: 9 wanted with room for 3 gives 3.
    p.count = count < 1 ? 1 : std::min({count, particlesPerImpactMax, room});
    if (p.count < 1) p.count = 0;
    p.scatter = std::min(0.2f * size, 2.f * particleSizeMax);
    p.baseSize = particleSizeMin + Clamp(0.45f * p.sizeFactor + 0.55f * p.speedFactor, 0.f, 1.f) *
                                       (particleSizeMax - particleSizeMin);
    p.launchSpeed = launchSpeedMin + Clamp(p.speedFactor, 0.f, 1.f) * (launchSpeedMax - launchSpeedMin);
    return p;
}

int GroundImpactParticles::EmitContact(Vec2 point, Vec2 normal, Vec2 v, const float* mass, float size, float scale,
                                       const Color& colorA, const Color& colorB) {
    if (!isActiveAndEnabled() || !ps_) return 0;
    const Vec2 n = facingNormal(normal, v);
    float a = impactSpeed(n, v);
    const float m = useMass && mass ? massFactor(*mass) : 1.f;
    // Mass and scale act before the threshold, so they also decide whether there is dust at all: a
    // speed of 2 with factor 1.41 gives 2.82 and passes the default 2.5.
    a = a * m * std::max(scale, 0.f);
    if (a < minimumImpactSpeed) return 0;
    // The unscaled v goes along with a, so mass and scale do not affect the sideways drift.
    return EmitAt(point, n, v, a, size, colorA, colorB);
}

int GroundImpactParticles::EmitAt(Vec2 point, Vec2 n, Vec2 v, float a, float size, const Color& colorA,
                                  const Color& colorB) {
    // The minimum speed is not checked here. A direct call below it still emits, with a speed
    // factor of 0 and therefore the minimum count.
    if (!ps_) return 0;
    // Can be zero or negative when the system is full; plan then returns a count of 0.
    const int room = globalParticleBudget - ps_->particleCount();
    const Plan p = plan(a, size, room);
    if (p.count < 1) return 0;

    // This is v measured along side, so dust keeps part of the sliding motion. For n = (0, 1) and
    // v = (6, -8) it is -6 × 0.35 = -2.1, and since side is (-1, 0) the drift is toward +x.
    const float tangential = (n.x * v.y - n.y * v.x) * tangentialInheritance;
    const float sigma = spreadAngle * kDegToRad;
    const Vec2 side{-n.y, n.x};
    int emitted = 0;
    for (int i = 0; i < p.count; ++i) {
        const float theta = random_.range(-sigma, sigma);
        const float j1 = random_.range(0.65f, 1.15f);
        const float j2 = random_.range(0.65f, 1.0f);
        const float lj = p.launchSpeed * j1;
        const float tj = tangential * j2;
        const float c = std::cos(theta), s = std::sin(theta);
        Vec2 velocity{lj * (-c * n.x - s * n.y) - tj * n.y, lj * (s * n.x - c * n.y) + tj * n.x};
        // Launch and drift add up, so the total is capped by shortening the vector, which keeps
        // its direction.
        if (velocity.magnitude() > finalVelocityLimit) velocity = velocity.normalized() * finalVelocityLimit;
        const float offset = random_.range(-p.scatter, p.scatter);
        params_.position = point + side * offset + n * kLift;
        params_.velocity = velocity;
        // The spread applies after plan's limits, so a particle can reach 1.25 times
        // particleSizeMax.
        params_.startSize = p.baseSize * random_.range(0.65f, 1.25f);
        params_.startLifetime = random_.range(lifetimeMin, lifetimeMax);
        params_.startColor = eng::Color32::From(Color::Lerp(colorA, colorB, Clamp01(random_.range(0.f, 1.f))));
        // Comparing counts reports the particles really added, even if the system refuses one.
        const int before = ps_->particleCount();
        ps_->Emit(params_, 1);
        emitted += ps_->particleCount() - before;
    }
    return emitted;
}

}  // namespace core
