#include "content/world/RuinsMap.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/world/AmbientLife.h"
#include "content/world/AppearingLedge.h"
#include "content/world/CityWalls.h"
#include "content/world/MapKit.h"
#include "content/world/RuinsMechanisms.h"
#include "engine/object/GameObject.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "world/RuinMapCode.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Gradient;

// The temple floor: its top at y 0 from the broken ends at +-kFloorEnd to the sunken middle
// slab, whose top lies kMiddleSink lower between +-kMiddleHalf; the steps below it.
constexpr float kFloorEnd = 34.2f;
constexpr float kFloorDepth = 2.4f;
constexpr float kMiddleHalf = 2.8f;
constexpr float kMiddleSink = 0.5f;
constexpr float kStepHeight = 1.6f;
constexpr float kUpperStepHalf = 35.f;
constexpr float kLowerStepHalf = 37.f;
// The colonnades: columns (middle x, shaft height: the inner right one broken off) and the
// lintels they carry (from x, to x, underside y); the left lintel is whole, the right one has
// broken off over the fallen column.
struct Column {
    float x;
    float height;
};
constexpr Column kColumns[] = {{-25.4f, 9.2f}, {-19.6f, 9.2f}, {19.6f, 4.6f}, {25.4f, 9.2f}};
constexpr float kShaftWidth = 1.4f;
constexpr float kBaseWidth = 2.f, kBaseHeight = 0.4f;
constexpr float kCapitalWidth = 2.2f, kCapitalHeight = 0.8f;
constexpr float kLintels[][3] = {{-26.6f, -18.4f, 10.f}, {22.6f, 26.6f, 10.f}};
constexpr float kLintelHeight = 1.2f;
// A broken column's stump on the left and a fallen drum on the right, low enough to enter over.
constexpr float kStumpX = -11.f, kStumpHeight = 1.6f;
constexpr float kDrumX = 10.8f, kDrumLength = 1.8f, kDrumHeight = 1.f;
// The stone walls near the floor's ends: two stones thick, seven high.
constexpr float kWallX = 28.6f;
constexpr int kWallColumns = 2, kWallRows = 7;
constexpr Vec2 kWallStone{0.8f, 0.8f};
// The temple's end walls, standing on the floor's ends behind the stone walls: of dressed stone
// and broken off at their tops, far over the line where the map pulls fighters back down, so a
// fighter thrown over the low stone walls lands in front of them instead of out of the map.
constexpr float kEndWallInner = 32.6f;
constexpr float kEndWallOuter = 34.8f;
// The broken top, from the inner face to the outer one.
constexpr float kEndWallTop[] = {41.f, 42.4f, 41.6f, 43.4f};
// The ledges that come and go (middle x, top y, width), above and clear of the start points.
constexpr float kLedges[][3] = {{-11.f, 8.4f, 4.5f}, {11.f, 8.4f, 4.5f}, {0.f, 10.5f, 4.f}};
// The slabs swinging overhead: where each hangs, how far it swings, the seconds of one way.
constexpr float kSlabY = 15.5f;
constexpr float kSlabWidth = 4.f;
constexpr float kSlabs[][3] = {{-15.f, 10.f, 4.5f}, {15.f, -10.f, 5.5f}};
// The stones that break loose from the heights (x, width, height, earliest and latest second).
constexpr float kStoneY = 26.f;
constexpr float kStones[][5] = {
    {-22.f, 2.f, 1.4f, 6.f, 20.f}, {-8.5f, 1.4f, 1.2f, 8.f, 25.f}, {3.f, 2.2f, 1.f, 10.f, 30.f},
    {12.5f, 1.5f, 1.5f, 6.f, 22.f}, {23.f, 1.8f, 1.2f, 12.f, 35.f}};
// Grass in the floor's cracks (x of each clump) and on the lintels.
constexpr float kFloorGrass[] = {-32.5f, -23.f, -16.6f, -9.4f, 4.4f, 13.f, 17.4f, 23.2f, 32.f};
constexpr float kLintelGrass[] = {-25.f, -21.f, 24.f};
constexpr int kTuftsPerClump = 3;
constexpr float kTuftGap = 0.35f;
constexpr float kTuftHeight = 0.45f;
// Loose debris objects ready for broken blocks.
constexpr int kDebrisSlots = 80;
constexpr int kBackgroundOrder = MapKit::SkyOrder;

const Color kFloorFill = Color::FromBytes(196, 170, 128);
const Color kFloorEdge = Color::FromBytes(132, 108, 78);
const Color kMiddleFill = Color::FromBytes(176, 150, 112);
const Color kUpperStep = Color::FromBytes(150, 128, 96);
const Color kLowerStep = Color::FromBytes(118, 100, 78);
const Color kColumnFill = Color::FromBytes(222, 202, 162);
const Color kColumnEdge = Color::FromBytes(150, 128, 96);
const Color kLintelFill = Color::FromBytes(208, 186, 146);
const Color kFoundationTop = Color::FromBytes(96, 80, 64);
const Color kFoundationBottom = Color::FromBytes(40, 32, 30);
// The day sky and the dusk sky, from the bottom of the map (0) to its top (1); the screen shows
// about 0.15 to 0.5 of it.
const std::vector<eng::render::GradientColorKey> kDaySky = {{Color::FromBytes(226, 196, 146), 0.f},
                                                            {Color::FromBytes(236, 222, 190), 0.2f},
                                                            {Color::FromBytes(128, 176, 220), 0.42f},
                                                            {Color::FromBytes(58, 98, 168), 1.f}};
const std::vector<eng::render::GradientColorKey> kDuskSky = {{Color::FromBytes(255, 144, 64), 0.f},
                                                             {Color::FromBytes(252, 164, 92), 0.2f},
                                                             {Color::FromBytes(214, 102, 112), 0.31f},
                                                             {Color::FromBytes(104, 60, 118), 0.45f},
                                                             {Color::FromBytes(32, 24, 66), 1.f}};
const eng::render::GradientAlphaKey kOpaqueSky[] = {{1.f, 0.f}};
constexpr int kSkyPoints = 40;
// A far colonnade in the haze (middle x of each column, width, height), its lintel over the
// first four, and a broken pair.
constexpr float kFarRuins[][3] = {{-16.f, 1.1f, 7.f}, {-12.5f, 1.1f, 7.f}, {-9.f, 1.1f, 7.f}, {-5.5f, 1.1f, 7.f},
                                  {-2.f, 1.1f, 4.5f}, {6.f, 1.2f, 5.5f},   {9.5f, 1.2f, 8.f}};
constexpr float kFarLintel[][3] = {{-16.f, -5.5f, 7.f}};
const Color kFarRuin = Color(0.62f, 0.52f, 0.48f, 0.22f);
constexpr int kFarOrder = MapKit::SkyOrder + 5;
constexpr int kFoundationOrder = MapKit::TerrainOrder - 1;

MapValues ruinsValues() {
    MapValues v;
    v.gravity = {0.f, -9.81f};
    v.itemMin = {-20.f, 3.f};
    v.itemMax = {20.f, 18.f};
    v.killMin = {-46.f, -22.f};
    v.killMax = {46.f, 70.f};
    v.ceilingY = 36.f;
    v.ceilingPull = 10.f;
    return v;
}

// A terrain piece whose outline is given in map terms, placed at `centre`.
void piece(MapKit& kit, const std::string& name, Vec2 centre, std::vector<Vec2> outline, const Color& fill,
           const Color& edge) {
    for (Vec2& p : outline) p -= centre;
    kit.terrain(name, centre, std::move(outline), fill, edge, 0.12f);
}

void floors(MapKit& kit) {
    for (float side : {-1.f, 1.f}) {
        // From the broken outer end to the inner end, which has cracked off above the middle slab.
        const float inner = side * (kMiddleHalf - 0.2f);
        std::vector<Vec2> outline{{side * kFloorEnd, 0.f},
                                  {inner, 0.f},
                                  {inner - side * 0.4f, -0.4f},
                                  {inner - side * 0.1f, -1.1f},
                                  {inner - side * 0.5f, -1.7f},
                                  {inner, -kFloorDepth},
                                  {side * (kFloorEnd - 0.8f), -kFloorDepth},
                                  {side * (kFloorEnd - 0.2f), -1.5f},
                                  {side * (kFloorEnd + 0.4f), -0.8f}};
        piece(kit, side < 0.f ? "floorLeft" : "floorRight", {side * kFloorEnd * 0.5f, -kFloorDepth * 0.5f}, outline,
              kFloorFill, kFloorEdge);
    }
    // It has sunk onto the steps below.
    piece(kit, "floorMiddle", {0.f, -(kMiddleSink + kFloorDepth) * 0.5f},
          {{-kMiddleHalf, -kMiddleSink}, {kMiddleHalf, -kMiddleSink}, {kMiddleHalf - 0.2f, -kFloorDepth},
           {-kMiddleHalf + 0.3f, -kFloorDepth}},
          kMiddleFill, kFloorEdge);
    kit.ground("upperStep", {0.f, -kFloorDepth - kStepHeight * 0.5f}, {2.f * kUpperStepHalf, kStepHeight}, kUpperStep);
    kit.ground("lowerStep", {0.f, -kFloorDepth - kStepHeight * 1.5f}, {2.f * kLowerStepHalf, kStepHeight}, kLowerStep);
}

void colonnades(MapKit& kit) {
    for (const Column& c : kColumns) {
        const float b = kBaseWidth * 0.5f, s = kShaftWidth * 0.5f, k = kCapitalWidth * 0.5f;
        std::vector<Vec2> outline{{c.x - b, 0.f}, {c.x + b, 0.f}, {c.x + b, kBaseHeight}, {c.x + s, kBaseHeight}};
        if (c.height >= kColumns[0].height) {
            const float top = kBaseHeight + c.height;
            outline.insert(outline.end(), {{c.x + s * 0.9f, top}, {c.x + k, top}, {c.x + k, top + kCapitalHeight},
                                           {c.x - k, top + kCapitalHeight}, {c.x - k, top}, {c.x - s * 0.9f, top}});
        } else {
            // Broken off: a jagged top.
            const float top = kBaseHeight + c.height;
            outline.insert(outline.end(), {{c.x + s * 0.95f, top - 0.3f}, {c.x + s * 0.3f, top + 0.2f},
                                           {c.x - s * 0.2f, top - 0.4f}, {c.x - s * 0.95f, top}});
        }
        outline.push_back({c.x - s, kBaseHeight});
        outline.push_back({c.x - b, kBaseHeight});
        piece(kit, "column", {c.x, (kBaseHeight + c.height) * 0.5f}, outline, kColumnFill, kColumnEdge);
    }
    for (const auto& l : kLintels) {
        const float lo = l[0], hi = l[1], y = l[2];
        std::vector<Vec2> outline{{lo, y}, {hi, y}, {hi, y + kLintelHeight}, {lo, y + kLintelHeight}};
        // The right lintel broke at its inner end.
        if (lo > 0.f) outline = {{lo + 0.3f, y}, {hi, y}, {hi, y + kLintelHeight}, {lo, y + kLintelHeight}, {lo + 0.4f, y + 0.6f}};
        piece(kit, "lintel", {(lo + hi) * 0.5f, y + kLintelHeight * 0.5f}, outline, kLintelFill, kColumnEdge);
    }
    // A stump of a column and a drum that fell from another.
    const float s = kShaftWidth * 0.5f;
    piece(kit, "stump", {kStumpX, kStumpHeight * 0.5f},
          {{kStumpX - s, 0.f}, {kStumpX + s, 0.f}, {kStumpX + s, kStumpHeight - 0.5f}, {kStumpX + s * 0.2f, kStumpHeight},
           {kStumpX - s * 0.5f, kStumpHeight - 0.3f}, {kStumpX - s, kStumpHeight - 0.1f}},
          kColumnFill, kColumnEdge);
    const float d = kDrumLength * 0.5f, h = kDrumHeight;
    piece(kit, "drum", {kDrumX, h * 0.5f},
          {{kDrumX - d + 0.2f, 0.f}, {kDrumX + d - 0.2f, 0.f}, {kDrumX + d, h * 0.3f}, {kDrumX + d, h * 0.7f},
           {kDrumX + d - 0.2f, h}, {kDrumX - d + 0.2f, h}, {kDrumX - d, h * 0.7f}, {kDrumX - d, h * 0.3f}},
          kColumnFill, kColumnEdge);
}

void endWalls(MapKit& kit) {
    constexpr int n = static_cast<int>(std::size(kEndWallTop));
    for (float side : {-1.f, 1.f}) {
        std::vector<Vec2> outline{{side * kEndWallInner, -kFloorDepth}};
        for (int i = 0; i < n; ++i)
            outline.push_back({side * (kEndWallInner + (kEndWallOuter - kEndWallInner) * static_cast<float>(i) /
                                                          static_cast<float>(n - 1)),
                               kEndWallTop[i]});
        outline.push_back({side * kEndWallOuter, -kFloorDepth});
        piece(kit, side < 0.f ? "endWallLeft" : "endWallRight",
              {side * (kEndWallInner + kEndWallOuter) * 0.5f, (kEndWallTop[0] - kFloorDepth) * 0.5f}, outline,
              kColumnFill, kColumnEdge);
    }
}

void grass(eng::Transform& root) {
    auto clump = [&root](float x, float y) {
        for (int i = 0; i < kTuftsPerClump; ++i)
            AmbientLife::grassTuft(root, {x + kTuftGap * (static_cast<float>(i) - 1.f), y},
                                   kTuftHeight * (0.8f + 0.2f * static_cast<float>(i % 2)));
    };
    for (float x : kFloorGrass) clump(x, 0.f);
    for (float x : kLintelGrass) clump(x, kLintels[0][2] + kLintelHeight);
}

// The sky: one wide line from the bottom of the map to its top, whose colours the ruins' code
// may turn to dusk when the map starts.
void sky(eng::Transform& root, const MapValues& values) {
    eng::GameObject* go = eng::GameObject::Create("background", &root);
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    // Its colours are taken at its points: enough of them for every key of the gradients.
    std::vector<Vec2> points;
    for (int i = 0; i <= kSkyPoints; ++i)
        points.push_back({0.f, values.killMin.y + (values.killMax.y - values.killMin.y) * static_cast<float>(i) /
                                                       static_cast<float>(kSkyPoints)});
    line->SetPositions(std::move(points));
    line->setWidth(values.killMax.x - values.killMin.x, values.killMax.x - values.killMin.x);
    line->setSortingOrder(kBackgroundOrder);
    line->setColorGradient(Gradient(kDaySky, kOpaqueSky));
    auto* code = go->AddComponent<world::RuinMapCode>();
    code->bg = line;
    code->bgType = Gradient(kDuskSky, kOpaqueSky);
}

// What lies beyond and beneath: the hill the temple stands on, and far columns in the haze.
void backdrop(MapKit& kit, const MapValues& values) {
    const float foot = -kFloorDepth - 2.f * kStepHeight;
    kit.band("foundation", {-kLowerStepHalf + 1.f, values.killMin.y}, {kLowerStepHalf - 1.f, foot}, kFoundationTop,
             kFoundationBottom, kFoundationOrder);
    for (const auto& r : kFarRuins)
        kit.band("farColumn", {r[0] - r[1] * 0.5f, foot}, {r[0] + r[1] * 0.5f, r[2]}, kFarRuin, kFarRuin, kFarOrder);
    for (const auto& l : kFarLintel)
        kit.band("farLintel", {l[0] - 1.f, l[2]}, {l[1] + 1.f, l[2] + 0.9f}, kFarRuin, kFarRuin, kFarOrder);
}

}  // namespace

eng::GameObject* buildRuinsMap() {
    const MapValues values = ruinsValues();
    MapKit kit("ruinsMap", values);
    eng::Transform& root = kit.root()->transform();
    sky(root, values);
    backdrop(kit, values);
    floors(kit);
    colonnades(kit);
    endWalls(kit);
    for (float side : {-1.f, 1.f})
        buildBrickWall(root, side < 0.f ? "wallLeft" : "wallRight", {side * kWallX, 0.f}, kWallColumns, kWallRows,
                       kWallStone, WallLook::Stone);
    for (const auto& l : kLedges) AppearingLedge::build(root, l[0], l[1], l[2]);
    for (const auto& s : kSlabs) RuinsMechanisms::swingingSlab(root, {s[0], kSlabY}, {s[1], 0.f}, s[2], kSlabWidth);
    int look = 0;
    for (const auto& s : kStones) RuinsMechanisms::fallingStone(root, {s[0], kStoneY}, {s[1], s[2]}, s[3], s[4], look++);
    grass(root);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
