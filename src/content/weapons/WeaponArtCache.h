#pragma once
// The weapons' pictures painted once per engine and look: every pick-up builds its weapon anew,
// and the weapon shows the picture painted for the first one of its look instead of painting it
// again (which would allocate pixels, a texture and a sprite inside the physics step). Pictures
// are never changed once painted (renderers tint them), so the weapons share them.
//
//     eng::render::SpritePtr bomb(const Color& body) { return WeaponArtCache::get(&paintBomb, body); }
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace eng {
class Engine;
}

namespace content {

// What a look may be made of: numbers, enums, colours and points (plain values compared byte for
// byte, with no padding of their own).
template <class T>
concept ArtKeyPart = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, eng::Color> || std::same_as<T, eng::Vec2>;

class WeaponArtCache {
public:
    // The bytes a look may take.
    static constexpr size_t kKeyBytes = 64;

    // A look: who paints it (any address that stands for the painter) and the values it is
    // painted from.
    class Key {
    public:
        explicit Key(const void* painter) : painter_(painter) {}
        template <ArtKeyPart T>
        Key& add(const T& value) {
            if (used_ + sizeof(T) > kKeyBytes) {
                overflow_ = true;
                return *this;
            }
            std::memcpy(bytes_.data() + used_, &value, sizeof(T));
            used_ += sizeof(T);
            return *this;
        }
        // A look of more than kKeyBytes is never kept (it is painted each time).
        bool fits() const { return !overflow_; }
        bool operator==(const Key& o) const {
            return painter_ == o.painter_ && used_ == o.used_ && std::memcmp(bytes_.data(), o.bytes_.data(), used_) == 0;
        }

    private:
        const void* painter_ = nullptr;
        std::array<std::byte, kKeyBytes> bytes_{};
        size_t used_ = 0;
        bool overflow_ = false;
    };

    // Makes the engine's cache (content registration does, so that none is made in a step).
    static WeaponArtCache& install(eng::Engine& engine);

    // The picture kept for `key` in the current engine, painted by `paint()` the first time.
    // Without an engine it is painted each time.
    template <class Paint>
    static eng::render::SpritePtr remember(const Key& key, Paint&& paint) {
        WeaponArtCache* cache = current();
        if (!cache || !key.fits()) return paint();
        if (const eng::render::SpritePtr* found = cache->find(key)) return *found;
        // Painting may fill the cache with the pictures it is made of: the entry goes in after.
        eng::render::SpritePtr sprite = paint();
        cache->entries_.push_back({key, sprite});
        return sprite;
    }

    // The picture `paint` makes for `args`, kept as above.
    template <class... Params, class... Args>
        requires(sizeof...(Params) == sizeof...(Args) && (ArtKeyPart<std::remove_cvref_t<Params>> && ...))
    static eng::render::SpritePtr get(eng::render::SpritePtr (*paint)(Params...), const Args&... args) {
        Key key(reinterpret_cast<const void*>(paint));
        (key.add(static_cast<std::remove_cvref_t<Params>>(args)), ...);
        return remember(key, [&] { return paint(args...); });
    }

    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Key key;
        eng::render::SpritePtr sprite;
    };

    static WeaponArtCache* current();
    const eng::render::SpritePtr* find(const Key& key) const;

    std::vector<Entry> entries_;
};

}  // namespace content
