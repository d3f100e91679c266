/*
 * Shows an atlas's parts in the scene and lets the mouse drag the vertices of one chosen polygon.
 * Start creates one child per part, and each frame Update first applies the drag and then draws
 * the outlines, so the lines show the vertex where it was just put. Edits go straight into the
 * atlas's own vertex lists. The part's sprite is generated again only when the button is released,
 * and the polygon's points are logged then. The child list and the atlas's part list share one
 * index, so their order has to match.
 */
#include "characters/parts/AtlasVisualizer.h"

#include <cmath>
#include <sstream>

#include "characters/parts/PartSpriteGenerator.h"
#include "characters/parts/PolygonBox.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace characters::parts {

namespace {

const eng::Color kOutline{0.75f, 0.75f, 0.8f, 0.7f};
const eng::Color kEdited = eng::Color::yellow();
const eng::Color kSubShape{0.3f, 0.9f, 1.f, 0.8f};
constexpr float kVertexDotPixels = 6.f;
// How near (in world units) a press must be to pick a vertex up.
constexpr float kPickRadius = 0.25f;

}  // namespace

eng::Vec2 AtlasVisualizer::offset(int index) const {
    return index >= 0 && index < static_cast<int>(partOffsets.size()) ? partOffsets[static_cast<size_t>(index)]
                                                                      : eng::Vec2{};
}

// Offsets are in pixels and are added before scaling. At 100 pixels per unit, pixel (50, 20) with
// offset (150, 0) lands at local (2, 0.2). toPixels undoes these steps in reverse order, so a
// change to one needs the same change in the other or a dragged vertex would jump.
eng::Vec2 AtlasVisualizer::toWorld(int index, eng::Vec2 pixel) const {
    const float ppu = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
    return transform().TransformPoint((pixel + offset(index)) / ppu);
}

eng::Vec2 AtlasVisualizer::toPixels(int index, eng::Vec2 world) const {
    const float ppu = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
    return transform().InverseTransformPoint(world) * ppu - offset(index);
}

eng::Vec2 AtlasVisualizer::snap(eng::Vec2 pixel) const {
    // Zero, a negative value or NaN turns snapping off, which also avoids a division by zero. With
    // a grid of 5, 12 becomes 10 and 13 becomes 15.
    if (!(snapValue > 0.f)) return pixel;
    return {std::round(pixel.x / snapValue) * snapValue, std::round(pixel.y / snapValue) * snapValue};
}

// A negative sub-shape index selects the part's main polygon, and an index past the end selects
// nothing. The pointer leads into the atlas itself, so it must not be kept across a change to the
// parts or sub-shapes lists.
std::vector<eng::Vec2>* AtlasVisualizer::editedVertices() {
    if (!atlasToVisualize || partIndexToEdit < 0 || partIndexToEdit >= static_cast<int>(atlasToVisualize->parts.size()))
        return nullptr;
    PartDefinition& def = atlasToVisualize->parts[static_cast<size_t>(partIndexToEdit)];
    if (subShapeIndexToEdit < 0) return &def.vertices;
    if (subShapeIndexToEdit >= static_cast<int>(def.subShapes.size())) return nullptr;
    return &def.subShapes[static_cast<size_t>(subShapeIndexToEdit)].vertices;
}

bool AtlasVisualizer::setVertex(int index, eng::Vec2 pixel) {
    std::vector<eng::Vec2>* v = editedVertices();
    // The index is checked on each call because the chosen polygon can change during a drag, and
    // the new one may have fewer vertices.
    if (!v || index < 0 || index >= static_cast<int>(v->size())) return false;
    (*v)[static_cast<size_t>(index)] = snap(pixel);
    return true;
}

void AtlasVisualizer::Start() {
    if (!atlasToVisualize) {
        eng::Log::Warn("AtlasVisualizer: no atlas on ", gameObject().name());
        return;
    }
    pieces_ = eng::GameObject::Create(piecesName, &transform(), false);
    shown_.clear();
    for (const PartDefinition& def : atlasToVisualize->parts) {
        eng::GameObject* child =
            eng::GameObject::Create(std::string(partIdName(def.partId)), &pieces_->transform(), false);
        child->AddComponent<eng::render::SpriteRenderer>();
        shown_.push_back(child);
    }
    // Drawn after the loop because redrawPart finds its child through shown_.
    for (int i = 0; i < static_cast<int>(shown_.size()); ++i) redrawPart(i);
}

void AtlasVisualizer::redrawPart(int index) {
    // The index is checked against shown_ alone, so the atlas must keep at least as many parts as
    // it had at Start. Parts appended later have no child and are passed over.
    if (!atlasToVisualize || index < 0 || index >= static_cast<int>(shown_.size())) return;
    const PartDefinition& def = atlasToVisualize->parts[static_cast<size_t>(index)];
    eng::GameObject* child = shown_[static_cast<size_t>(index)];
    const float ppu = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
    // The picture is centred on the polygon's box and sized at the part's own resolution.
    child->transform().setLocalPosition((PolygonBox::of(def.vertices).centre() + offset(index)) / ppu);
    // A sprite made at 50 pixels per unit is twice as large as the same pixels at 100, so a scale
    // of 0.5 makes it fit the outline. A part without a resolution keeps scale 1.
    const float scale = def.pixelsPerUnit > 0 ? static_cast<float>(def.pixelsPerUnit) / ppu : 1.f;
    child->transform().setLocalScale({scale, scale});
    if (auto* renderer = child->GetComponent<eng::render::SpriteRenderer>())
        renderer->setSprite(PartSpriteGenerator::GenerateSinglePart(def, *atlasToVisualize));
}

void AtlasVisualizer::Update() {
    drag();
    draw();
}

void AtlasVisualizer::drag() {
    const eng::render::Camera* camera = eng::render::Camera::main();
    std::vector<eng::Vec2>* v = editedVertices();
    if (!camera || !v) return;
    const eng::Pointers& pointers = eng::Input::pointers();
    const eng::Vec2 window = pointers.mouse().position;
    // The mouse's y counts down from the top and the camera's counts up from the bottom: in a view
    // 720 high, y = 100 becomes 620.
    const eng::Vec2 world =
        camera->ScreenToWorldPoint({window.x, static_cast<float>(camera->pixelHeight()) - window.y});
    if (pointers.wasPressedThisFrame(eng::MouseButton::Left)) {
        dragged_ = -1;
        // Squared distances spare a root: 0.25 units becomes 0.0625. The limit tightens with each
        // hit, so the nearest vertex wins, and the later one on a tie. A press with nothing in
        // reach leaves no vertex held.
        float best = kPickRadius * kPickRadius;
        for (size_t i = 0; i < v->size(); ++i) {
            const eng::Vec2 d = toWorld(partIndexToEdit, (*v)[i]) - world;
            if (d.x * d.x + d.y * d.y <= best) {
                best = d.x * d.x + d.y * d.y;
                dragged_ = static_cast<int>(i);
            }
        }
    }
    if (dragged_ >= 0 && pointers.isHeld(eng::MouseButton::Left)) setVertex(dragged_, toPixels(partIndexToEdit, world));
    // The index is cleared on release, so holding the button again moves nothing until a new press
    // picks a vertex.
    if (dragged_ >= 0 && pointers.wasReleasedThisFrame(eng::MouseButton::Left)) {
        dragged_ = -1;
        redrawPart(partIndexToEdit);
        logEdited();
    }
}

void AtlasVisualizer::logEdited() {
    const std::vector<eng::Vec2>* v = editedVertices();
    if (!v) return;
    std::ostringstream points;
    for (eng::Vec2 p : *v) points << " {" << p.x << ", " << p.y << "}";
    eng::Log::Info(
        "AtlasVisualizer: ", partIdName(atlasToVisualize->parts[static_cast<size_t>(partIndexToEdit)].partId),
        subShapeIndexToEdit >= 0 ? " sub-shape " : "",
        subShapeIndexToEdit >= 0 ? std::to_string(subShapeIndexToEdit) : "", ":", points.str());
}

void AtlasVisualizer::draw() {
    eng::render::RenderSystem* render = eng::render::system();
    if (!render || !atlasToVisualize) return;
    eng::render::DebugDraw& out = render->debug();
    const std::vector<eng::Vec2>* edited = editedVertices();
    auto outline = [&](int index, const std::vector<eng::Vec2>& pts, const eng::Color& colour, bool dots) {
        // A single point has no line to draw. The world_ buffer is refilled for each outline, so
        // its contents last only until the next one.
        if (pts.size() < 2) return;
        world_.clear();
        for (eng::Vec2 p : pts) world_.push_back(toWorld(index, p));
        out.polyline(world_, colour, true, dots ? 2.f : 1.f);
        if (dots)
            for (eng::Vec2 w : world_) out.point(w, kVertexDotPixels, colour);
    };
    for (int i = 0; i < static_cast<int>(atlasToVisualize->parts.size()); ++i) {
        const PartDefinition& def = atlasToVisualize->parts[static_cast<size_t>(i)];
        // The address comparison picks out the polygon under edit, which gets the dots and the
        // thicker line. While a sub-shape is edited, the part's main outline keeps the edit colour
        // but has no dots, and the other sub-shapes are not drawn.
        outline(i, def.vertices, i == partIndexToEdit ? kEdited : kOutline, &def.vertices == edited);
        if (i != partIndexToEdit) continue;
        for (const SubShapeDefinition& sub : def.subShapes)
            if (&sub.vertices == edited) outline(i, sub.vertices, kSubShape, true);
    }
}

}  // namespace characters::parts
