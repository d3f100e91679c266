#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "characters/parts/AtlasDefinition.h"
#include "characters/parts/PartDefinition.h"
#include "characters/parts/PartId.h"
#include "engine/object/EngineModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng {
class Engine;
}

namespace characters::parts {

// The generated body-part pictures, one sprite per (part, atlas) and one texture per atlas. The
// first request for any part of an atlas draws and packs the whole atlas; later requests are
// look-ups. Atlases are keyed by their address, so copies of one atlas share their pictures.
//
// The cache belongs to the engine and survives scene changes; every engine starts with an empty
// one. ClearCache (called by the match screen's Home and Replay, and before the match scene
// loads) forgets every entry at once, so the next request draws afresh, and destroys the old
// textures at the next scene change: the scene that is leaving keeps drawing them until then.
class PartSpriteCache : public eng::EngineModule {
public:
    // Adds the cache to the engine (once) and hands its ClearCache to core::SpriteCacheHook.
    static PartSpriteCache& install(eng::Engine& engine);
    // The current engine's cache, added on first use.
    static PartSpriteCache& current();

    // The sprite of the part in the atlas, drawn on first use; null when the atlas is missing
    // (an error is logged), the part is not in it or draws nothing. A cached sprite whose sprite
    // or texture was destroyed is dropped with a warning and its atlas drawn again.
    static eng::render::SpritePtr GetSprite(PartId partId, const AtlasDefinition* atlas);
    // The first definition of the part in the atlas, or null.
    static const PartDefinition* FindPartDefinition(PartId partId, const AtlasDefinition* atlas);
    // Forgets every cached sprite and texture of the current engine's cache (nothing without one).
    static void ClearCache();

    // Entries held, for tests and tools.
    size_t spriteCount() const { return sprites_.size(); }
    size_t textureCount() const { return textures_.size(); }

    void onSceneUnloading() override;

private:
    eng::render::SpritePtr getSprite(PartId partId, const AtlasDefinition* atlas);
    void clear();
    void destroyRetired();

    using Key = std::pair<PartId, std::string>;
    std::map<Key, eng::render::SpritePtr> sprites_;
    std::map<std::string, eng::render::TexturePtr> textures_;
    // Cleared entries, destroyed at the next scene change.
    std::vector<eng::render::SpritePtr> retiredSprites_;
    std::vector<eng::render::TexturePtr> retiredTextures_;
};

}  // namespace characters::parts
