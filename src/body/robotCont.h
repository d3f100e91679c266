#pragma once
#include <array>
#include <memory>
#include <string>

#include "body/PUNCH_DATA.h"
#include "core/MECHA_DATA_CLASS.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioClip;
}

namespace body {

class abstractLife;
class grabAbility;
class partRobot;

// The controller of a fighter assembled from pieces. It has no locomotion or attack of its own:
// the body behaviours on its pieces do that through the contract. It registers the fighter's
// bodies and services, keeps the direction memory and the ground counter, counts the blocks of
// its parts into a health ratio, times its punch from its punch asset and dies when its head is
// lost. Its bodies stay held by their constraints until the map has loaded.
class robotCont : public core::ROBOTCONT_CLASS {
public:
    static constexpr float BeginFightDelay = 1.8f;
    static constexpr float BeginFightRetry = 0.2f;
    static constexpr float SetSizeDelay = 0.06f;
    static constexpr int WaitingGroundTime = 200;
    static constexpr int ContactGroundTime = 100;
    static constexpr float EjectPilotDelay = 0.2f;
    static constexpr float LeaveCameraDelay = 0.1f;
    // The health ratio never reads below this.
    static constexpr float MinRatioHp = 0.5f;
    static constexpr float RatioHpGuard = 0.0001f;
    static constexpr int Fingers = 3;

    core::MechaRef data;
    std::shared_ptr<const body::PUNCH_DATA> PUNCH_DATA;
    bool human = false;
    float coeff = 0.f;
    float diff1BrasNoLimit = 0.f;
    float diff2BrasNoLimit = 0.f;
    eng::Ref<eng::GameObject> joystick;
    eng::Vec2 dirPlayer{};
    eng::Vec2 dirMemo{};
    bool main2Mobility = false;
    eng::Ref<abstractLife> rl;
    eng::Ref<eng::RigidBody2D> tete, bras1, epaule1, bras2, epaule2, corps, ventre, bassin, jambe1, jambe2, pied1, pied2;
    int timeGround = 300;
    // Template of the pilot figure thrown out at death (none: no pilot).
    std::string Pilot;
    std::array<eng::Ref<grabAbility>, 2> grab;
    std::shared_ptr<const eng::AudioClip> explodeSFX;
    // Where the death sound is loaded from when the template gives no clip (empty: none).
    std::string explodeSFXAddress;
    std::array<eng::Ref<partRobot>, 2> handPart;
    bool started = false;
    bool canPunch = false;
    bool punching = false;
    bool unPunching = false;
    float offsetHand = 0.f;
    bool alive = true;
    eng::Vec2 pointGround{};
    float NUM_PART_TOTAL = 0.f;
    float currentNumPart = 0.f;

    void Start() override;
    void FixedUpdate() override;

    // Arms the fighter and frees its bodies once the map has loaded; retried every 0.2 s.
    void beginFight();
    // The death routine (the head is lost, or a fatal part loss).
    void lostHead();

    void initClass(core::MechaRef d) override;
    core::MechaRef getClass() override { return data; }
    void destroyBot() override { lostHead(); }
    void setJoystick(eng::GameObject* j) override { joystick = j; }
    void setDirection(eng::Vec2 v) override { dirPlayer = v; }
    eng::Vec2 getDirection() override { return dirPlayer; }
    eng::Vec2 getDirPower() override { return dirMemo; }
    void punch() override;
    bool isPunchActivable() override { return canPunch; }
    void addCam() override;
    float getCoeff() override { return coeff; }
    int getNumFinger1() override { return Fingers; }
    int getNumFinger2() override { return Fingers; }
    float getFuel() override { notImplemented("getFuel"); }
    void setDiff1BrasNoLimit(float angle) override { diff1BrasNoLimit = angle; }
    void setDiff2BrasNoLimit(float angle) override { diff2BrasNoLimit = angle; }
    float getDiff1BrasNoLimit() override { return diff1BrasNoLimit; }
    float getDiff2BrasNoLimit() override { return diff2BrasNoLimit; }
    void setCoeff(float c) override { coeff = c; }
    void setHuman(bool h) override { human = h; }
    bool getHuman() override { return human; }
    eng::RigidBody2D* getHead() override { return tete.get(); }
    eng::RigidBody2D* getBassin() override { return bassin.get(); }
    eng::RigidBody2D* getVentre() override { return ventre.get(); }
    eng::RigidBody2D* getCorps() override { return corps.get(); }
    eng::RigidBody2D* getMain1() override { return bras1.get(); }
    eng::RigidBody2D* getMain2() override { return bras2.get(); }
    eng::RigidBody2D* getFoot1() override { return pied1.get(); }
    eng::RigidBody2D* getFoot2() override { return pied2.get(); }
    eng::RigidBody2D* getEpaule1() override { return epaule1.get(); }
    eng::RigidBody2D* getEpaule2() override { return epaule2.get(); }
    eng::RigidBody2D* getLeg1() override { return jambe1.get(); }
    eng::RigidBody2D* getLeg2() override { return jambe2.get(); }
    grabAbility* getGrab(int hand) override;
    partRobot* getHandPart(int hand) override;
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    bool hand1_CanHaveWeapon() override;
    bool hand2_CanHaveWeapon() override;
    bool getMain2Mobility() override { return main2Mobility; }
    bool isPunching() override { return punching; }
    float getHandOffset() override { return offsetHand; }
    bool isAlive() override { return alive; }
    bool getGroundTime() override { return timeGround > 0; }
    void setGroundTime(int steps) override { timeGround = steps; }
    void setGroundColl(eng::Vec2 point) override;
    float getRatioHp() override;
    void addPartRobot(int n) override;

private:
    void endPunch();
    void leaveCamera();
    void ejectPilot();
    static bool validHand(int hand);
};

}  // namespace body
