#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
}

namespace content {

class PreviewArt;

// The character previews of the selection page, one template per character kind of the loader
// (CharacterKind): the random slot, the kaiju, the ape, the snake and the tank with their own
// preview menus, the squid's picture of tagged pieces, the robot's preview, and a plain
// placeholder for the kinds whose characters do not exist yet. Each carries its colour sets and
// one icon colour per set.
namespace PreviewTemplates {

// The robot's preview (the robot kind's address).
inline constexpr const char* kRobotPreview = "characters/robot";
// Every kind offers at least this many colour sets.
inline constexpr int MinColorSets = 12;

// The preview of a character kind (0 the random slot); an unknown kind gets the placeholder.
eng::GameObject* build(int kind, PreviewArt& art);
eng::GameObject* buildRobot(PreviewArt& art);
// A picture made elsewhere (a fighter template that draws itself in the menu) in a kind's
// preview frame, under the character's name as every preview shows it.
eng::GameObject* framed(int kind, eng::GameObject* picture);

// The colour sets a kind's preview offers (the fighter's own where the character has them).
const std::vector<core::ROBOT_COLOR>& colorSets(int kind);
// One icon colour per set: the colour of the region that covers most of the kind's picture.
std::vector<eng::Color> colorIcons(int kind);

}  // namespace PreviewTemplates

}  // namespace content
