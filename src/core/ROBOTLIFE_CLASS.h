#pragma once
#include <vector>

#include "core/ContractTypes.h"
#include "engine/object/Component.h"

namespace core {

// A fighter's appearance and body registry. Every fighter kind implements all six operations.
class ROBOTLIFE_CLASS : public eng::Component {
public:
    // Every rigid body of the fighter (weapons that grow or shrink a fighter scale them all).
    virtual std::vector<eng::RigidBody2D*> getAllRb() = 0;
    // The same into a list the caller keeps (a step that asks allocates nothing once it has grown).
    virtual void getAllRbInto(std::vector<eng::RigidBody2D*>& out) { out = getAllRb(); }
    virtual PlayerController* getControl() = 0;
    virtual void setControl(PlayerController* controller) = 0;
    // Paints every region from the chosen colour set and adds slot * step to the sorting order of
    // every sprite of the fighter, so that each fighter draws in a band of its own.
    virtual void initColor(int slot, int step) = 0;
    // Chooses the entry of the kind's colour sets at that index.
    virtual void setRobotColor(int index) = 0;
    // The chosen colour set (null before one is chosen).
    virtual const ROBOT_COLOR* getRobotColor() = 0;
};

}  // namespace core
