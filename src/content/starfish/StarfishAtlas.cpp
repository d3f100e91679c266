#include "content/starfish/StarfishAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/ContentAddresses.h"
#include "content/atlas/AtlasPictures.h"
#include "content/atlas/AtlasShapes.h"
#include "content/atlas/MetalPart.h"

namespace content {

namespace {

using characters::parts::AtlasDefinition;
using characters::parts::GradientMode;
using characters::parts::PartDefinition;
using characters::parts::PartId;
using eng::Color;
using eng::Vec2;

constexpr float kPi = 3.14159265f;

// Soft skin, lit from the middle; the colour sets tint it. Bumps a shade lighter.
constexpr Color kLight{1.f, 1.f, 1.f, 1.f};
constexpr Color kDark{0.76f, 0.76f, 0.76f, 1.f};
constexpr Color kShade{0.68f, 0.68f, 0.68f, 1.f};
constexpr Color kBump{0.93f, 0.93f, 0.93f, 1.f};
constexpr Color kBumpRim{0.62f, 0.62f, 0.62f, 1.f};
constexpr int kPixelsPerUnit = 100;

PartDefinition skin(PartId id, AtlasShapes::Points vertices, GradientMode mode, Vec2 direction) {
    PartDefinition def;
    def.partId = id;
    def.vertices = std::move(vertices);
    def.outlineThickness = 5;
    def.shadeWidth = 5;
    def.shadeColor = kShade;
    def.pixelsPerUnit = kPixelsPerUnit;
    def.useLinearGradient = true;
    def.gradientMode = mode;
    def.gradientLightColor = kLight;
    def.gradientDarkColor = kDark;
    def.gradientDirection = direction;
    return def;
}

// A bump of the skin: a darker ring with a light dot in it.
void bump(PartDefinition& def, Vec2 at, float radius) {
    def.subShapes.push_back(AtlasParts::subShape("bumpRim", kBumpRim, AtlasShapes::circle(at, radius, 12)));
    def.subShapes.push_back(AtlasParts::subShape("bump", kBump, AtlasShapes::circle(at, radius * 0.62f, 10)));
}

// The middle, 184 across: a round body swelling a little toward each of the five arms (one
// straight up), ringed by bumps.
PartDefinition centre() {
    const Vec2 c{92.f, 92.f};
    AtlasShapes::Points pts;
    constexpr int kCount = 60;
    for (int k = 0; k < kCount; ++k) {
        const float a = 2.f * kPi * static_cast<float>(k) / kCount;
        const float r = 86.f + 6.f * std::cos(5.f * (a - kPi / 2.f));
        pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    PartDefinition def = skin(PartId::Starfish_Center, pts, GradientMode::DarkLightDark, {1.f, 1.f});
    for (int k = 0; k < 5; ++k) {
        const float a = kPi / 2.f + 2.f * kPi * static_cast<float>(k) / 5.f;
        bump(def, c + Vec2{std::cos(a), std::sin(a)} * 64.f, 8.f);
        const float b = a + kPi / 5.f;
        bump(def, c + Vec2{std::cos(b), std::sin(b)} * 70.f, 6.f);
    }
    return def;
}

// A tapering arm piece of `length`, `top` wide where it meets the piece before it (the top, its
// up axis pointing back toward the middle) and `bottom` wide at its far end; the last one ends
// in a rounded point. A row of bumps runs down its middle.
PartDefinition armPiece(PartId id, float length, float top, float bottom, bool point, int bumps) {
    const float w = top;
    const float inset = (top - bottom) * 0.5f;
    AtlasShapes::Points pts;
    if (point) {
        // Down to a rounded point at the bottom.
        pts.push_back({0.f, length});
        for (const Vec2& p : AtlasShapes::arc({w * 0.5f, length * 0.32f}, {w * 0.5f, length * 0.32f}, 11, 180.f, 360.f))
            pts.push_back(p);
        pts.push_back({w, length});
    } else {
        pts = {{inset, 0.f}, {w - inset, 0.f}, {w, length}, {0.f, length}};
    }
    PartDefinition def = skin(id, pts, GradientMode::DarkLightDark, {1.f, 0.f});
    // The joint ends carry no outline, so the arm reads as one.
    if (point) {
        def.hiddenEdges.push_back(characters::parts::Edge{static_cast<int>(pts.size()) - 1, 0});
    } else {
        def.hiddenEdges.push_back(characters::parts::Edge{0, 1});
        def.hiddenEdges.push_back(characters::parts::Edge{2, 3});
    }
    for (int k = 0; k < bumps; ++k) {
        const float y = length * (0.3f + 0.45f * static_cast<float>(k) / std::max(bumps - 1, 1));
        bump(def, {w * 0.5f, y}, std::min(top, bottom) * 0.14f);
    }
    return def;
}

// The eye: a white ball, and the pupil that the colour set tints.
PartDefinition eyeWhole() {
    PartDefinition def = skin(PartId::Starfish_Eye_Whole, AtlasShapes::circle({34.f, 34.f}, 34.f, 28), GradientMode::LightToDark,
                              {0.f, -1.f});
    def.outlineThickness = 4;
    def.shadeWidth = 3;
    def.gradientDarkColor = {0.86f, 0.86f, 0.86f, 1.f};
    return def;
}

PartDefinition eyePupil() {
    PartDefinition def = skin(PartId::Starfish_Eye_Pupil, AtlasShapes::circle({17.f, 17.f}, 17.f, 20), GradientMode::LightToDark,
                              {0.f, -1.f});
    def.outlineThickness = 4;
    def.shadeWidth = 2;
    def.gradientDarkColor = {0.55f, 0.55f, 0.55f, 1.f};
    return def;
}

}  // namespace

std::shared_ptr<const AtlasDefinition> starfishAtlas() {
    auto atlas = std::make_shared<AtlasDefinition>();
    atlas->address = ContentAddresses::kStarfishAtlas;
    atlas->outlineColor = Color{0.12f, 0.07f, 0.1f, 1.f};
    atlas->filterMode = eng::render::FilterMode::Bilinear;
    atlas->parts = {centre(),
                    armPiece(PartId::Starfish_Arm, 80.f, 64.f, 52.f, false, 2),
                    armPiece(PartId::Starfish_ArmMid, 74.f, 52.f, 42.f, false, 2),
                    armPiece(PartId::Starfish_Hand, 78.f, 42.f, 0.f, true, 1),
                    eyeWhole(),
                    eyePupil()};
    return atlas;
}

void registerStarfishAtlas(eng::Engine& engine) { AtlasPictures::registerAt(engine, ContentAddresses::kStarfishAtlas, &starfishAtlas); }

}  // namespace content
