#pragma once
#include <memory>

#include "characters/parts/AtlasDefinition.h"
#include "engine/render/Sprite.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The shark's body-part pictures as polygons, at 100 pixels a unit: head, the middle
// (Shark_Body_Big), the tail end (Shark_Body_Med), the tail's root (Shark_Body_Small) and the fins'
// hub (Shark_Body_Tail), the tail fins (Shark_Aileron_Big, Shark_Aileron_small), the dorsal and
// pectoral fins (Shark_Aileron, Shark_Aileron2), the jaws, the teeth and the eye. Each is drawn
// in the side view facing right and turned into its piece's own frame (which lies a quarter turn
// from upright). A pale skin with a darker back and a dark outline, so the colour sets tint it;
// the teeth keep their white.
namespace SharkAtlas {

std::shared_ptr<const characters::parts::AtlasDefinition> atlas();
// A part's picture from the sprite cache.
eng::render::SpritePtr picture(characters::parts::PartId part);
// Has a piece's picture drawn again from the atlas when it starts (after the cache is cleared).
void drawnFromAtlas(eng::GameObject& piece, characters::parts::PartId part);
// Registers the atlas at ContentAddresses::kSharkAtlas.
void registerAtlas(eng::Engine& engine);

}  // namespace SharkAtlas

}  // namespace content
