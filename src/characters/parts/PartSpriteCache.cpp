/*
 * Serves part sprites from two maps and calls PartSpriteGenerator on a miss. A request goes from
 * GetSprite through current to getSprite, which fills the maps for the whole atlas and falls back
 * to a single drawing. Clearing only moves entries to the retired lists; onSceneUnloading then
 * destroys what those lists hold.
 */
#include "characters/parts/PartSpriteCache.h"

#include <memory>

#include "characters/parts/PartSettings.h"
#include "characters/parts/PartSpriteGenerator.h"
#include "core/SpriteCacheHook.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace characters::parts {

namespace {
bool alive(const eng::render::SpritePtr& s) { return s && s->isValid(); }
}  // namespace

PartSpriteCache& PartSpriteCache::install(eng::Engine& engine) {
    PartSpriteCache* cache = engine.module<PartSpriteCache>();
    if (!cache) cache = engine.addModule(std::make_unique<PartSpriteCache>());
    // Runs on each call, even when the module already exists, so the hook is set again without a
    // second cache being added.
    core::SpriteCacheHook::install(engine, [] { PartSpriteCache::ClearCache(); });
    return *cache;
}

// Adds a missing module but does not register the clear hook; that is done by install.
PartSpriteCache& PartSpriteCache::current() {
    eng::Engine& engine = eng::Engine::current();
    if (PartSpriteCache* cache = engine.module<PartSpriteCache>()) return *cache;
    return *engine.addModule(std::make_unique<PartSpriteCache>());
}

eng::render::SpritePtr PartSpriteCache::GetSprite(PartId partId, const AtlasDefinition* atlas) {
    if (!atlas) {
        eng::Log::Error(PartSettings::LogNoAtlas, partIdName(partId));
        return nullptr;
    }
    return current().getSprite(partId, atlas);
}

const PartDefinition* PartSpriteCache::FindPartDefinition(PartId partId, const AtlasDefinition* atlas) {
    if (!atlas) return nullptr;
    for (const PartDefinition& def : atlas->parts)
        if (def.partId == partId) return &def;
    return nullptr;
}

// Uses currentOrNull and a plain module look-up, so clearing creates neither an engine nor a
// cache.
void PartSpriteCache::ClearCache() {
    eng::Engine* engine = eng::Engine::currentOrNull();
    if (PartSpriteCache* cache = engine ? engine->module<PartSpriteCache>() : nullptr) cache->clear();
}

eng::render::SpritePtr PartSpriteCache::getSprite(PartId partId, const AtlasDefinition* atlas) {
    if (atlas->address.empty()) {
        // Nothing to key it by: drawn each time rather than mixed up with another atlas.
        eng::Log::Warn(PartSettings::LogNoAddress, partIdName(partId));
        const PartDefinition* def = FindPartDefinition(partId, atlas);
        return def ? PartSpriteGenerator::GenerateSinglePart(*def, *atlas) : nullptr;
    }
    const Key key{partId, atlas->address};
    bool dropped = false;
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        if (alive(it->second)) return it->second;
        eng::Log::Warn(PartSettings::LogStaleSprite, partIdName(partId), PartSettings::LogStaleSpriteEnd);
        sprites_.erase(it);
        // Forces a redraw even if the atlas texture is still alive, as when only the sprite was
        // destroyed.
        dropped = true;
    }

    // A live texture for the atlas means it was drawn and every part it could draw is cached: a
    // part missing from it does not draw the whole atlas again.
    auto tex = textures_.find(atlas->address);
    const bool drawn = !dropped && tex != textures_.end() && tex->second && !tex->second->isDestroyed();
    if (!drawn) {
        GeneratedAtlas generated = PartSpriteGenerator::GenerateAtlas(atlas);
        if (generated.texture) textures_[atlas->address] = generated.texture;
        // Overwrites the atlas's other entries too, so they all point into the new texture.
        for (auto& [id, sprite] : generated.sprites) sprites_[{id, atlas->address}] = sprite;
        if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    }

    // Reached by parts the atlas drawing did not yield, such as one left out of a full atlas; it
    // gets a texture of its own.
    const PartDefinition* def = FindPartDefinition(partId, atlas);
    if (!def) return nullptr;
    eng::render::SpritePtr single = PartSpriteGenerator::GenerateSinglePart(*def, *atlas);
    // A null result is not stored, so a part that draws nothing is tried again at the next
    // request.
    if (single) sprites_[key] = single;
    return single;
}

void PartSpriteCache::clear() {
    for (auto& [key, sprite] : sprites_)
        if (sprite) retiredSprites_.push_back(sprite);
    for (auto& [address, texture] : textures_)
        if (texture) retiredTextures_.push_back(texture);
    sprites_.clear();
    textures_.clear();
}

void PartSpriteCache::onSceneUnloading() { destroyRetired(); }

void PartSpriteCache::destroyRetired() {
    // Sprites of one atlas share a texture, so Destroy can reach it repeatedly here and once more
    // below; it has to accept that.
    for (auto& sprite : retiredSprites_) {
        // A part drawn on its own has a texture nobody else holds.
        if (sprite->texture()) sprite->texture()->Destroy();
        sprite->Destroy();
    }
    for (auto& texture : retiredTextures_) texture->Destroy();
    retiredSprites_.clear();
    retiredTextures_.clear();
}

}  // namespace characters::parts
