#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/MECHA_DATA_CLASS.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/Ref.h"

namespace eng {
class HingeJoint2D;
}

namespace content {

class testFighterLife;

// The plain fighter that stands in until the real characters exist: one upright body with a
// head on a hinge. It walks and jumps by the direction it is given, lunges when it punches, and
// dies through the death protocol when it falls below the map or loses its head: a punch that
// lands on the head knocks it off, three that land on the body do too, and so does destroyBot.
class testFighterCont : public core::ROBOTCONT_CLASS {
public:
    static constexpr float DeferredSetUpDelay = 0.06f;
    static constexpr float LeaveCameraDelay = 0.1f;
    static constexpr float PunchTime = 0.3f;
    static constexpr float PunchCooldown = 0.6f;
    static constexpr int GroundSteps = 5;

    // Template data.
    eng::Ref<eng::RigidBody2D> bassin;
    eng::Ref<eng::RigidBody2D> tete;
    eng::Ref<eng::HingeJoint2D> neck;
    eng::Ref<testFighterLife> rl;
    float maxSpeed = 7.f;
    float moveGain = 6.f;
    float jumpSpeed = 9.f;
    float punchSpeed = 12.f;
    // Relative speed at which a punching fighter's blow lands, and the blows the body takes
    // before the head comes off.
    float hitSpeed = 5.f;
    int hitsToLoseHead = 3;
    // Below this height the fighter has fallen out of the map.
    float fallLimit = -20.f;

    // State.
    core::MechaRef data;
    eng::Ref<eng::GameObject> joystick;
    eng::Vec2 direction{};
    eng::Vec2 dirPower{1.f, 0.f};
    float coeff = 0.f;
    bool human = false;
    bool canPunch = true;
    bool punching = false;
    bool alive = true;
    bool headLost = false;
    int groundTime = 0;
    int hitsTaken = 0;
    // Counts this fighter's punches, so that one punch lands once on each fighter.
    int punchSerial = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

    // A blow from another fighter's part; on the head it is fatal.
    void takeBlow(const eng::Collision2D& collision, bool onHead);

    // The head took a blow: it comes off and the fighter dies.
    void loseHead();
    // The death routine of the death protocol.
    void die();

    void initClass(core::MechaRef d) override;
    core::MechaRef getClass() override { return data; }
    void destroyBot() override { loseHead(); }
    void setJoystick(eng::GameObject* j) override { joystick = j; }
    void setDirection(eng::Vec2 v) override { direction = v; }
    eng::Vec2 getDirection() override { return direction; }
    eng::Vec2 getDirPower() override { return dirPower; }
    void punch() override;
    bool isPunchActivable() override { return canPunch; }
    void addCam() override;
    float getCoeff() override { return coeff; }
    void setCoeff(float c) override { coeff = c; }
    void setHuman(bool h) override { human = h; }
    bool getHuman() override { return human; }
    eng::RigidBody2D* getHead() override;
    eng::RigidBody2D* getBassin() override { return bassin.get(); }
    eng::RigidBody2D* getVentre() override { return bassin.get(); }
    eng::RigidBody2D* getCorps() override { return bassin.get(); }
    eng::RigidBody2D* getMain1() override { return bassin.get(); }
    eng::RigidBody2D* getMain2() override { return bassin.get(); }
    eng::RigidBody2D* getFoot1() override { return bassin.get(); }
    eng::RigidBody2D* getFoot2() override { return bassin.get(); }
    eng::RigidBody2D* getEpaule1() override { return bassin.get(); }
    eng::RigidBody2D* getEpaule2() override { return bassin.get(); }
    eng::RigidBody2D* getLeg1() override { return bassin.get(); }
    eng::RigidBody2D* getLeg2() override { return bassin.get(); }
    body::grabAbility* getGrab(int) override { return nullptr; }
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    bool isPunching() override { return punching; }
    float getHandOffset() override { return 0.f; }
    bool isAlive() override { return alive; }

private:
    void leaveCamera();
    // The punch of each fighter that last landed here (by fighter object id).
    std::vector<std::pair<uint64_t, int>> landed_;
};

}  // namespace content
