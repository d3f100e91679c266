#include "content/world/StomachMap.h"

#include <cmath>
#include <vector>

#include "content/world/MapKit.h"
#include "content/world/StomachFloor.h"
#include "content/world/StomachLife.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The cavity: the floor's top near y 0 between the walls, the walls' inner faces at +-kWallX,
// the ceiling's underside at kCeilingY.
constexpr float kWallX = 30.f;
constexpr float kCeilingY = 36.f;
constexpr float kFloorDepth = 12.f;
constexpr float kLining = 10.f;
// The walls' feet, just under the floor's top.
constexpr float kWallFoot = -0.2f;
// The living floor: blocks from -kLivingFloorHalf to kLivingFloorHalf, reaching down this far.
constexpr float kLivingFloorHalf = 17.f;
constexpr float kLivingFloorDepth = 1.f;
// The ledge under the third start point, and the ledges on the walls (middle x, top y, width).
constexpr float kLedges[][3] = {{0.f, 11.f, 8.f}, {-21.f, 9.5f, 7.f}, {21.f, 9.5f, 7.f}, {-24.f, 19.f, 6.f}, {24.f, 19.f, 6.f}};
constexpr float kLedgeDepth = 1.4f;
// The walls' folds reach this far into the cavity.
constexpr float kFoldReach = 1.2f;
// Loose debris objects ready for broken blocks.
constexpr int kDebrisSlots = 80;

const Color kLiningFill = Color::FromBytes(170, 58, 78);
const Color kLiningEdge = Color::FromBytes(232, 128, 140);
const Color kFloorFill = Color::FromBytes(150, 48, 70);
const Color kSkyTop = Color::FromBytes(60, 12, 24);
const Color kSkyBottom = Color::FromBytes(120, 34, 48);

MapValues stomachValues() {
    MapValues v;
    v.gravity = {0.f, -8.5f};
    v.itemMin = {-20.f, 4.f};
    v.itemMax = {20.f, 28.f};
    v.killMin = {-45.f, -20.f};
    v.killMax = {45.f, 60.f};
    v.ceilingY = 32.f;
    v.ceilingPull = 10.f;
    return v;
}

// A wavy edge from a to b, `bumps` folds of `height` bulging to the left of the travel.
void folds(std::vector<Vec2>& out, Vec2 a, Vec2 b, int bumps, float height) {
    const Vec2 d = b - a;
    const Vec2 normal = Vec2{-d.y, d.x}.normalized();
    const int steps = bumps * 6;
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float bulge = height * std::fabs(std::sin(t * static_cast<float>(bumps) * eng::Mathf::PI));
        out.push_back(a + d * t + normal * bulge);
    }
}

// A terrain piece whose outline is given in map terms, placed at `centre` (what a particle found
// inside it turns away from).
void piece(MapKit& kit, const char* name, Vec2 centre, std::vector<Vec2> outline, const Color& fill) {
    for (Vec2& p : outline) p -= centre;
    kit.terrain(name, centre, std::move(outline), fill, kLiningEdge, 0.2f);
}

}  // namespace

eng::GameObject* buildStomachMap() {
    MapKit kit("stomachMap", stomachValues());
    kit.sky(kSkyTop, kSkyBottom);
    // The floor: gently folded towards the walls; under and between the start points a row of
    // living blocks fills a shallow trough in it.
    std::vector<Vec2> floor{{kWallX + 2.f, -kFloorDepth}, {-kWallX - 2.f, -kFloorDepth}};
    folds(floor, {-kWallX - 2.f, 0.f}, {-kLivingFloorHalf, 0.f}, 4, -0.35f);
    floor.push_back({-kLivingFloorHalf, 0.f});
    floor.push_back({-kLivingFloorHalf, -kLivingFloorDepth});
    floor.push_back({kLivingFloorHalf, -kLivingFloorDepth});
    folds(floor, {kLivingFloorHalf, 0.f}, {kWallX + 2.f, 0.f}, 4, -0.35f);
    piece(kit, "stomachFloor", {0.f, -kFloorDepth * 0.5f}, floor, kFloorFill);
    StomachFloor::blocks(kit.root()->transform(), -kLivingFloorHalf, kLivingFloorHalf, 0.f, kLivingFloorDepth);
    // The walls and the ceiling, folded along their inner faces, standing on the floor.
    for (float side : {-1.f, 1.f}) {
        std::vector<Vec2> wall;
        const float inner = side * kWallX, outer = side * (kWallX + kLining);
        wall.push_back({outer, kWallFoot});
        wall.push_back({outer, kCeilingY + kLining});
        folds(wall, {inner, kCeilingY + kLining}, {inner, kWallFoot}, 7, -side * kFoldReach);
        piece(kit, side < 0.f ? "liningLeft" : "liningRight", {side * (kWallX + kLining * 0.5f), kCeilingY * 0.5f}, wall, kLiningFill);
    }
    std::vector<Vec2> ceiling{{-kWallX - 1.f, kCeilingY + kLining}, {kWallX + 1.f, kCeilingY + kLining}};
    folds(ceiling, {kWallX + 1.f, kCeilingY}, {-kWallX - 1.f, kCeilingY}, 8, 1.f);
    piece(kit, "liningTop", {0.f, kCeilingY + kLining * 0.5f}, ceiling, kLiningFill);
    // Soft ledges: rounded lumps of lining.
    std::vector<StomachLife::Surface> surfaces;
    for (const auto& l : kLedges) {
        const float half = l[2] * 0.5f;
        std::vector<Vec2> lump;
        for (int i = 0; i <= 12; ++i) {
            const float a = eng::Mathf::PI * static_cast<float>(i) / 12.f;
            lump.push_back({half * std::cos(a), -kLedgeDepth * std::sin(a)});
        }
        lump.push_back({-half * 0.8f, 0.15f});
        lump.push_back({half * 0.8f, 0.15f});
        kit.terrain("ledge", {l[0], l[1] - 0.15f}, lump, kLiningFill, kLiningEdge, 0.2f);
        surfaces.push_back({{l[0], l[1]}, {0.f, 1.f}, l[2]});
    }
    // The walls' faces for the clinging particles.
    for (float side : {-1.f, 1.f})
        for (float y : {4.f, 13.f, 26.f}) surfaces.push_back({{side * (kWallX - kFoldReach), y}, {-side, 0.f}, 2.f});
    StomachFloor::appearingLedges(kit.root()->transform());
    StomachLife::populate(kit.root()->transform(), surfaces);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
