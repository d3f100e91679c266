#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/InlineVector.h"
#include "engine/math/Color.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Vec2.h"
#include "engine/render/MinMax.h"
#include "engine/render/Renderer.h"

namespace eng::render {

enum class SimulationSpace { Local, World };
// Which clock steps a system: the frame's scaled or unscaled time, the fixed step, or nobody
// (the owner calls Simulate itself).
enum class SimulationClock { Frame, Unscaled, Fixed, Manual };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };
// What happens once a stopped system has no particles left.
enum class StopAction { None, Disable, Destroy, Callback };
enum class ShapeType { Cone, Circle, Box, Edge };

// Particles emitted at once at `time` seconds into each cycle of the system; repeated `cycles`
// times (0: every interval for the rest of the cycle) `repeatInterval` apart.
struct Burst {
    float time = 0.f;
    int minCount = 10;
    int maxCount = 10;
    int cycles = 1;
    float repeatInterval = 0.01f;
    float probability = 1.f;
};

// Overrides for particles emitted by hand; what is left empty comes from the system's settings.
// Position and velocity are in the system's simulation space.
struct EmitParams {
    std::optional<Vec2> position;
    std::optional<Vec2> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color32> startColor;
    std::optional<float> rotation;
    std::optional<float> angularVelocity;
    // With a position given: add the shape's random offset to it.
    bool applyShapeToPosition = false;
};

struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    float rotation = 0.f;         // degrees, counter-clockwise
    float angularVelocity = 0.f;  // degrees per second
    float startSize = 1.f;
    Color32 startColor{};
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
    float random = 0.f;  // this particle's fixed random fraction for over-life properties

    float age() const { return startLifetime - remainingLifetime; }
    float lifeFraction() const { return startLifetime > 0.f ? age() / startLifetime : 1.f; }
};

// A CPU particle system drawn as camera-facing quads. Settings live in public modules, as
// particle editors show them; a system plays on enable when `main.playOnAwake` is set.
class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.f;
        bool looping = true;
        bool playOnAwake = true;
        MinMaxCurve startLifetime{5.f};
        MinMaxCurve startSpeed{5.f};
        MinMaxCurve startSize{1.f};
        MinMaxCurve startRotation{0.f};  // degrees
        MinMaxGradient startColor{Color::white()};
        float gravityModifier = 0.f;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        SimulationClock clock = SimulationClock::Frame;
        float simulationSpeed = 1.f;
        int maxParticles = 1000;
        StopAction stopAction = StopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.f};      // particles per second
        MinMaxCurve rateOverDistance{0.f};   // particles per world unit moved
        // From the block pool: an effect built in the middle of a fight reuses a gone one's room.
        std::vector<Burst, BlockAllocator<Burst>> bursts;
    };
    // Where particles start and which way they go (local +y is "forward"). Cone: from a segment
    // of `radius` across, within `angle` degrees of up. Circle: inside the ring from
    // radius × (1 − radiusThickness) to radius, outward. Box: inside `boxSize`, up. Edge: along
    // a segment of `radius` each side, up. Disabled: from the centre, up.
    struct ShapeModule {
        bool enabled = true;
        ShapeType shapeType = ShapeType::Cone;
        float angle = 25.f;
        float radius = 1.f;
        float radiusThickness = 1.f;
        Vec2 boxSize{1.f, 1.f};
        Vec2 position{};
        float rotation = 0.f;
        bool randomDirection = false;
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve x{0.f};
        MinMaxCurve y{0.f};
        SimulationSpace space = SimulationSpace::Local;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size = MinMaxCurve::Curve(1.f, AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f));
    };
    struct RotationOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve angularVelocity{0.f};  // degrees per second
    };
    // A smooth random drift added to each particle's velocity: up to `strength` units a second
    // along each axis, wandering about `frequency` times a second of the particle's age. Each
    // particle follows its own curve.
    struct NoiseModule {
        bool enabled = false;
        float strength = 1.f;
        float frequency = 0.5f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    NoiseModule noise;
    // Called when a stopped system runs out of particles and stopAction is Callback.
    std::function<void()> onStopped;

    ParticleSystem();

    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause() { paused_ = true; }
    void Clear();
    // Emits with the system's settings, or with overrides; stops at the system's maximum and at
    // the global budget.
    void Emit(int count);
    void Emit(const EmitParams& params, int count = 1);
    // Advances the system by dt seconds (times simulationSpeed): ages and moves particles, emits.
    void Simulate(float dt);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_; }
    // Playing, or still holding particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    // Its room recycled through the block pool, as effects come and go in a match.
    using ParticleList = std::vector<Particle, BlockAllocator<Particle>>;
    const ParticleList& particles() const { return particles_; }
    ParticleList& particles() { return particles_; }
    void setRandomSeed(uint64_t seed) { random_.setSeed(seed); }
    // Makes room for n particles ahead, so emitting up to n allocates nothing.
    void reserve(int n) { particles_.reserve(n > 0 ? static_cast<size_t>(n) : 0u); }
    // A list grows through the same few sizes in every system (up to the largest the block pool
    // holds); this gives the pool a block of each, so a system that grows in a step, even the
    // first of its size, takes room that waits for it.
    static void warmRoom();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void draw(DrawContext& ctx) override;

private:
    friend class RenderSystem;
    int room() const;
    void spawn(const EmitParams* params);
    void growRoom();
    void shapeSample(Vec2& position, Vec2& direction);
    void emitOverTime(float dt, float t0, float t1);
    void afterStop();
    void detach();

    ParticleList particles_;
    RandomSource random_;
    RenderSystem* owner_ = nullptr;
    size_t ownerSlot_ = 0;
    float time_ = 0.f;
    float rateCarry_ = 0.f;
    float distanceCarry_ = 0.f;
    std::optional<Vec2> lastEmitterPosition_;
    // Cycles fired per burst (a system has a few bursts at most: held inside it).
    InlineVector<int, 4> burstFired_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool stopHandled_ = true;
};

}  // namespace eng::render
