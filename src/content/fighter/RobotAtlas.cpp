#include "content/fighter/RobotAtlas.h"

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
using characters::parts::SubShapeDefinition;
using eng::Color;
using eng::Vec2;

// Light metal lit from above; the colour sets tint it.
constexpr AtlasParts::MetalFinish Finish{100, 4, 4, {1.f, 1.f, 1.f, 1.f}, {0.72f, 0.72f, 0.72f, 1.f}, {0.62f, 0.62f, 0.62f, 1.f}};
constexpr Color Bolt{0.4f, 0.4f, 0.42f, 1.f};
constexpr Color Panel{0.82f, 0.82f, 0.82f, 1.f};
constexpr Color Glass{0.55f, 0.6f, 0.65f, 1.f};

PartDefinition metal(PartId id, AtlasShapes::Points vertices) {
    return AtlasParts::metalPart(id, std::move(vertices), Finish);
}

SubShapeDefinition sub(const char* name, Color colour, AtlasShapes::Points vertices) {
    return AtlasParts::subShape(name, colour, std::move(vertices));
}

SubShapeDefinition bolt(Vec2 at, float radius = 3.f) { return sub("bolt", Bolt, AtlasShapes::circle(at, radius, 10)); }

// The head, 60 x 60: a rounded helmet with a brow line, ear bolts and a mouth grille.
PartDefinition head() {
    PartDefinition def = metal(PartId::Rob_Head, AtlasShapes::roundedBox({0.f, 0.f}, {60.f, 60.f}, 16.f, 5));
    def.subShapes.push_back(sub("brow", Panel, AtlasShapes::roundedBox({10.f, 40.f}, {40.f, 5.f}, 2.f)));
    for (int i = 0; i < 3; ++i)
        def.subShapes.push_back(sub("grille", Bolt, AtlasShapes::roundedBox({20.f + i * 8.f, 10.f}, {4.f, 12.f}, 2.f)));
    def.subShapes.push_back(bolt({8.f, 30.f}));
    def.subShapes.push_back(bolt({52.f, 30.f}));
    return def;
}

// The visor, 25 x 15: a glass band with a highlight.
PartDefinition mask() {
    PartDefinition def = metal(PartId::Rob_Mask, AtlasShapes::roundedBox({0.f, 0.f}, {25.f, 15.f}, 6.f, 4));
    def.outlineThickness = 3;
    def.shadeWidth = 2;
    def.useLinearGradient = false;
    def.subShapes.push_back(sub("shine", Finish.light, {{7.f, 9.f}, {15.f, 9.f}, {13.f, 11.f}, {7.f, 11.f}}));
    return def;
}

// The chest, 80 x 70: wider at the shoulders, with a chest plate and vents.
PartDefinition chest() {
    PartDefinition def = metal(PartId::Rob_Body, {{8.f, 0.f}, {72.f, 0.f}, {78.f, 22.f}, {80.f, 58.f}, {72.f, 70.f},
                                                  {8.f, 70.f}, {0.f, 58.f}, {2.f, 22.f}});
    def.subShapes.push_back(sub("plate", Panel, AtlasShapes::roundedBox({16.f, 28.f}, {48.f, 30.f}, 8.f)));
    for (int i = 0; i < 3; ++i)
        def.subShapes.push_back(sub("vent", Bolt, AtlasShapes::roundedBox({24.f, 8.f + i * 6.f}, {32.f, 3.f}, 1.f)));
    def.subShapes.push_back(bolt({10.f, 62.f}));
    def.subShapes.push_back(bolt({70.f, 62.f}));
    return def;
}

// The pelvis, 70 x 45: a belt on top, narrowing to the hips (the waist above wears it too).
PartDefinition pelvis() {
    PartDefinition def = metal(PartId::Rob_Bassin, {{18.f, 0.f}, {52.f, 0.f}, {64.f, 10.f}, {70.f, 34.f}, {70.f, 45.f},
                                                    {0.f, 45.f}, {0.f, 34.f}, {6.f, 10.f}});
    def.subShapes.push_back(sub("belt", Panel, {{4.f, 32.f}, {66.f, 32.f}, {66.f, 38.f}, {4.f, 38.f}}));
    def.subShapes.push_back(sub("buckle", Bolt, AtlasShapes::roundedBox({29.f, 30.f}, {12.f, 10.f}, 3.f)));
    return def;
}

// The thigh, 30 x 80, with a knee cap at the bottom.
PartDefinition thigh() {
    PartDefinition def = metal(PartId::Rob_Leg, AtlasShapes::roundedBox({0.f, 0.f}, {30.f, 80.f}, 12.f, 4));
    def.gradientMode = GradientMode::DarkLightDark;
    def.gradientDirection = {1.f, 0.f};
    def.subShapes.push_back(sub("knee", Panel, AtlasShapes::circle({15.f, 12.f}, 8.f, 14)));
    def.subShapes.push_back(bolt({15.f, 12.f}, 2.5f));
    return def;
}

// The shin with its boot, 50 x 80: the shin over the middle of the thigh, the boot's toe forward.
PartDefinition shin() {
    PartDefinition def = metal(PartId::Rob_Foot, {{0.f, 4.f}, {4.f, 0.f}, {44.f, 0.f}, {50.f, 6.f}, {50.f, 14.f},
                                                  {40.f, 22.f}, {35.f, 24.f}, {35.f, 76.f}, {31.f, 80.f}, {9.f, 80.f},
                                                  {5.f, 76.f}, {5.f, 22.f}, {0.f, 18.f}});
    def.subShapes.push_back(sub("sole", Bolt, {{4.f, 2.f}, {44.f, 2.f}, {48.f, 6.f}, {2.f, 6.f}}));
    def.subShapes.push_back(sub("shinPlate", Panel, AtlasShapes::roundedBox({11.f, 34.f}, {18.f, 34.f}, 5.f)));
    return def;
}

// The upper arm, 25 x 65, with a round shoulder at the top.
PartDefinition upperArm() {
    PartDefinition def = metal(PartId::Rob_Arm, AtlasShapes::roundedBox({0.f, 0.f}, {25.f, 65.f}, 11.f, 4));
    def.gradientMode = GradientMode::DarkLightDark;
    def.gradientDirection = {1.f, 0.f};
    def.subShapes.push_back(sub("shoulder", Panel, AtlasShapes::circle({12.5f, 52.f}, 8.f, 14)));
    def.subShapes.push_back(bolt({12.5f, 52.f}, 2.5f));
    return def;
}

// The forearm with its fist at the bottom, 22 x 60.
PartDefinition forearm() {
    PartDefinition def = metal(PartId::Rob_Hand, {{2.f, 4.f}, {6.f, 0.f}, {16.f, 0.f}, {20.f, 4.f}, {22.f, 18.f},
                                                  {18.f, 22.f}, {18.f, 56.f}, {14.f, 60.f}, {8.f, 60.f}, {4.f, 56.f},
                                                  {4.f, 22.f}, {0.f, 18.f}});
    def.subShapes.push_back(sub("knuckles", Panel, {{4.f, 12.f}, {18.f, 12.f}, {18.f, 16.f}, {4.f, 16.f}}));
    def.subShapes.push_back(sub("cuff", Glass, {{5.f, 24.f}, {17.f, 24.f}, {17.f, 28.f}, {5.f, 28.f}}));
    return def;
}

}  // namespace

std::shared_ptr<const AtlasDefinition> robotAtlas() {
    static const std::shared_ptr<const AtlasDefinition> atlas = [] {
        auto a = std::make_shared<AtlasDefinition>();
        a->address = ContentAddresses::kRobotAtlas;
        a->outlineColor = Color{0.08f, 0.08f, 0.1f, 1.f};
        a->filterMode = eng::render::FilterMode::Bilinear;
        a->parts = {head(), chest(), pelvis(), thigh(), shin(), upperArm(), forearm(), mask()};
        return a;
    }();
    return atlas;
}

void registerRobotAtlas(eng::Engine& engine) { AtlasPictures::registerAt(engine, ContentAddresses::kRobotAtlas, &robotAtlas); }

}  // namespace content
