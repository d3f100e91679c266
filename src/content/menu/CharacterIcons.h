#pragma once
#include "engine/render/Sprite.h"

namespace eng {
class AssetRegistry;
}

namespace content::CharacterIcons {

// A character kind's picture (0 the random choice), white to be tinted, with dark eyes: the
// kinds of the first pictures as the menu paints them, and the squid, the humanoid robot, the
// elephant and the robot fighter painted here. The random choice and a kind with no fighter
// show a question mark in a ring.
eng::render::SpritePtr picture(int kind);

// The picture cut to a square around what is painted, so an icon fills its place on a card; the
// square stays inside the picture.
eng::render::SpritePtr trimmed(const eng::render::SpritePtr& full);

// Registers every kind's picture at its character-icon address (icon number = kind number),
// ahead of the stand-in tiles of the services.
void registerIcons(eng::AssetRegistry& assets);

}  // namespace content::CharacterIcons
