#pragma once

namespace eng {
class GameObject;
}

namespace core {
class ROBOTCONT_CLASS;
}

namespace content::creature {

// What every creature's root carries beside its own scripts: the impact sounds of its parts
// (heavy ones for punches and break-ups), and the computer opponent steering the controller,
// switched off until the match switches it on outside practice.
void addImpactSounds(eng::GameObject& root);
void addComputerOpponent(eng::GameObject& root, core::ROBOTCONT_CLASS* cont);

}  // namespace content::creature
