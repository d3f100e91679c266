/*
 * Fetches the part's sprite from PartSpriteCache when the component starts and moves it into a
 * display component found on the same object.
 */
#include "characters/parts/PartController.h"

#include "characters/parts/PartSettings.h"
#include "characters/parts/PartSpriteCache.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace characters::parts {

void PartController::Start() {
    eng::render::SpritePtr sprite = PartSpriteCache::GetSprite(partIdentity, atlasDef.get());
    if (!sprite) {
        eng::Log::Warn(PartSettings::LogNoSprite, partIdName(partIdentity), " (", gameObject().name(), ")");
        return;
    }
    // With both components on the object the renderer takes the sprite and the image stays
    // untouched, because the branches exclude each other.
    if (auto* renderer = GetComponent<eng::render::SpriteRenderer>()) {
        renderer->setSprite(std::move(sprite));
    } else if (auto* image = GetComponent<eng::ui::Image>()) {
        image->sprite = std::move(sprite);
    } else {
        eng::Log::Warn(PartSettings::LogNoTarget, partIdName(partIdentity), " (", gameObject().name(), ")");
    }
}

}  // namespace characters::parts
