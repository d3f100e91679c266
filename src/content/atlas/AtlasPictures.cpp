/*
 * Links atlas part pictures to their users: a lookup through the shared sprite cache, a component
 * that keeps the atlas on a piece, and an asset entry that obtains the atlas through a function.
 */
#include "content/atlas/AtlasPictures.h"

#include <utility>

#include "characters/parts/PartController.h"
#include "characters/parts/PartSpriteCache.h"
#include "engine/assets/AssetModule.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"

namespace content::AtlasPictures {

using characters::parts::AtlasDefinition;
using characters::parts::PartId;

eng::render::SpritePtr picture(PartId part, const AtlasPtr& atlas) { return characters::parts::PartSpriteCache::GetSprite(part, atlas.get()); }

void drawnFromAtlas(eng::GameObject& piece, PartId part, AtlasPtr atlas) {
    auto* controller = piece.AddComponent<characters::parts::PartController>();
    controller->partIdentity = part;
    controller->atlasDef = std::move(atlas);
}

void registerAt(eng::Engine& engine, const std::string& address, AtlasPtr (*atlas)()) {
    // The lambda stores just the function pointer. The cast drops const but shares ownership, so a
    // change made through the asset reaches every holder of that atlas.
    eng::assets::install(engine).registry().registerAsset<AtlasDefinition>(address,
                                                                          [atlas] { return std::const_pointer_cast<AtlasDefinition>(atlas()); });
}

}  // namespace content::AtlasPictures
