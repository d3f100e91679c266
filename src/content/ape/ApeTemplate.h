#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh giant ape: the hand-built ragdoll (pelvis, belly with the seats, chest with
// the cabin, head with its face, two two-piece arms with fists, two legs with feet) with its
// hinges, block parts and the loss handlers bound to their blocks, its push field, blows,
// grabs and the computer opponent.
eng::GameObject* buildApe();
// The pilot figure the ape flings out when it dies.
eng::GameObject* buildApePilot();
// Registers the ape as a template and under the address of its character type.
void registerApe(eng::Engine& engine);

}  // namespace content
