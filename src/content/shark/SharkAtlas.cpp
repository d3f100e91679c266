/*
 * Draws the shark's parts as polygons and gathers them into one shared atlas. Most parts start as
 * side-view points, which inFrame turns, shifts and scales into the piece's pixel frame; skin adds
 * the common outline, shading and gradient, and addSub lays details on top. The eye is laid out
 * directly in pixels instead. Sizes and rotations come from SharkBodyPlan, so an outline written
 * in plain numbers has to be kept in step with its size there. The picture functions all draw on
 * the definition that atlas builds once.
 */
#include "content/shark/SharkAtlas.h"

#include <algorithm>
#include <utility>

#include "content/ContentAddresses.h"
#include "content/atlas/AtlasPictures.h"
#include "content/atlas/AtlasShapes.h"
#include "content/atlas/MetalPart.h"
#include "content/shark/SharkBodyPlan.h"

namespace content::SharkAtlas {

namespace {

using characters::parts::AtlasDefinition;
using characters::parts::GradientMode;
using characters::parts::PartDefinition;
using characters::parts::PartId;
using AtlasShapes::Points;
using eng::Color;
using eng::Vec2;
using namespace SharkBodyPlan;

constexpr float kPixelsPerUnit = 100.f;
const Color kSkinLight{1.f, 1.f, 1.f, 1.f};
const Color kSkinDark{0.72f, 0.74f, 0.78f, 1.f};
const Color kBelly{1.f, 1.f, 1.f, 1.f};
const Color kGill{0.5f, 0.52f, 0.56f, 1.f};
const Color kTooth{1.f, 1.f, 0.97f, 1.f};
const Color kPupil{0.05f, 0.05f, 0.07f, 1.f};

// Side-view points (units, centred on the piece) into the piece's pixel frame: a piece lying
// backward has its own x up and its own y backward; one lying forward the other way round.
Points inFrame(const Points& side, Vec2 size, float rotation) {
    const Vec2 box{size.y, size.x};
    Points out;
    out.reserve(side.size());
    for (Vec2 p : side) {
        const Vec2 local = rotation == kBackward ? Vec2{p.y, -p.x} : Vec2{-p.y, p.x};
        out.push_back((local + box * 0.5f) * kPixelsPerUnit);
    }
    // Counter-clockwise, as the generator wants it.
    float area = 0.f;
    for (size_t i = 0; i < out.size(); ++i) {
        const Vec2 a = out[i], b = out[(i + 1) % out.size()];
        // The sum is twice the signed area, negative for a clockwise outline. Both quarter turns
        // keep the winding, so it is the mirrored outlines that arrive clockwise and need the
        // reversal.
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0.f) std::reverse(out.begin(), out.end());
    return out;
}

// Works on its own copy, so the caller's points stay as they were. The flip also reverses the
// winding, which inFrame puts right.
Points mirrored(Points side) {
    for (Vec2& p : side) p.y = -p.y;
    return side;
}

Points scaled(Points side, Vec2 s) {
    for (Vec2& p : side) p = {p.x * s.x, p.y * s.y};
    return side;
}

// The common look of the skin-coloured pieces; callers add their details to the result. The
// gradient's direction depends on the rotation because side-view up becomes +x in a backward
// piece's frame and -x in a forward one's.
PartDefinition skin(PartId id, const Points& side, Vec2 size, float rotation) {
    PartDefinition def;
    def.partId = id;
    def.vertices = inFrame(side, size, rotation);
    def.outlineThickness = 4;
    def.shadeWidth = 4;
    def.shadeColor = Color{0.64f, 0.66f, 0.7f, 1.f};
    def.pixelsPerUnit = static_cast<int>(kPixelsPerUnit);
    def.useLinearGradient = true;
    def.gradientMode = GradientMode::LightToDark;
    def.gradientLightColor = kSkinLight;
    def.gradientDarkColor = kSkinDark;
    // Darker toward the back (side-view up) in the piece's frame.
    def.gradientDirection = rotation == kBackward ? Vec2{1.f, 0.f} : Vec2{-1.f, 0.f};
    return def;
}

// Size and rotation must be those used for the piece's outline, or the detail lands in a different
// frame from the piece it belongs to.
void addSub(PartDefinition& def, const char* name, Color colour, const Points& side, Vec2 size, float rotation) {
    def.subShapes.push_back(AtlasParts::subShape(name, colour, inFrame(side, size, rotation)));
}

// A pale belly band along the lower part of a body piece.
void belly(PartDefinition& def, Vec2 size, float rotation, float top, float front, float back) {
    // The lower edge is set from the piece's half height to stay inside the outline. For the
    // middle, h is 0.75, so it runs from -0.41 at the back to -0.45 at the front, while the
    // outline there lies below -0.58.
    const float h = size.y * 0.5f;
    addSub(def, "belly", kBelly, {{back, -h * 0.55f}, {front, -h * 0.6f}, {front, top}, {back, top}}, size, rotation);
}

PartDefinition head() {
    const Vec2 s = kHead.size;
    // Runs forward along the underside to the snout, then back over the top. The extremes of 0.9
    // and 0.65 are half of the head's 1.8 by 1.3 size.
    const Points outline = {{-0.9f, -0.6f}, {-0.4f, -0.62f}, {0.1f, -0.55f}, {0.5f, -0.38f}, {0.78f, -0.16f},
                            {0.9f, 0.08f},   {0.89f, 0.3f},   {0.8f, 0.54f},  {0.6f, 0.64f},  {0.f, 0.65f},
                            {-0.9f, 0.62f}};
    PartDefinition def = skin(PartId::Shark_Head, outline, s, kBackward);
    addSub(def, "belly", kBelly, {{-0.85f, -0.5f}, {0.1f, -0.45f}, {0.5f, -0.3f}, {0.3f, -0.12f}, {-0.85f, -0.2f}}, s, kBackward);
    // Three narrow slits start at x = -0.72, -0.58 and -0.44, each leaning forward by 0.03 toward
    // its top.
    for (int i = 0; i < 3; ++i) {
        const float x = -0.72f + 0.14f * static_cast<float>(i);
        addSub(def, "gill", kGill, {{x, -0.3f}, {x + 0.04f, -0.3f}, {x + 0.07f, 0.22f}, {x + 0.03f, 0.22f}}, s, kBackward);
    }
    return def;
}

PartDefinition middle() {
    const Vec2 s = kMiddle.size;
    const Points outline = {{-0.9f, -0.58f}, {-0.3f, -0.7f}, {0.4f, -0.74f}, {0.9f, -0.62f},
                            {0.9f, 0.64f},   {0.3f, 0.75f},  {-0.4f, 0.72f}, {-0.9f, 0.58f}};
    PartDefinition def = skin(PartId::Shark_Body_Big, outline, s, kForward);
    belly(def, s, kForward, -0.15f, 0.85f, -0.85f);
    return def;
}

PartDefinition tailEnd() {
    const Vec2 s = kTailEnd.size;
    const Points outline = {{-0.65f, -0.3f}, {0.f, -0.42f}, {0.65f, -0.47f}, {0.65f, 0.47f}, {0.f, 0.43f}, {-0.65f, 0.32f}};
    PartDefinition def = skin(PartId::Shark_Body_Med, outline, s, kForward);
    belly(def, s, kForward, -0.1f, 0.6f, -0.6f);
    return def;
}

PartDefinition tailRoot() {
    const Vec2 s = kRootSize;
    // Tapers from 0.58 high at the front to 0.32 at the back. Placed at kRootAt, its front edge is
    // at x = -2.195, where the tail end's rear edge lies at -2.2.
    return skin(PartId::Shark_Body_Small, {{-0.225f, -0.15f}, {0.225f, -0.28f}, {0.225f, 0.3f}, {-0.225f, 0.17f}}, s, kForward);
}

PartDefinition hub() {
    // The circle is centred on zero because inFrame expects points around the piece's centre.
    return skin(PartId::Shark_Body_Tail, AtlasShapes::arc({0.f, 0.f}, kHubSize * 0.5f, 14), kHubSize, kForward);
}

// A fin swept back from a root along its bottom edge to a tip at the top rear.
Points sweptFin(Vec2 size) {
    // Corners are fractions of the half size, so one shape fits both fins whatever their
    // proportions.
    const float w = size.x * 0.5f, h = size.y * 0.5f;
    return {{-w * 0.6f, -h}, {w, -h}, {w * 0.2f, -h * 0.1f}, {-w * 0.55f, h * 0.75f}, {-w, h}, {-w * 0.8f, h * 0.4f}};
}

// A tail lobe: a crescent rising from the root at its front bottom to a tip at the top rear.
Points lobe() {
    return {{0.35f, -0.475f}, {0.3f, -0.2f}, {0.f, 0.15f}, {-0.3f, 0.4f}, {-0.35f, 0.475f}, {-0.25f, 0.2f}, {-0.05f, -0.15f}, {0.15f, -0.475f}};
}

PartDefinition fin(PartId id, const SidePiece& p, bool below) {
    const Points side = sweptFin(p.size);
    return skin(id, below ? mirrored(side) : side, p.size, p.rotation);
}

PartDefinition tailLobe(PartId id, const SidePiece& p, bool below) {
    // The lobe is drawn for a 0.7 by 0.95 box, so these divisors must follow if its extents
    // change. The upper lobe has that very size and stays as drawn; the lower one shrinks to about
    // 0.79 of the length and 0.68 of the height.
    const Points side = scaled(lobe(), {p.size.x / 0.7f, p.size.y / 0.95f});
    return skin(id, below ? mirrored(side) : side, p.size, p.rotation);
}

// The points are drawn as the lower jaw and mirrored for the upper one, the opposite sense of the
// flag in fin and tailLobe, where true means mirrored.
PartDefinition jaw(PartId id, const SidePiece& p, bool lower) {
    const float w = p.size.x * 0.5f, h = p.size.y * 0.5f;
    const Points side = {{-w, -h * 0.7f}, {w * 0.6f, -h}, {w, 0.f}, {w * 0.6f, h}, {-w, h}};
    PartDefinition def = skin(id, lower ? side : mirrored(side), p.size, p.rotation);
    // The inside of the mouth shows as a dark rim along the biting edge.
    const float edge = lower ? h * 0.45f : -h * 0.45f;
    addSub(def, "gum", Color{0.55f, 0.3f, 0.32f, 1.f},
           {{-w * 0.9f, edge - 0.025f}, {w * 0.55f, edge - 0.025f}, {w * 0.55f, edge + 0.025f}, {-w * 0.9f, edge + 0.025f}},
           p.size, p.rotation);
    return def;
}

PartDefinition teeth() {
    // Seven points up from a base along the bottom.
    const float w = kTeethSize.x * 0.5f, h = kTeethSize.y * 0.5f;
    Points side = {{-w, -h}, {w, -h}};
    const int n = 7;
    // Walks from right to left to keep the outline counter-clockwise after the base. A tooth is
    // 2w/n = 0.08 wide, so its tip sits w/n = 0.04 left of the notch before it. The last step adds
    // a closing notch without a tip.
    for (int i = n; i >= 0; --i) {
        const float x = -w + 2.f * w * static_cast<float>(i) / n;
        side.push_back({x, -h * 0.2f});
        if (i > 0) side.push_back({x - w / n, h});
    }
    PartDefinition def;
    def.partId = PartId::Shark_Teeth;
    def.vertices = inFrame(side, kTeethSize, kBackward);
    def.outlineThickness = 2;
    def.shadeWidth = 0;
    def.fillColor = kTooth;
    def.pixelsPerUnit = static_cast<int>(kPixelsPerUnit);
    return def;
}

PartDefinition eye() {
    PartDefinition def;
    def.partId = PartId::Shark_Eye;
    // Centre and radii are both half the size in pixels, (12, 9), so the ellipse just fills its 24
    // by 18 frame. It does not pass through inFrame and therefore gets no quarter turn.
    def.vertices = AtlasShapes::arc(kEyeSize * 0.5f * kPixelsPerUnit, kEyeSize * 0.5f * kPixelsPerUnit, 16);
    def.outlineThickness = 3;
    def.shadeWidth = 0;
    def.fillColor = Color{0.12f, 0.12f, 0.16f, 1.f};
    def.pixelsPerUnit = static_cast<int>(kPixelsPerUnit);
    const Vec2 c = kEyeSize * 0.5f * kPixelsPerUnit;
    def.subShapes.push_back(AtlasParts::subShape("pupil", kPupil, AtlasShapes::circle(c, 5.f, 10)));
    // Sits 3 pixels off the pupil's centre on both axes, so it straddles the pupil's rim.
    def.subShapes.push_back(AtlasParts::subShape("shine", kSkinLight, AtlasShapes::circle(c + Vec2{3.f, 3.f}, 2.5f, 8)));
    return def;
}

}  // namespace

std::shared_ptr<const AtlasDefinition> atlas() {
    // Built on the first call and shared from then on; the language makes this first build happen
    // once even if threads call together.
    static const std::shared_ptr<const AtlasDefinition> definition = [] {
        auto a = std::make_shared<AtlasDefinition>();
        a->address = ContentAddresses::kSharkAtlas;
        a->outlineColor = Color{0.12f, 0.14f, 0.18f, 1.f};
        a->filterMode = eng::render::FilterMode::Bilinear;
        a->parts = {head(),
                    middle(),
                    tailEnd(),
                    tailRoot(),
                    hub(),
                    tailLobe(PartId::Shark_Aileron_Big, kTailTop, false),
                    tailLobe(PartId::Shark_Aileron_small, kTailLow, true),
                    fin(PartId::Shark_Aileron, kFinTop, false),
                    fin(PartId::Shark_Aileron2, kFinLow, true),
                    jaw(PartId::Shark_Jaw_1, kJawLow, true),
                    jaw(PartId::Shark_Jaw_2, kJawHigh, false),
                    teeth(),
                    eye()};
        return a;
    }();
    return definition;
}

eng::render::SpritePtr picture(PartId part) { return AtlasPictures::picture(part, atlas()); }

void drawnFromAtlas(eng::GameObject& piece, PartId part) { AtlasPictures::drawnFromAtlas(piece, part, atlas()); }

// Hands over the function itself, so registering does not build the atlas at this point.
void registerAtlas(eng::Engine& engine) { AtlasPictures::registerAt(engine, ContentAddresses::kSharkAtlas, &atlas); }

}  // namespace content::SharkAtlas
