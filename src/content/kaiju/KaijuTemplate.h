#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh kaiju: the hand-built ragdoll (pelvis, belly with the seats, cabin, head, two
// arms, two legs with jet feet, a three-piece tail) with its hinges, block parts and the loss
// handlers bound to their blocks, the gauges, jet flames, beam line, flare and push fields.
eng::GameObject* buildKaiju();
// The pilot figure the kaiju flings out when it dies.
eng::GameObject* buildKaijuPilot();
// Registers the kaiju as a template and under the address of its character type.
void registerKaiju(eng::Engine& engine);

}  // namespace content
