#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh humanoid template of tagged sprite pieces: head, chest, belly, pelvis, two arms,
// two hands, two legs and two feet, with a visor, a chest light and an antenna. In a match its
// ragdoll assembler turns the pieces into breakable block parts hinged with the ragdoll limits
// and driven by the body behaviours (balance, walking, feet, hand aiming, grab, punching); in the
// menu it becomes the character's swaying picture.
eng::GameObject* buildHumanoid();
// Registers it as a template and under its address and its short name.
void registerHumanoid(eng::Engine& engine);

}  // namespace content
