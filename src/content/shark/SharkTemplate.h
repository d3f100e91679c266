#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh shark: head, middle and tail end in a row facing right, two jaws under the snout
// that bite on the punch (the lower one holds the mouth's grab), a dorsal and a pectoral fin, two
// tail fins, ground sensors that also feel water, the bubbles behind it, the eye, and the
// computer opponent.
eng::GameObject* buildShark();
// Registers the fighter at its character type's address, its pilot, its atlas, its bite sound
// list and its picture.
void registerShark(eng::Engine& engine);

}  // namespace content
