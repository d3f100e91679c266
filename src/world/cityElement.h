#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {
class Collider2D;
}

namespace world {

// A street element on the street line: a pedestrian walking along it, or furniture standing
// still (`speed` 0: a lamp post, a bin). Placed at a random x when it starts; a fighter or a
// dropped item entering it slides it (soft) or sends it tumbling (hard), after which it lies
// where it lands; a hard push locks it for 1 to 3 s. Off the street's ends it is put away.
class cityElement : public eng::Component {
public:
    static constexpr float PlaceRange = 42.f;
    static constexpr float OffStreet = 43.f;
    static constexpr int DroppedLayer = 7;
    static constexpr float Fall = 0.3f;
    static constexpr float SpinDecay = 1.1f;
    static constexpr float GroundSlide = 1.2f;
    static constexpr float MaxThrowUp = 10.f;
    static constexpr float SoftPush = 2.f;
    static constexpr float SpinNoise = 15.f, MaxSpin = 50.f, MinSpin = 10.f, SpinKickSpeed = 3.f;
    static constexpr float LockMin = 1.f, LockMax = 3.f;

    // Walking speed along x (0: never moves on its own).
    float speed = 0.f;
    // Knock velocity and spin (degrees a step).
    eng::Vec2 vel{};
    float angVel = 0.f;
    // World y of its ground line.
    float ground = 0.f;
    bool delay = false;
    bool human = false;
    bool crash = false;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    void delayCol() { delay = false; }
};

}  // namespace world
