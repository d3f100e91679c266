#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Transform;
namespace render {
class SplineShape2D;
}
}  // namespace eng

namespace world {
class prefabManag;
}

namespace content {

// What a map tells the match about itself: its gravity, the pick-up area and the water flag
// (mapSettings), and where it ends (mapBounds: the kill rectangle outside the walls and off
// screen, and the soft ceiling).
struct MapValues {
    eng::Vec2 gravity{0.f, -9.81f};
    eng::Vec2 itemMin{-10.f, 2.f};
    eng::Vec2 itemMax{10.f, 15.f};
    bool waterWorld = false;
    eng::Vec2 killMin{-40.f, -20.f};
    eng::Vec2 killMax{40.f, 80.f};
    float ceilingY = 40.f;
    float ceilingPull = 10.f;
};

// The builders every map template is made of. A kit makes the map's root with its one
// mapSettings and one mapBounds; the map then adds its pieces and returns root().
class MapKit {
public:
    // Sorting orders of the map's layers: sky behind everything, then terrain and ground.
    static constexpr int SkyOrder = -100;
    static constexpr int TerrainOrder = -12;
    static constexpr int GroundOrder = -10;
    static constexpr float SkyMargin = 40.f;

    MapKit(const std::string& name, const MapValues& values);

    eng::GameObject* root() const { return root_; }

    // A solid strip to stand on (a box with the ground tag, drawn in `colour`).
    eng::GameObject* ground(const std::string& name, eng::Vec2 center, eng::Vec2 size, const eng::Color& colour);
    // A wall: the same solid box, by its own name.
    eng::GameObject* wall(const std::string& name, eng::Vec2 center, eng::Vec2 size, const eng::Color& colour);
    // An unseen marker on the craft guide layer that only the map craft's feelers meet, or, with
    // `field`, on the craft field layer, which stops buildings too.
    eng::GameObject* guide(const std::string& name, eng::Vec2 center, eng::Vec2 size, bool field = false);
    // A closed terrain shape (hills, rocks): the outline in world units around `at`, filled and
    // edged, with a collider that follows the outline; carries the ground tag.
    eng::render::SplineShape2D* terrain(const std::string& name, eng::Vec2 at, std::vector<eng::Vec2> outline,
                                        const eng::Color& fill, const eng::Color& edge, float edgeWidth = 0.15f);
    // The sky behind the map: a band over the whole kill rectangle and SkyMargin round it (a
    // camera near the edge still sees sky), `top` fading to `bottom`.
    eng::GameObject* sky(const eng::Color& top, const eng::Color& bottom);
    // A flat rectangle of colour from `lo` to `hi` (map units), `top` fading to `bottom`, drawn at
    // `order`; nothing collides with it.
    eng::GameObject* band(const std::string& name, eng::Vec2 lo, eng::Vec2 hi, const eng::Color& top,
                          const eng::Color& bottom, int order);
    // The same band under another parent (local units).
    static eng::GameObject* band(eng::Transform& parent, const std::string& name, eng::Vec2 lo, eng::Vec2 hi,
                                 const eng::Color& top, const eng::Color& bottom, int order);
    // The debris pool broken blocks borrow from, with `slots` objects.
    world::prefabManag* debrisPool(int slots);

private:
    eng::GameObject* solid(const std::string& name, eng::Vec2 center, eng::Vec2 size, const eng::Color& colour);

    eng::GameObject* root_ = nullptr;
    MapValues values_;
    eng::render::SpritePtr white_;
};

}  // namespace content
