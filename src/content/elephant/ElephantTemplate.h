#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh elephant: head, belly and pelvis lying along the way it faces, two pairs of
// three-piece legs, a three-segment trunk whose tip grabs and strikes, a tusk welded to the head,
// a tail, the water jet under the trunk and the charge indicator; walking, balance and feet from
// the body behaviours, and the computer opponent.
eng::GameObject* buildElephant();
// Registers the fighter at its character type's address, its pilot, its atlas and its picture.
void registerElephant(eng::Engine& engine);

}  // namespace content
