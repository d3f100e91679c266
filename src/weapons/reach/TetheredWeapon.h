#pragma once
#include "engine/object/Ref.h"
#include "weapons/WEAPON_CLASS.h"

namespace eng::render {
class LineRenderer;
}

namespace weapons {

// A held weapon that leaves the hand on a line: once it lets go of the hand's grab hinge the
// grab itself stays taken (the hand is still busy), and a two-point line runs from the holding
// hand's body to the weapon, drawn each frame after all updates. Before it has left the line has
// no length; a hidden line stays hidden.
class TetheredWeapon : public WEAPON_CLASS {
public:
    // The weapon has left the hand (the line is drawn from the hand).
    bool Launch = false;
    eng::Ref<eng::render::LineRenderer> lr;

    void LateUpdate() override;

protected:
    // Switches the hand's grab hinge off, keeping the grab taken. False (nothing done) when the
    // hinge is missing, already off or no longer holds this weapon.
    bool releaseHinge();
    // Hides the line (part of every drop).
    void hideLine();
};

}  // namespace weapons
