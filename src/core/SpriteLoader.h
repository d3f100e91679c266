#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetResult.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace eng::ui {
class Image;
}

namespace core {

// An image waiting for the sprite of a kind that is loading.
struct SpriteLoadRequest {
    eng::Ref<eng::ui::Image> image;
    int kind = 0;
};

// Brings sprites in by address on demand and shares them between the images that show them:
// a kind is not loaded, loading or loaded; images asking for a loading kind wait and are served
// when the load completes; a kind is released when the last image showing it gives it back.
// A failed load is logged and forgotten (its waiting images get nothing), so a later request
// tries again. An image shows one kind: asking for another drops its older request and entry,
// so a slow load never overwrites a newer choice.
class SpriteLoader : public eng::Component {
public:
    // The sprite of each kind (its address).
    std::vector<std::string> imageAdresse;
    // The loaded sprite of each kind (empty when not loaded).
    std::vector<eng::render::SpritePtr> loadedImage;
    // One entry per image showing a kind.
    std::vector<int> loadedIndex;
    // Kinds whose load has started.
    std::vector<int> loadingIndex;
    std::vector<SpriteLoadRequest> waitingSprite;

    // Gives the image the kind's sprite now or when it has loaded. A kind outside the list is
    // clamped to it (logged).
    void LoadSprite(int kind, eng::ui::Image* image);
    // Takes the sprite away from the image; the kind is released when no image shows it.
    void unLoadSprite(int kind, eng::ui::Image* image);

    bool isLoading(int kind) const;
    bool isLoaded(int kind) const;
    // Images showing the kind now.
    int userCount(int kind) const;

protected:
    explicit SpriteLoader(std::vector<std::string> addresses);
    // Makes the per-kind lists; the subclasses call it after claiming their instance.
    void makeLists();
    // Gives every held sprite back to the registry (the loader is going away).
    void releaseAll();

private:
    // The kind within the list, or -1 when the list is empty (both logged).
    int checkedKind(int kind) const;
    void completed(int kind, const eng::AssetResult<eng::render::Sprite>& result);
    void addUser(int kind, eng::ui::Image* image);
    void dropWaiting(const eng::ui::Image* image);
    // Drops the image's entries of every kind but keepKind.
    void forgetImage(const eng::ui::Image* image, int keepKind);
    // Drops the entries of images that are gone, releasing kinds nobody shows any more.
    void pruneGoneImages();
    void releaseIfUnused(int kind);

    // Parallel to loadedIndex: the image of each entry.
    std::vector<eng::Ref<eng::ui::Image>> shownBy_;
};

}  // namespace core
