/*
 * Loads sprites on request and counts who shows them. LoadSprite first withdraws the image's older
 * interest, then waits on a running load, shares a loaded sprite or starts a load, whose outcome
 * arrives in completed. loadedIndex and shownBy_ are parallel lists that must grow and shrink
 * together; their entries for a kind are its user count, and releaseIfUnused hands the asset back
 * once that count is zero. makeLists sizes the per-kind list, though LoadSprite also grows it when
 * needed.
 */
#include "core/SpriteLoader.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace core {

SpriteLoader::SpriteLoader(std::vector<std::string> addresses) : imageAdresse(std::move(addresses)) {}

void SpriteLoader::makeLists() { loadedImage.assign(imageAdresse.size(), nullptr); }

void SpriteLoader::releaseAll() {
    // Release runs once per loaded kind, however many images share it, matching the single Load
    // that brought the sprite in.
    for (size_t k = 0; k < loadedImage.size(); ++k) {
        if (!loadedImage[k]) continue;
        loadedImage[k].reset();
        eng::Assets::Release(imageAdresse[k]);
    }
    loadedIndex.clear();
    shownBy_.clear();
    loadingIndex.clear();
    waitingSprite.clear();
}

int SpriteLoader::checkedKind(int kind) const {
    const int n = static_cast<int>(imageAdresse.size());
    if (n == 0) {
        eng::Log::Warn(typeName(), ": no sprite addresses; kind ", kind, " ignored");
        return -1;
    }
    if (kind < 0 || kind >= n) {
        // With five addresses, kind 7 becomes 4 and kind -2 becomes 0.
        const int clamped = kind < 0 ? 0 : n - 1;
        eng::Log::Warn(typeName(), ": kind ", kind, " is outside 0..", n - 1, "; using ", clamped);
        return clamped;
    }
    return kind;
}

bool SpriteLoader::isLoading(int kind) const {
    return std::find(loadingIndex.begin(), loadingIndex.end(), kind) != loadingIndex.end();
}

bool SpriteLoader::isLoaded(int kind) const {
    return kind >= 0 && kind < static_cast<int>(loadedImage.size()) && loadedImage[static_cast<size_t>(kind)] != nullptr;
}

int SpriteLoader::userCount(int kind) const {
    return static_cast<int>(std::count(loadedIndex.begin(), loadedIndex.end(), kind));
}

void SpriteLoader::addUser(int kind, eng::ui::Image* image) {
    // A repeated request adds no second entry, since unLoadSprite removes just one and a leftover
    // would keep the kind loaded.
    for (size_t i = 0; i < loadedIndex.size(); ++i)
        if (loadedIndex[i] == kind && shownBy_[i].get() == image) return;
    loadedIndex.push_back(kind);
    shownBy_.emplace_back(image);
}

void SpriteLoader::dropWaiting(const eng::ui::Image* image) {
    std::erase_if(waitingSprite, [image](const SpriteLoadRequest& r) { return r.image.get() == image; });
}

void SpriteLoader::forgetImage(const eng::ui::Image* image, int keepKind) {
    std::vector<int> left;
    // The index advances only when nothing is erased, because an erase moves the next entry into
    // position i.
    for (size_t i = 0; i < loadedIndex.size();) {
        if (shownBy_[i].get() != image || loadedIndex[i] == keepKind) {
            ++i;
            continue;
        }
        left.push_back(loadedIndex[i]);
        loadedIndex.erase(loadedIndex.begin() + static_cast<std::ptrdiff_t>(i));
        shownBy_.erase(shownBy_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (int kind : left) releaseIfUnused(kind);
}

void SpriteLoader::releaseIfUnused(int kind) {
    if (userCount(kind) > 0 || !isLoaded(kind)) return;
    loadedImage[static_cast<size_t>(kind)].reset();
    eng::Assets::Release(imageAdresse[static_cast<size_t>(kind)]);
}

void SpriteLoader::pruneGoneImages() {
    std::vector<int> emptied;
    for (size_t i = 0; i < loadedIndex.size();) {
        // A reference to an image that is gone tests false; its entry would otherwise still count
        // as a user and hold the kind loaded.
        if (shownBy_[i]) {
            ++i;
            continue;
        }
        emptied.push_back(loadedIndex[i]);
        loadedIndex.erase(loadedIndex.begin() + static_cast<std::ptrdiff_t>(i));
        shownBy_.erase(shownBy_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (int kind : emptied) releaseIfUnused(kind);
    std::erase_if(waitingSprite, [](const SpriteLoadRequest& r) { return !r.image; });
}

void SpriteLoader::LoadSprite(int kind, eng::ui::Image* image) {
    if (!image) return;
    const int k = checkedKind(kind);
    if (k < 0) return;
    if (loadedImage.size() < imageAdresse.size()) loadedImage.resize(imageAdresse.size());
    pruneGoneImages();
    // The newest request of an image is the one that counts: it stops waiting for, and
    // showing, any other kind.
    dropWaiting(image);
    // Entries for k itself stay: dropping them could release the sprite and force a new load when
    // an image asks again for what it already shows.
    forgetImage(image, k);

    if (isLoading(k)) {
        waitingSprite.push_back({eng::Ref<eng::ui::Image>(image), k});
        return;
    }
    if (isLoaded(k)) {
        image->sprite = loadedImage[static_cast<size_t>(k)];
        addUser(k, image);
        return;
    }
    // The kind is marked and the image queued before Load is called, so completed finds both even
    // if the result comes back at once.
    loadingIndex.push_back(k);
    waitingSprite.push_back({eng::Ref<eng::ui::Image>(image), k});
    eng::Assets::Load<eng::render::Sprite>(imageAdresse[static_cast<size_t>(k)], this,
                                           [this, k](const eng::AssetResult<eng::render::Sprite>& r) { completed(k, r); });
}

void SpriteLoader::completed(int kind, const eng::AssetResult<eng::render::Sprite>& result) {
    // The mark goes on failure too; left in place, later requests for the kind would wait on a
    // load that had ended.
    std::erase(loadingIndex, kind);
    if (!result.succeeded()) {
        const auto dropped = std::erase_if(waitingSprite, [kind](const SpriteLoadRequest& r) { return r.kind == kind; });
        eng::Log::Warn(typeName(), ": could not load '", imageAdresse[static_cast<size_t>(kind)], "' (", result.error,
                       "); ", dropped, " waiting image(s) left without it");
        return;
    }
    // Stored before the closing releaseIfUnused, which acts only on a loaded kind: if the one
    // image that asked for kind 2 switched to 3 meanwhile, kind 2 has no user and is released
    // here.
    loadedImage[static_cast<size_t>(kind)] = result.asset;
    for (const SpriteLoadRequest& r : waitingSprite) {
        if (r.kind != kind) continue;
        if (eng::ui::Image* image = r.image.get()) {
            image->sprite = result.asset;
            addUser(kind, image);
        }
    }
    std::erase_if(waitingSprite, [kind](const SpriteLoadRequest& r) { return r.kind == kind; });
    // Every image that asked has gone or changed its mind meanwhile.
    releaseIfUnused(kind);
}

void SpriteLoader::unLoadSprite(int kind, eng::ui::Image* image) {
    if (!image) return;
    // Clamps as LoadSprite does, so the same out-of-range number in both calls means the same
    // kind.
    const int k = checkedKind(kind);
    if (k < 0) return;
    pruneGoneImages();
    // Hidden while it waited: it no longer wants the sprite.
    std::erase_if(waitingSprite, [image, k](const SpriteLoadRequest& r) { return r.image.get() == image && r.kind == k; });

    for (size_t i = 0; i < loadedIndex.size(); ++i) {
        if (loadedIndex[i] != k || shownBy_[i].get() != image) continue;
        loadedIndex.erase(loadedIndex.begin() + static_cast<std::ptrdiff_t>(i));
        shownBy_.erase(shownBy_.begin() + static_cast<std::ptrdiff_t>(i));
        // Only this kind's sprite is taken away; the image may show a newer choice by now.
        if (isLoaded(k) && image->sprite == loadedImage[static_cast<size_t>(k)]) image->sprite.reset();
        releaseIfUnused(k);
        return;
    }
}

}  // namespace core
