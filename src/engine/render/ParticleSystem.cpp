/*
 * Runs particles from birth to drawing. Simulate ages, moves and removes them, then emits new ones
 * by time, burst and distance through Emit and spawn; draw turns what is left into quads. A system
 * stays playing after emission ends, until its last particle is gone, and only then does afterStop
 * run the stop action. While owner_ is set, each change to the list made here is also reported to
 * its live count, which room reads as a budget shared between systems.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/BlockPool.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SmoothNoise.h"

namespace eng::render {

namespace {
constexpr float kDeg = 0.017453292519943295f;

// The sizes a particle list grows through; past the last it grows as a vector does.
constexpr size_t kRoomSteps[] = {16, 32, 64, 128, BlockPool::kLargestBlock / sizeof(Particle)};

// With y up, a positive angle turns counter-clockwise: (0, 1) by 90 degrees gives (-1, 0).
Vec2 rotateDeg(Vec2 v, float deg) {
    if (deg == 0.f) return v;
    float c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

ParticleSystem::ParticleSystem() { setSortingOrder(0); }

void ParticleSystem::warmRoom() {
    for (size_t n : kRoomSteps) BlockPool::release(BlockPool::allocate(n * sizeof(Particle)), n * sizeof(Particle));
}

// Called when the list is full, so the first step above the size is real growth: 16 particles move
// to room for 32. Past the last step nothing is reserved and push_back grows the list itself.
void ParticleSystem::growRoom() {
    for (size_t n : kRoomSteps)
        if (n > particles_.size()) {
            particles_.reserve(n);
            return;
        }
}

void ParticleSystem::Awake() {
    // Each system draws from its own generator so visual effects never shift the game's random
    // numbers; seeded from the object's id so a run replays the same way.
    random_.setSeed(gameObject().id() * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (RenderSystem* rs = engine().module<RenderSystem>()) rs->addParticles(this);
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Clear comes before detach so that the particles are taken off the count while owner_ is
    // still there to be told.
    Clear();
    playing_ = emitting_ = paused_ = false;
    stopHandled_ = true;
    detach();
}

void ParticleSystem::OnDestroy() {
    Renderer::OnDestroy();
    detach();
}

void ParticleSystem::detach() {
    if (owner_) owner_->removeParticles(this);
}

// A paused system that was playing resumes where it was, and one still emitting is left alone. One
// that has stopped emitting but still holds particles starts a new cycle and keeps them.
void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_ && emitting_) return;
    time_ = 0.f;
    rateCarry_ = 0.f;
    distanceCarry_ = 0.f;
    // With no last position, the first step only records where the emitter is, so a move made
    // while stopped emits nothing.
    lastEmitterPosition_.reset();
    burstFired_.clear();
    burstFired_.resize(emission.bursts.size(), 0);
    playing_ = emitting_ = true;
    stopHandled_ = false;
}

// With particles left, the system stays playing and Simulate finishes the stop once they die. With
// none, the stop action runs before this call returns.
void ParticleSystem::Stop(StopBehavior behavior) {
    emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) Clear();
    if (particles_.empty() && playing_) {
        playing_ = false;
        afterStop();
    }
}

void ParticleSystem::Clear() {
    // Reported before the list is emptied, because particleCount reads the list.
    if (owner_) owner_->countParticles(-particleCount());
    particles_.clear();
}

// The smaller of the system's own room and the shared budget's: 10 free here and 4 free there give
// 4. It goes below zero when maxParticles is lowered under the live count, so callers test for >
// 0.
int ParticleSystem::room() const {
    int r = main.maxParticles - particleCount();
    if (owner_) r = std::min(r, owner_->particleBudget() - owner_->liveParticles());
    return r;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && room() > 0; ++i) spawn(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count && room() > 0; ++i) spawn(&params);
}

void ParticleSystem::shapeSample(Vec2& pos, Vec2& dir) {
    pos = {};
    dir = {0.f, 1.f};
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ShapeType::Cone: {
                // One number sets both start and lean: at u = 1 and an angle of 25 the particle
                // starts at the right end and heads 25 degrees to the right of up.
                float u = random_.range(-1.f, 1.f);
                pos = {u * shape.radius, 0.f};
                // Directions fan out with the start point, as from the apex of the cone.
                dir = rotateDeg({0.f, 1.f}, -u * shape.angle);
                break;
            }
            case ShapeType::Circle: {
                float a = random_.range(0.f, 360.f) * kDeg;
                float inner = shape.radius * (1.f - std::clamp(shape.radiusThickness, 0.f, 1.f));
                // Drawing the squared radius evenly and taking the root spreads particles evenly
                // over the area; a plain radius would crowd the centre. Radius 2 with thickness
                // 0.5 draws from 1 to 4, and a draw of 2.5 gives about 1.58.
                float r = std::sqrt(random_.range(inner * inner, shape.radius * shape.radius));
                dir = {std::cos(a), std::sin(a)};
                pos = dir * r;
                break;
            }
            case ShapeType::Box:
                pos = {random_.range(-0.5f, 0.5f) * shape.boxSize.x, random_.range(-0.5f, 0.5f) * shape.boxSize.y};
                break;
            case ShapeType::Edge:
                pos = {random_.range(-1.f, 1.f) * shape.radius, 0.f};
                break;
        }
        if (shape.randomDirection) {
            float a = random_.range(0.f, 360.f) * kDeg;
            dir = {std::cos(a), std::sin(a)};
        }
        pos = rotateDeg(pos, shape.rotation) + shape.position;
        dir = rotateDeg(dir, shape.rotation);
    }
}

void ParticleSystem::spawn(const EmitParams* params) {
    // Start properties are read at the system's place in its cycle, not at a particle's age, which
    // is still zero.
    const float t = main.duration > 0.f ? std::clamp(time_ / main.duration, 0.f, 1.f) : 0.f;
    Vec2 pos, dir;
    bool needShape = !params || !params->position || params->applyShapeToPosition;
    if (needShape) shapeSample(pos, dir);
    const bool world = main.simulationSpace == SimulationSpace::World;
    const Transform& tr = transform();
    // World particles take the emitter's transform once, at birth, and do not follow it
    // afterwards. Local ones stay in its frame until draw maps them.
    if (world && needShape) {
        pos = tr.TransformPoint(pos);
        dir = tr.TransformDirection(dir);
    }

    Particle p;
    p.random = random_.value();
    // Each start value has its own random draw, so size and lifetime vary independently. Overrides
    // are applied after these draws and so do not change how many are taken.
    p.startLifetime = main.startLifetime.Evaluate(t, random_.value());
    p.startSize = main.startSize.Evaluate(t, random_.value());
    p.rotation = main.startRotation.Evaluate(t, random_.value());
    p.startColor = Color32::From(main.startColor.Evaluate(t, random_.value()));
    float speed = main.startSpeed.Evaluate(t, random_.value());
    p.velocity = dir * speed;
    p.position = pos;
    if (params) {
        if (params->position) {
            if (params->applyShapeToPosition) {
                // Only the shape's offset from the emitter is added.
                Vec2 origin = world ? tr.position() : Vec2{};
                p.position = *params->position + (pos - origin);
            } else {
                p.position = *params->position;
            }
        }
        if (params->velocity) p.velocity = *params->velocity;
        if (params->startSize) p.startSize = *params->startSize;
        if (params->startLifetime) p.startLifetime = *params->startLifetime;
        if (params->startColor) p.startColor = *params->startColor;
        if (params->rotation) p.rotation = *params->rotation;
        if (params->angularVelocity) p.angularVelocity = *params->angularVelocity;
    }
    // Written as a negation so that a NaN lifetime is refused along with zero and negative ones.
    // Nothing is stored or counted then, though Emit has used up one of its tries.
    if (!(p.startLifetime > 0.f)) return;
    p.remainingLifetime = p.startLifetime;
    if (particles_.size() == particles_.capacity()) growRoom();
    particles_.push_back(p);
    if (owner_) owner_->countParticles(1);
}

// Covers the stretch t0 to t1 of a single cycle, with dt as its length; Simulate splits steps that
// cross a cycle's end.
void ParticleSystem::emitOverTime(float dt, float t0, float t1) {
    float frac = main.duration > 0.f ? std::clamp(t0 / main.duration, 0.f, 1.f) : 0.f;
    float n = rateCarry_ + std::max(0.f, emission.rateOverTime.Evaluate(frac, random_.value())) * dt;
    int whole = static_cast<int>(std::floor(n));
    // The fraction is carried over so that low rates still emit: 10 a second at steps of 0.016
    // adds 0.16 each time, and the seventh step reaches 1.12, emits one and keeps 0.12.
    rateCarry_ = n - whole;
    Emit(whole);
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
        const Burst& b = emission.bursts[i];
        if (burstFired_.size() <= i) burstFired_.resize(i + 1, 0);
        int& fired = burstFired_[i];
        while (b.cycles <= 0 || fired < b.cycles) {
            // Only the upper end is tested, so a shot that is overdue still fires. Time 0 with
            // interval 0.5 and 3 cycles fires at 0, 0.5 and 1. The smallest interval makes this
            // time advance, which ends the loop when cycles is 0.
            float at = b.time + fired * std::max(b.repeatInterval, 1e-4f);
            if (at >= t1) break;
            // Counted before the probability roll, so a failed roll uses up the cycle and is not
            // tried again.
            ++fired;
            if (random_.value() <= b.probability) Emit(random_.range(std::min(b.minCount, b.maxCount), std::max(b.minCount, b.maxCount) + 1));
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || !gameObject().activeInHierarchy()) return;
    dt *= main.simulationSpeed;
    // A zero, negative or NaN step changes nothing, so a simulationSpeed of 0 freezes the system.
    if (!(dt > 0.f)) return;

    const bool world = main.simulationSpace == SimulationSpace::World;
    const Transform& tr = transform();
    Vec2 gravity = (owner_ ? owner_->particleGravity() : Vec2{0.f, settings::kParticleGravity}) * main.gravityModifier;
    // Local velocities are in the emitter's frame, so gravity is turned into it and still pulls
    // the same way in the world when the emitter is rotated.
    if (!world) gravity = tr.InverseTransformDirection(gravity);

    // Age and move.
    int died = 0;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.f) {
            ++died;
            continue;
        }
        p.velocity += gravity * dt;
        // Added to the movement of this step only and never to p.velocity, so the drift ends when
        // its curve or noise does, while gravity builds up.
        Vec2 extra{};
        float life = p.lifeFraction();
        if (velocityOverLifetime.enabled) {
            extra = {velocityOverLifetime.x.Evaluate(life, p.random), velocityOverLifetime.y.Evaluate(life, p.random)};
            bool extraWorld = velocityOverLifetime.space == SimulationSpace::World;
            if (extraWorld != world) extra = world ? tr.TransformDirection(extra) : tr.InverseTransformDirection(extra);
        }
        if (noise.enabled) {
            // Two curves a particle, picked by its own random fraction.
            const uint32_t seed = static_cast<uint32_t>(p.random * 16777215.f);
            const float at = p.age() * noise.frequency;
            extra += Vec2{SmoothNoise(at, seed * 2u), SmoothNoise(at, seed * 2u + 1u)} * noise.strength;
        }
        p.position += (p.velocity + extra) * dt;
        float spin = p.angularVelocity;
        if (rotationOverLifetime.enabled) spin += rotationOverLifetime.angularVelocity.Evaluate(life, p.random);
        p.rotation += spin * dt;
    }
    if (died > 0) {
        // Removal waits until the loop is done, and uses the same test as the loop so that died
        // matches the number erased.
        std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.f; });
        if (owner_) owner_->countParticles(-died);
    }

    // Emit.
    if (playing_ && emitting_ && emission.enabled) {
        float t0 = time_, t1 = time_ + dt;
        float duration = std::max(main.duration, 1e-3f);
        // A step across the cycle's end is split there. With duration 5, time 4.9 and a step of
        // 0.3, the first piece covers 4.9 to 5, then the bursts are re-armed and the rest covers 0
        // to 0.2.
        while (t1 >= duration) {
            emitOverTime(duration - t0, t0, duration);
            if (!main.looping) {
                emitting_ = false;
                t1 = duration;
                break;
            }
            t1 -= duration;
            t0 = 0.f;
            burstFired_.clear();
            burstFired_.resize(emission.bursts.size(), 0);
        }
        if (emitting_) emitOverTime(t1 - t0, t0, t1);
        time_ = t1;
        if (emission.rateOverDistance.constant() > 0.f || emission.rateOverDistance.mode != MinMaxCurve::Mode::Constant) {
            // Particles owed for the distance moved all start at the emitter's present place, not
            // spread along its path.
            Vec2 here = tr.position();
            if (lastEmitterPosition_) {
                float d = Vec2::Distance(here, *lastEmitterPosition_);
                float n = distanceCarry_ + std::max(0.f, emission.rateOverDistance.Evaluate(time_ / duration, random_.value())) * d;
                int whole = static_cast<int>(std::floor(n));
                distanceCarry_ = n - whole;
                Emit(whole);
            }
            lastEmitterPosition_ = here;
        }
    } else if (playing_ && emitting_) {
        // Emission switched off: the clock still runs, so a one-shot system still ends.
        time_ += dt;
        if (!main.looping && time_ >= main.duration) emitting_ = false;
    }

    // Checked after emission, so particles born in the last step keep the system playing. It comes
    // last because the stop action may disable or destroy the object.
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
        afterStop();
    }
}

void ParticleSystem::afterStop() {
    if (stopHandled_) return;
    // Set before the action runs: an onStopped that calls Play clears this flag again, and setting
    // it afterwards would lose the next stop action.
    stopHandled_ = true;
    switch (main.stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: gameObject().SetActive(false); break;
        case StopAction::Destroy: engine().destroy(&gameObject()); break;
        case StopAction::Callback:
            if (onStopped) onStopped();
            break;
    }
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const Texture* tex = nullptr;
    if (material() && material()->mainTexture) {
        tex = material()->mainTexture->isDestroyed() ? nullptr : material()->mainTexture.get();
    } else if (owner_) {
        tex = owner_->defaultParticleTexture().get();
    }
    const bool world = main.simulationSpace == SimulationSpace::World;
    Affine2 toDevice = world ? ctx.worldToDevice : ctx.worldToDevice * drawMatrix();
    // The size of a world unit on screen along x and y of the device map (no skew expected).
    const float unit = ctx.view.scale();
    const float vw = static_cast<float>(ctx.view.viewport.width), vh = static_cast<float>(ctx.view.viewport.height);
    Color tintColor = material() ? material()->color : Color::white();

    // Room is taken for every particle, at 4 vertices and 6 indices each, and q advances only for
    // those drawn. If 30 of 100 are skipped, 400 vertices are asked for and shrinkLast keeps 280.
    // It trims the last entry, so nothing else may be added to the list in between.
    auto slot = ctx.list.add(sortKey(ctx), tex, blendMode(), particleCount() * 4, particleCount() * 6);
    int q = 0;
    for (const Particle& p : particles_) {
        float life = p.lifeFraction();
        float size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(life, p.random) : 1.f);
        if (size <= 0.f) continue;
        Color c = p.startColor.toColor() * tintColor;
        if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(life);
        if (c.a <= 0.f) continue;
        Vec2 center = toDevice.apply(p.position);
        float h = size * 0.5f * unit;
        if (center.x + h < 0.f || center.y + h < 0.f || center.x - h > vw || center.y - h > vh) continue;
        // Screen y points down, so a counter-clockwise turn in the world is clockwise here.
        float a = -p.rotation * kDeg;
        float cs = std::cos(a) * h, sn = std::sin(a) * h;
        // Half-edges of the turned quad. Unrotated they are (h, 0) and (0, h), and the corners run
        // bottom-left, bottom-right, top-right, top-left on screen.
        Vec2 ex{cs, sn}, ey{-sn, cs};
        Color32 col = Color32::From(c);
        const Vec2 corners[4] = {center - ex + ey, center + ex + ey, center + ex - ey, center - ex - ey};
        slot.putQuad(q++, corners, col, 0.f, 0.f, 1.f, 1.f);
    }
    // Particles culled or faded out leave their slots unused.
    ctx.list.shrinkLast(q * 4, q * 6);
}

}  // namespace eng::render
