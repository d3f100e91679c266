/*
 * Lends a sprite from one of two loaders to an image for as long as the component is enabled.
 * asked_ remembers whether a request is open, so Start repeats only a failed one and OnDisable
 * gives back only what was asked for.
 */
#include "core/askSprite.h"

#include "core/CharIconManager.h"
#include "core/spriteManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace core {

namespace {
SpriteLoader* loaderFor(AskSpriteKind kind) {
    if (kind == AskSpriteKind::characterSkin) return CharIconManager::Instance.get();
    return spriteManager::Instance.get();
}
}  // namespace

bool askSprite::ask() {
    if (!im) im = GetComponent<eng::ui::Image>();
    SpriteLoader* loader = loaderFor(typeSprite);
    if (!loader || !im) return false;
    const int kind = typeSprite == AskSpriteKind::characterSkin ? static_cast<int>(charIconToAdd)
                                                                : static_cast<int>(skinToAdd);
    loader->LoadSprite(kind, im.get());
    return true;
}

void askSprite::OnEnable() { asked_ = ask(); }

// A loader made in the same batch may wake after this image: ask again once everything is up.
void askSprite::Start() {
    if (!asked_) asked_ = ask();
}

void askSprite::OnDisable() {
    if (!asked_) return;
    // Cleared before the loader is looked up, so the next enable asks afresh even if the loader is
    // gone.
    asked_ = false;
    SpriteLoader* loader = loaderFor(typeSprite);
    if (!loader || !im) return;
    // Worked out again from the fields, so they must not change while a request is open.
    const int kind = typeSprite == AskSpriteKind::characterSkin ? static_cast<int>(charIconToAdd)
                                                                : static_cast<int>(skinToAdd);
    loader->unLoadSprite(kind, im.get());
}

}  // namespace core
