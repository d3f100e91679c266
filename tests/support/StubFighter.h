/*
 * Stands in for a fighter by keeping what it is told in public fields and answering queries from
 * them, so a test can set up or inspect its state directly. No time passes inside it: a punch
 * changes the flags at once, and they stay that way until someone writes them again.
 */
#pragma once
// A fighter kind for tests: it implements only the operations every kind must have, plainly, and
// keeps the contract's defaults for the rest.
#include "core/ROBOTCONT_CLASS.h"

namespace testing_support {

class StubFighter : public core::ROBOTCONT_CLASS {
public:
    core::MechaRef data;
    eng::GameObject* joystick = nullptr;
    eng::Vec2 dir{};
    eng::Vec2 dirMemo{};
    float coeff = 0.f;
    bool human = false;
    // Cleared by punch() and set again by nothing in this class, so a test that wants a second
    // punch must set it first.
    bool canPunch = true;
    bool punching = false;
    bool alive = true;
    int punches = 0;

    void initClass(core::MechaRef d) override { data = std::move(d); }
    core::MechaRef getClass() override { return data; }
    void setJoystick(eng::GameObject* j) override { joystick = j; }
    void setDirection(eng::Vec2 v) override {
        dir = v;
        // A released stick keeps the last push: {1, 0} then {0, 0} leaves dir at {0, 0} and
        // dirMemo at {1, 0}.
        if (v.x != 0.f || v.y != 0.f) dirMemo = v;
    }
    eng::Vec2 getDirection() override { return dir; }
    eng::Vec2 getDirPower() override { return dirMemo; }
    void punch() override {
        if (!alive || !canPunch) return;
        // Cleared before the handlers run, so one that calls punch() again returns at the check
        // above instead of recursing.
        canPunch = false;
        onPunch.invoke();
        punching = true;
        ++punches;
    }
    // Ignores alive, unlike punch().
    bool isPunchActivable() override { return canPunch; }
    void addCam() override {}
    float getCoeff() override { return coeff; }
    void setCoeff(float c) override { coeff = c; }
    void setHuman(bool h) override { human = h; }
    bool getHuman() override { return human; }
    eng::RigidBody2D* getHead() override { return nullptr; }
    eng::RigidBody2D* getBassin() override { return nullptr; }
    eng::RigidBody2D* getVentre() override { return nullptr; }
    eng::RigidBody2D* getCorps() override { return nullptr; }
    eng::RigidBody2D* getMain1() override { return nullptr; }
    eng::RigidBody2D* getMain2() override { return nullptr; }
    eng::RigidBody2D* getFoot1() override { return nullptr; }
    eng::RigidBody2D* getFoot2() override { return nullptr; }
    eng::RigidBody2D* getEpaule1() override { return nullptr; }
    eng::RigidBody2D* getEpaule2() override { return nullptr; }
    eng::RigidBody2D* getLeg1() override { return nullptr; }
    eng::RigidBody2D* getLeg2() override { return nullptr; }
    body::grabAbility* getGrab(int) override { return nullptr; }
    core::ROBOTLIFE_CLASS* getRobotLife() override { return nullptr; }
    bool isPunching() override { return punching; }
    float getHandOffset() override { return 0.f; }
    bool isAlive() override { return alive; }
};

}  // namespace testing_support
