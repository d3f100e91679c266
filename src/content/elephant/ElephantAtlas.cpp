/*
 * Builds the elephant's body parts as polygon definitions and gathers them in one shared atlas.
 * Sizes come from the header in world units and are turned into pixels here, with each part's
 * outline starting at its lower left corner. Hide parts go through hide(), which sets the outline
 * and shading, and then get their details as sub-shapes; the eye and tusk are filled with a flat
 * colour instead. atlas() builds the definition on its first call, and the picture, redraw and
 * registration functions all go through it.
 */
#include "content/elephant/ElephantAtlas.h"

#include "content/ContentAddresses.h"
#include "content/atlas/AtlasPictures.h"
#include "content/atlas/AtlasShapes.h"
#include "content/atlas/MetalPart.h"

namespace content::ElephantAtlas {

namespace {

using characters::parts::AtlasDefinition;
using characters::parts::GradientMode;
using characters::parts::PartDefinition;
using characters::parts::PartId;
using characters::parts::SubShapeDefinition;
using eng::Color;
using eng::Vec2;

// Keep this a whole number: the definitions store it cast to int while px() uses the float, so a
// fraction would make the two scales differ.
constexpr float kPixelsPerUnit = 100.f;
// A pale hide shaded darker toward its edges across the piece.
const Color kHideLight{1.f, 1.f, 1.f, 1.f};
const Color kHideDark{0.74f, 0.74f, 0.76f, 1.f};
const Color kWrinkle{0.68f, 0.68f, 0.7f, 1.f};
const Color kEar{0.84f, 0.84f, 0.86f, 1.f};
const Color kNail{0.95f, 0.93f, 0.86f, 1.f};
const Color kIvory{1.f, 0.97f, 0.88f, 1.f};
const Color kPupil{0.08f, 0.06f, 0.06f, 1.f};

Vec2 px(Vec2 units) { return units * kPixelsPerUnit; }

// The gradient runs along `across`, by default the piece's width, with its light band in the
// middle and the dark colour at both ends.
PartDefinition hide(PartId id, AtlasShapes::Points vertices, Vec2 across = {1.f, 0.f}) {
    PartDefinition def;
    def.partId = id;
    def.vertices = std::move(vertices);
    def.outlineThickness = 4;
    def.shadeWidth = 4;
    def.shadeColor = Color{0.66f, 0.66f, 0.68f, 1.f};
    def.pixelsPerUnit = static_cast<int>(kPixelsPerUnit);
    def.useLinearGradient = true;
    def.gradientMode = GradientMode::DarkLightDark;
    def.gradientLightColor = kHideLight;
    def.gradientDarkColor = kHideDark;
    def.gradientDirection = across;
    return def;
}

SubShapeDefinition sub(const char* name, Color colour, AtlasShapes::Points vertices) {
    return AtlasParts::subShape(name, colour, std::move(vertices));
}

// The size is in world units but the radius is already in pixels: the head is a box of 170 by 150
// with corners of 55.
AtlasShapes::Points box(Vec2 size, float radius) { return AtlasShapes::roundedBox({0.f, 0.f}, px(size), radius, 5); }

// Wrinkle bands across a limb or trunk piece, `count` of them evenly down its length.
void wrinkles(PartDefinition& def, Vec2 size, int count) {
    const Vec2 s = px(size);
    for (int i = 1; i <= count; ++i) {
        // Dividing by count + 1 keeps the bands off both ends: two on the 80 pixel trunk piece
        // start at about 26.7 and 53.3.
        const float y = s.y * static_cast<float>(i) / static_cast<float>(count + 1);
        def.subShapes.push_back(sub("wrinkle", kWrinkle, {{s.x * 0.2f, y}, {s.x * 0.8f, y}, {s.x * 0.8f, y + 3.f}, {s.x * 0.2f, y + 3.f}}));
    }
}

PartDefinition head() {
    // The ear lies at the back of the head, across its middle.
    PartDefinition def = hide(PartId::Eleph_Head, box(Head, 55.f));
    // On the 170 by 150 head the ear is centred at (85, 54), below the middle at 75, because the
    // piece's up axis points forward and low y is the back.
    const Vec2 s = px(Head);
    def.subShapes.push_back(sub("ear", kEar, AtlasShapes::arc({s.x * 0.5f, s.y * 0.36f}, {s.x * 0.34f, s.y * 0.26f}, 18)));
    return def;
}

PartDefinition body() {
    PartDefinition def = hide(PartId::Eleph_Body, box(Body, 70.f));
    const Vec2 s = px(Body);
    for (int i = 0; i < 3; ++i) {
        // The folds start at 25, 47 and 69 percent of the height, which is 47.5, 89.3 and 131.1
        // pixels on the 190 pixel belly.
        const float y = s.y * (0.25f + 0.22f * static_cast<float>(i));
        def.subShapes.push_back(sub("fold", kWrinkle, {{s.x * 0.42f, y}, {s.x * 0.58f, y}, {s.x * 0.58f, y + 4.f}, {s.x * 0.42f, y + 4.f}}));
    }
    return def;
}

PartDefinition bassin() { return hide(PartId::Eleph_Bassin, box(Bassin, 62.f)); }

PartDefinition limb(PartId id, Vec2 size, int folds) {
    // A radius of 45 percent of the width nearly rounds the ends into half circles, 27 pixels on
    // the 60 pixel thigh, and stays under half so that opposite corners don't meet.
    PartDefinition def = hide(id, box(size, px(size).x * 0.45f));
    wrinkles(def, size, folds);
    return def;
}

PartDefinition foot() {
    PartDefinition def = hide(PartId::Eleph_Foot, box(Foot, 12.f));
    const Vec2 s = px(Foot);
    // The nails are upper half ellipses standing 6 pixels above the sole, centred at 17.5, 35 and
    // 52.5 across the 70 pixel foot.
    for (int i = 0; i < 3; ++i)
        def.subShapes.push_back(sub("nail", kNail, AtlasShapes::arc({s.x * (0.25f + 0.25f * static_cast<float>(i)), 6.f}, {7.f, 5.f}, 8, 0.f, 180.f)));
    return def;
}

PartDefinition tail() {
    PartDefinition def = hide(PartId::Eleph_Tail, box(Tail, 8.f));
    const Vec2 s = px(Tail);
    // The radii equal the centre's coordinates, so the tuft spans the tail's full width and just
    // touches its lower end.
    def.subShapes.push_back(sub("tuft", kWrinkle, AtlasShapes::arc({s.x * 0.5f, 8.f}, {s.x * 0.5f, 8.f}, 10)));
    return def;
}

PartDefinition trunkTip() {
    // limb() has already added the wrinkle, so the nostril comes after it in the list of
    // sub-shapes.
    PartDefinition def = limb(PartId::Eleph_Trunk_Tip, TrunkTip, 1);
    const Vec2 s = px(TrunkTip);
    def.subShapes.push_back(sub("nostril", kPupil, AtlasShapes::arc({s.x * 0.5f, 9.f}, {8.f, 4.f}, 10)));
    return def;
}

PartDefinition visor() {
    PartDefinition def;
    def.partId = PartId::Eleph_Visor;
    // Half the size serves as both centre and radii, so the ellipse exactly fills the 22 by 26
    // pixel box from the origin.
    def.vertices = AtlasShapes::arc(px(Visor) * 0.5f, px(Visor) * 0.5f, 16);
    def.outlineThickness = 3;
    def.shadeWidth = 0;
    def.fillColor = Color{0.2f, 0.16f, 0.16f, 1.f};
    def.pixelsPerUnit = static_cast<int>(kPixelsPerUnit);
    def.subShapes.push_back(sub("shine", kHideLight, AtlasShapes::circle({px(Visor).x * 0.62f, px(Visor).y * 0.64f}, 3.f, 8)));
    return def;
}

PartDefinition defence() {
    PartDefinition def;
    def.partId = PartId::Eleph_Defence;
    // The outline is centred on the piece, so half the tusk's size is added to bring it to the
    // corner origin: the root's {-0.45, 0.75} becomes pixel {0, 150}.
    for (Vec2 p : tuskOutline()) def.vertices.push_back(px(p + Defence * 0.5f));
    def.outlineThickness = 3;
    def.shadeWidth = 3;
    def.fillColor = kIvory;
    def.shadeColor = Color{0.86f, 0.82f, 0.72f, 1.f};
    def.pixelsPerUnit = static_cast<int>(kPixelsPerUnit);
    return def;
}

}  // namespace

// The points span exactly the Defence size, 0.9 by 1.5. If one moves beyond that, Defence has to
// grow too, or the shifted picture outline leaves its box.
std::vector<Vec2> tuskOutline() {
    return {{-0.45f, 0.75f}, {-0.43f, 0.3f},  {-0.32f, -0.2f}, {-0.1f, -0.55f}, {0.18f, -0.75f}, {0.42f, -0.68f},
            {0.45f, -0.3f},  {0.3f, -0.48f},  {0.1f, -0.46f},  {-0.07f, -0.26f}, {-0.18f, 0.1f}, {-0.2f, 0.75f}};
}

std::shared_ptr<const AtlasDefinition> atlas() {
    // The static is initialised once, even with several threads calling, and each caller then
    // shares the same const definition.
    static const std::shared_ptr<const AtlasDefinition> definition = [] {
        auto a = std::make_shared<AtlasDefinition>();
        a->address = ContentAddresses::kElephantAtlas;
        a->outlineColor = Color{0.16f, 0.14f, 0.16f, 1.f};
        a->filterMode = eng::render::FilterMode::Bilinear;
        a->parts = {head(),
                    limb(PartId::Eleph_Trunk, Trunk, 2),
                    trunkTip(),
                    tail(),
                    body(),
                    bassin(),
                    limb(PartId::Eleph_Cuisse, Cuisse, 2),
                    limb(PartId::Eleph_Leg, Leg, 2),
                    foot(),
                    visor(),
                    defence()};
        return a;
    }();
    return definition;
}

eng::render::SpritePtr picture(PartId part) { return AtlasPictures::picture(part, atlas()); }

void drawnFromAtlas(eng::GameObject& piece, PartId part) { AtlasPictures::drawnFromAtlas(piece, part, atlas()); }

// Hands over the function itself, not its result, under the same address that the definition
// carries.
void registerAtlas(eng::Engine& engine) { AtlasPictures::registerAt(engine, ContentAddresses::kElephantAtlas, &atlas); }

}  // namespace content::ElephantAtlas
