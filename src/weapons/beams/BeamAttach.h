#pragma once
#include <cstdint>

namespace eng {
class GameObject;
class RigidBody2D;
class Transform;
}  // namespace eng
namespace core {
class ROBOTCONT_CLASS;
}

namespace weapons::beams {

// The attach steps the held beam weapons share around the common attach step.
struct BeamAttach {
    // Turns the weapon (its object and body) as the holding hand is turned: the barrel points
    // along the weapon's down, as the fist along the hand's.
    static void faceHand(eng::Transform& weapon, eng::RigidBody2D* body, eng::RigidBody2D* hand);
    // For an owner on a team's fighter layer: the first segment's mask loses that team's
    // fighter and weapon layers (looked up by name), so the beam passes through its own side,
    // and the tip goes to the team's weapon layer, so it burns the others. An owner on any other
    // layer leaves both as they are.
    static void passOwnSide(uint32_t& layerLaser, eng::GameObject* tip, const core::ROBOTCONT_CLASS* owner);
};

}  // namespace weapons::beams
