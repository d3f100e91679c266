#pragma once
#include <memory>
#include <vector>

#include "characters/parts/AtlasDefinition.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace eng {
class Engine;
class GameObject;
}

namespace content {

// The elephant's body-part pictures as polygons, at 100 pixels a unit: head (Eleph_Head),
// trunk segment and tip, tail, belly (Eleph_Body), pelvis, thigh (Eleph_Cuisse), shin
// (Eleph_Leg), foot, eye (Eleph_Visor) and tusk (Eleph_Defence). A pale hide with a dark
// outline, so the colour sets tint it; the ivory tusk keeps its own colour. The head, belly and
// pelvis are drawn lying along their up axis (the way the elephant faces) and are symmetric
// across it, so they read the same when the elephant has turned round.
namespace ElephantAtlas {

// Each picture's size in its piece's own frame (world units).
inline constexpr eng::Vec2 Head{1.7f, 1.5f};
inline constexpr eng::Vec2 Trunk{0.45f, 0.8f};
inline constexpr eng::Vec2 TrunkTip{0.55f, 0.6f};
inline constexpr eng::Vec2 Tail{0.18f, 0.6f};
inline constexpr eng::Vec2 Body{2.1f, 1.9f};
inline constexpr eng::Vec2 Bassin{1.9f, 1.5f};
inline constexpr eng::Vec2 Cuisse{0.6f, 1.2f};
inline constexpr eng::Vec2 Leg{0.5f, 0.9f};
inline constexpr eng::Vec2 Foot{0.7f, 0.35f};
inline constexpr eng::Vec2 Visor{0.22f, 0.26f};
inline constexpr eng::Vec2 Defence{0.9f, 1.5f};

// The tusk's outline facing right, in its piece's frame (world units, centred on the piece):
// from the root at the top left down and round to the tip curling up at the right.
std::vector<eng::Vec2> tuskOutline();

std::shared_ptr<const characters::parts::AtlasDefinition> atlas();
// A part's picture from the sprite cache.
eng::render::SpritePtr picture(characters::parts::PartId part);
// Has a piece's picture drawn again from the atlas when it starts (after the cache is cleared).
void drawnFromAtlas(eng::GameObject& piece, characters::parts::PartId part);
// Registers the atlas at ContentAddresses::kElephantAtlas.
void registerAtlas(eng::Engine& engine);

}  // namespace ElephantAtlas

}  // namespace content
