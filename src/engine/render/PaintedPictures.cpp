/*
 * Keeps one shared map of finished pictures behind a mutex. A request looks the key up under the
 * lock, paints with the lock released if it is missing, repairs the result and then locks again to
 * store it.
 */
#include "engine/render/PaintedPictures.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace eng::render {

namespace {
struct Store {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const PaintedPictures::Picture>, std::less<>> pictures;
};

Store& store() {
    static Store s;
    return s;
}
}  // namespace

std::shared_ptr<const PaintedPictures::Picture> PaintedPictures::get(const std::string& key, const Paint& paint) {
    Store& s = store();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        auto it = s.pictures.find(key);
        if (it != s.pictures.end()) return it->second;
    }
    // Painted outside the lock: two threads asking at once both paint, and the first stored wins.
    auto made = std::make_shared<Picture>(paint());
    // A negative side becomes 0 before the product, as the cast to size_t would otherwise turn it
    // into a huge count.
    made->width = std::max(0, made->width);
    made->height = std::max(0, made->height);
    const size_t want = static_cast<size_t>(made->width) * static_cast<size_t>(made->height);
    if (made->pixels.size() != want) {
        Log::Warn("Painted picture '", key, "': ", made->pixels.size(), " pixels for ", made->width, "x", made->height,
                  "; stored transparent");
        made->pixels.assign(want, Color32{0, 0, 0, 0});
    }
    std::lock_guard<std::mutex> guard(s.lock);
    // When another thread stored the key first, try_emplace keeps that entry and this caller gets
    // it too, so callers share one picture.
    return s.pictures.try_emplace(key, std::move(made)).first->second;
}

size_t PaintedPictures::size() {
    Store& s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.pictures.size();
}

}  // namespace eng::render
