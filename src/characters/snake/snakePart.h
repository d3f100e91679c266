#pragma once
#include "characters/snake/SnakePartKind.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {
class ROBOTCONT_CLASS;
}
namespace body {
class hitEffector;
class partRobot;
}  // namespace body

namespace characters {

class snakeCont;

// One segment of the snake. A fast head or a spinning head or tail end fires the segment's
// knock-back on contact, and a fast head also slams the fighter it hit, passing its velocity on
// at the next physics step. Floor contacts switch the snake's gravity off for a moment.
class snakePart : public eng::Component {
public:
    // A head whose recorded speed squared is above this strikes fast.
    static constexpr float FastSpeedSq = 90.f;
    // A segment that turns more than this many degrees in a physics step spins.
    static constexpr float SpinPerStep = 5.f;
    // A slam re-arms this long after it hit.
    static constexpr float SlamRearm = 0.25f;
    // The knock-back's size.
    static constexpr float HitSize = 15.f;
    // The slam passes this share of the head's velocity on while the head moves within this
    // angle of its forward axis.
    static constexpr float SlamShare = 0.8f;
    static constexpr float SlamAngle = 45.f;
    // A floor contact's normal lies within this angle of straight up.
    static constexpr float FloorAngle = 80.f;
    static constexpr float TinyLength = 1e-15f;

    eng::Ref<snakeCont> snakeC;
    // The segment's block part; its vel is the segment's velocity as the part records it.
    eng::Ref<body::partRobot> pr;
    eng::Ref<body::hitEffector> hitEffect;
    float force = 0.f;
    SnakePartKind partSn = SnakePartKind::none;
    bool canPunch = true;
    // A slam is pending for the next physics step.
    bool impact = false;
    // The fighter the last contact hit (none when it hit no fighter).
    eng::Ref<core::ROBOTCONT_CLASS> rc_hit;
    eng::Vec2 pos{};
    float oldRot = 0.f;
    // Degrees turned in the last physics step.
    float angularVel = 0.f;
    // Degrees between the forward axis and the recorded velocity.
    float angleVel = 0.f;

    void rearmSlam() { canPunch = true; }

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void slam();
    void floorContact(const eng::Collision2D& collision);
};

}  // namespace characters
