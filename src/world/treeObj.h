#pragma once
#include "engine/object/Ref.h"
#include "world/knockAboutProp.h"

namespace eng {
class GameObject;
}

namespace world {

// A tree that settles on the ground at start and then waits; any accepted push hides its crown
// (`linkObj`), a hard one sends the trunk flying. It falls whenever the ground under it goes.
class treeObj : public knockAboutProp {
public:
    static constexpr float TurnMin = 1.f, TurnMax = 5.f;
    eng::Ref<eng::GameObject> linkObj;

protected:
    bool wanders() const override { return false; }
    Wander wanderTimes() const override { return {TurnMin, TurnMax, TurnMin, TurnMax}; }
    bool tree() const override { return true; }
    void afterAccepted() override;
};

}  // namespace world
