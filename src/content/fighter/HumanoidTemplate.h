#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh hand-wired humanoid: head, chest, belly, pelvis, two arms, two hands, two legs
// and two feet, each a breakable block part, hinged with the ragdoll limits and driven by the
// body behaviours (balance, walking, feet, hand aiming, punching) as an assembled fighter is.
eng::GameObject* buildHumanoid();
// Registers it as a template and under its address and its short name.
void registerHumanoid(eng::Engine& engine);

}  // namespace content
