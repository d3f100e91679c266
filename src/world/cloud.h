#pragma once
#include "engine/math/RandomSource.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {
class Collider2D;
namespace render {
class ParticleSystem;
}
}  // namespace eng

namespace world {

// A cloud of particle puffs drifting in the sky. It starts somewhere in its area, wanders, is
// turned back into the area, and is blown apart when a fighter or a thrown thing passes through
// it: the puffs fly off with the body's speed and no new ones come.
class cloud : public eng::Component {
public:
    // The one change of direction comes this long after start, in seconds.
    static constexpr float ChangeDirMin = 3.f, ChangeDirMax = 7.f;
    // The area check runs first after KeepInAreaFirst, then every KeepInAreaPeriod seconds.
    static constexpr float KeepInAreaFirst = 0.5f, KeepInAreaPeriod = 1.f;
    // The drift speeds drawn at start and at the change of direction (± these), units a second.
    static constexpr eng::Vec2 StartDrift{1.f, 0.3f};
    static constexpr eng::Vec2 ChangedDrift{2.f, 0.5f};
    // The speeds that turn the cloud back into its area.
    static constexpr float ReturnX = 1.f, ReturnY = 0.2f;
    // The layer of the thrown things that blow a cloud apart, and the cap on the puffs' speed.
    static constexpr int BlowLayer = 7;
    static constexpr float MaxBlowSpeed = 10.f;
    // The trigger comes back this long after a blow, in seconds.
    static constexpr float DelayColMin = 7.f, DelayColMax = 12.f;

    eng::Vec2 minPos{};
    eng::Vec2 maxPos{};
    eng::Vec2 vel{};
    // The cloud's particles and its trigger area, on the cloud's own object.
    eng::render::ParticleSystem* clouds = nullptr;
    bool delay = false;
    eng::Collider2D* cc = nullptr;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    void changeDir();
    void keepInArea();
    void delayCol();

private:
    // Its own draws, seeded from its object, so a cloud never shifts the match's random numbers.
    eng::RandomSource random_;
};

}  // namespace world
