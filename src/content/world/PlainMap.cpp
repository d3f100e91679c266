#include "content/world/PlainMap.h"

#include "content/world/MapKit.h"

namespace content {

namespace {

// The ground ends at the walls' outer faces: a fighter thrown over a wall falls out of the map.
constexpr eng::Vec2 kGroundAt{0.f, -1.f};
constexpr eng::Vec2 kGroundSize{48.f, 2.f};
constexpr float kWallX = 23.f;
constexpr eng::Vec2 kWallSize{2.f, 44.f};
constexpr float kWallY = 20.f;
// Loose debris objects ready for broken blocks.
constexpr int kDebrisSlots = 60;
const eng::Color kGroundColour = eng::Color::FromBytes(86, 98, 112);
const eng::Color kWallColour = eng::Color::FromBytes(64, 72, 84);
const eng::Color kSkyTop = eng::Color::FromBytes(92, 146, 204);
const eng::Color kSkyBottom = eng::Color::FromBytes(170, 204, 232);

MapValues plainValues() {
    MapValues v;
    v.gravity = {0.f, -9.81f};
    v.itemMin = {-15.f, 2.f};
    v.itemMax = {15.f, 18.f};
    v.killMin = {-30.f, -12.f};
    v.killMax = {30.f, 60.f};
    v.ceilingY = 30.f;
    v.ceilingPull = 10.f;
    return v;
}

}  // namespace

eng::GameObject* buildPlainMap() {
    MapKit kit("plainMap", plainValues());
    kit.sky(kSkyTop, kSkyBottom);
    kit.ground("ground", kGroundAt, kGroundSize, kGroundColour);
    kit.wall("wallLeft", {-kWallX, kWallY}, kWallSize, kWallColour);
    kit.wall("wallRight", {kWallX, kWallY}, kWallSize, kWallColour);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
