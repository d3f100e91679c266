#include "content/tank/TankAtlas.h"

#include "content/ContentAddresses.h"
#include "content/atlas/AtlasShapes.h"
#include "content/atlas/MetalPart.h"
#include "engine/assets/AssetModule.h"
#include "engine/core/Engine.h"

namespace content {

namespace {

using characters::parts::AtlasDefinition;
using characters::parts::Edge;
using characters::parts::GradientMode;
using characters::parts::PartDefinition;
using characters::parts::PartId;
using characters::parts::SubShapeDefinition;
using eng::Color;
using eng::Vec2;

// Light metal, lit from above; the colour sets tint it.
constexpr AtlasParts::MetalFinish Finish{100, 6, 7, {1.f, 1.f, 1.f, 1.f}, {0.74f, 0.74f, 0.74f, 1.f}, {0.66f, 0.66f, 0.66f, 1.f}};
constexpr Color Bolt{0.42f, 0.42f, 0.42f, 1.f};
constexpr Color Panel{0.84f, 0.84f, 0.84f, 1.f};

PartDefinition metal(PartId id, AtlasShapes::Points vertices) {
    return AtlasParts::metalPart(id, std::move(vertices), Finish);
}

SubShapeDefinition sub(const char* name, Color colour, AtlasShapes::Points vertices) {
    return AtlasParts::subShape(name, colour, std::move(vertices));
}

// The hull: a long box with a sloped nose and tail, a panel line and a row of bolts.
PartDefinition hull() {
    PartDefinition def = metal(PartId::Tank_Body, {{26.f, 0.f}, {386.f, 0.f}, {412.f, 40.f}, {398.f, 92.f},
                                                   {14.f, 92.f}, {0.f, 40.f}});
    def.subShapes.push_back(sub("panel", Panel, {{40.f, 46.f}, {372.f, 46.f}, {372.f, 54.f}, {40.f, 54.f}}));
    for (int i = 0; i < 7; ++i)
        def.subShapes.push_back(sub("bolt", Bolt, AtlasShapes::circle({56.f + i * 50.f, 24.f}, 7.f, 12)));
    return def;
}

// The dome of the turret, its flat bottom sitting on the ring (no outline there), with a hatch.
PartDefinition dome() {
    AtlasShapes::Points pts = AtlasShapes::arc({104.f, 0.f}, {104.f, 92.f}, 21, 0.f, 180.f);
    PartDefinition def = metal(PartId::Tank_Head, pts);
    // The closing edge runs from the last point (the left end) back to the first (the right end).
    def.hiddenEdges.push_back(Edge{static_cast<int>(pts.size()) - 1, 0});
    def.subShapes.push_back(sub("hatch", Panel, AtlasShapes::roundedBox({120.f, 60.f}, {46.f, 14.f}, 6.f)));
    def.subShapes.push_back(sub("port", Bolt, AtlasShapes::roundedBox({38.f, 34.f}, {40.f, 14.f}, 7.f)));
    return def;
}

// The barrel, from the dome (no outline where it enters it) to the muzzle brake.
PartDefinition barrel() {
    PartDefinition def = metal(PartId::Tank_Turret, {{0.f, 8.f}, {178.f, 8.f}, {178.f, 0.f}, {224.f, 0.f},
                                                     {224.f, 40.f}, {178.f, 40.f}, {178.f, 32.f}, {0.f, 32.f}});
    def.hiddenEdges.push_back(Edge{7, 0});
    def.gradientMode = GradientMode::DarkLightDark;
    return def;
}

// The ring between the hull and the dome.
PartDefinition ring() {
    PartDefinition def = metal(PartId::Tank_Neck, AtlasShapes::roundedBox({0.f, 0.f}, {248.f, 32.f}, 16.f, 6));
    def.useLinearGradient = false;
    def.fillColor = Panel;
    return def;
}

// A road wheel: a rim, a dark hub and a light cap with its bolts.
PartDefinition wheel() {
    const Vec2 c{36.f, 36.f};
    PartDefinition def = metal(PartId::Tank_Wheels, AtlasShapes::circle(c, 36.f, 28));
    def.gradientMode = GradientMode::LightDarkLight;
    def.gradientDirection = {1.f, 1.f};
    def.subShapes.push_back(sub("hub", Bolt, AtlasShapes::circle(c, 19.f, 20)));
    def.subShapes.push_back(sub("cap", Panel, AtlasShapes::circle(c, 12.f, 16)));
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = AtlasShapes::arc(c, {7.f, 7.f}, 4, 45.f, 405.f)[static_cast<size_t>(i)];
        def.subShapes.push_back(sub("bolt", Bolt, AtlasShapes::circle(at, 2.5f, 8)));
    }
    return def;
}

// The barrel standing on end, its muzzle down, as the fighter's turret carries it: the turret
// aims its down axis. The same outline turned a quarter round (x across, y along the barrel).
PartDefinition standingBarrel() {
    PartDefinition def = barrel();
    for (Vec2& v : def.vertices) v = {v.y, 224.f - v.x};
    def.gradientDirection = {1.f, 0.f};
    return def;
}

}  // namespace

std::shared_ptr<const AtlasDefinition> tankCannonAtlas() {
    static const std::shared_ptr<const AtlasDefinition> atlas = [] {
        auto a = std::make_shared<AtlasDefinition>();
        a->address = kTankCannonAtlas;
        a->outlineColor = Color{0.08f, 0.08f, 0.1f, 1.f};
        a->filterMode = eng::render::FilterMode::Bilinear;
        a->parts = {standingBarrel()};
        return a;
    }();
    return atlas;
}

std::shared_ptr<const AtlasDefinition> tankAtlas() {
    auto atlas = std::make_shared<AtlasDefinition>();
    atlas->address = ContentAddresses::kTankAtlas;
    atlas->outlineColor = Color{0.08f, 0.08f, 0.1f, 1.f};
    atlas->filterMode = eng::render::FilterMode::Bilinear;
    atlas->parts = {hull(), dome(), barrel(), ring(), wheel()};
    return atlas;
}

void registerTankAtlas(eng::Engine& engine) {
    eng::assets::install(engine).registry().registerAsset<AtlasDefinition>(
        ContentAddresses::kTankAtlas, [] { return std::const_pointer_cast<AtlasDefinition>(tankAtlas()); });
    eng::assets::install(engine).registry().registerAsset<AtlasDefinition>(
        kTankCannonAtlas, [] { return std::const_pointer_cast<AtlasDefinition>(tankCannonAtlas()); });
}

}  // namespace content
