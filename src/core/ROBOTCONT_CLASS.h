#pragma once
#include <cstddef>

#include "core/ContractTypes.h"
#include "core/MECHA_DATA_CLASS.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"

namespace core {

// The character controller: the contract through which the match manager, the camera, the body
// behaviours, the grab service, the pick-ups and the weapons drive any fighter.
//
// Operations every kind implements are pure. The others carry the answer of the kinds that do not
// support them (throw NotImplementedError, a fixed value, or nothing), so a kind overrides only the
// operations it supports. Kinds override by name.
class ROBOTCONT_CLASS : public eng::Component {
public:
    // Fired by punch(); bites, body behaviours, part abilities and held weapons listen.
    eng::Event<> onPunch;
    // Room made at once for that many punch listeners: a weapon taken mid-fight subscribes
    // without growing the list.
    static constexpr size_t PunchListenerRoom = 8;

    ROBOTCONT_CLASS() { onPunch.reserve(PunchListenerRoom); }

    // Keeps the record as the fighter's slot and runs the kind's deferred set-up 0.06 s later.
    virtual void initClass(MechaRef data) = 0;
    virtual MechaRef getClass() = 0;
    // Kills the fighter from outside (a fatal part loss). Default: throws.
    virtual void destroyBot();
    // The on-screen pad of this fighter; the death routine hides it.
    virtual void setJoystick(eng::GameObject* joystick) = 0;
    // The stick direction for this physics step (each component -1..1), stored unchanged.
    virtual void setDirection(eng::Vec2 direction) = 0;
    virtual eng::Vec2 getDirection() = 0;
    // The last non-zero direction.
    virtual eng::Vec2 getDirPower() = 0;
    // Alive, ready and canPunch: clear canPunch, fire onPunch, punch; otherwise nothing.
    virtual void punch() = 0;
    virtual bool isPunchActivable() = 0;
    // Appends the fighter to the camera's follow list.
    virtual void addCam() = 0;
    virtual float getCoeff() = 0;
    // Fingers left on each hand. Defaults: 3 and 0.
    virtual int getNumFinger1();
    virtual int getNumFinger2();
    // Fuel level; setFuel adds to it. Defaults: 0 and nothing.
    virtual float getFuel();
    virtual void setFuel(float amount);
    // Angle between each arm and the stick (hand aiming). Defaults: setters throw, getters 0.
    virtual void setDiff1BrasNoLimit(float angle);
    virtual void setDiff2BrasNoLimit(float angle);
    virtual float getDiff1BrasNoLimit();
    virtual float getDiff2BrasNoLimit();
    // Camera weight: 1 for humans, 0 for computer fighters.
    virtual void setCoeff(float coeff) = 0;
    virtual void setHuman(bool human) = 0;
    virtual bool getHuman() = 0;

    // Bodies; a kind without a part answers a body that stands for it.
    virtual eng::RigidBody2D* getHead() = 0;
    virtual eng::RigidBody2D* getBassin() = 0;
    virtual eng::RigidBody2D* getVentre() = 0;
    virtual eng::RigidBody2D* getCorps() = 0;
    virtual eng::RigidBody2D* getMain1() = 0;
    virtual eng::RigidBody2D* getMain2() = 0;
    virtual eng::RigidBody2D* getFoot1() = 0;
    virtual eng::RigidBody2D* getFoot2() = 0;
    virtual eng::RigidBody2D* getEpaule1() = 0;
    virtual eng::RigidBody2D* getEpaule2() = 0;
    virtual eng::RigidBody2D* getLeg1() = 0;
    virtual eng::RigidBody2D* getLeg2() = 0;

    // The grab service of hand 0 or 1.
    virtual body::grabAbility* getGrab(int hand) = 0;
    // The block part of a hand. Default: none.
    virtual body::partRobot* getHandPart(int hand);
    virtual ROBOTLIFE_CLASS* getRobotLife() = 0;
    // Sorting orders of the fuel-bar sprites 0..2 and 3..5. Default: nothing.
    virtual void increaseBootsSpLayer(int a, int b);
    // Whether each hand may take a pick-up. Defaults: true and false.
    virtual bool hand1_CanHaveWeapon();
    virtual bool hand2_CanHaveWeapon();
    // Hand 2 moves and punches on its own. Default: false.
    virtual bool getMain2Mobility();
    virtual bool isPunching() = 0;
    // Vertical offset of a held weapon's anchor along the hand.
    virtual float getHandOffset() = 0;
    virtual bool isAlive() = 0;
    // Ground counter (physics steps). Defaults: all three throw.
    virtual bool getGroundTime();
    virtual void setGroundTime(int steps);
    virtual void setGroundColl(eng::Vec2 point);
    // Health ratio 0.5..1. Default: 1.
    virtual float getRatioHp();
    // Block bookkeeping from the part model. Default: nothing.
    virtual void addPartRobot(int n);

protected:
    // Throws NotImplementedError naming the operation and this kind.
    [[noreturn]] void notImplemented(const char* operation) const;
};

}  // namespace core
