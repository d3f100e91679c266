#pragma once
#include <memory>
#include <string>

#include "characters/parts/AtlasDefinition.h"
#include "characters/parts/PartId.h"
#include "engine/render/Sprite.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// The pictures of a fighter drawn from an atlas of body-part polygons.
namespace content::AtlasPictures {

using AtlasPtr = std::shared_ptr<const characters::parts::AtlasDefinition>;

// A part's picture from the sprite cache (drawn from the atlas the first time it is asked for).
eng::render::SpritePtr picture(characters::parts::PartId part, const AtlasPtr& atlas);
// Has a piece's picture drawn again from the atlas when it starts (after the cache is cleared).
void drawnFromAtlas(eng::GameObject& piece, characters::parts::PartId part, AtlasPtr atlas);
// Registers the atlas `atlas` builds at that address.
void registerAt(eng::Engine& engine, const std::string& address, AtlasPtr (*atlas)());

}  // namespace content::AtlasPictures
