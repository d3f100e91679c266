/*
 * Lets the keyboard move one vertex of the atlas copy and draws the outlines again each frame.
 * Start records one anchor per part; Update then picks part and vertex, moves the vertex and draws
 * last, so the lines already show this frame's move. The two public indices steer all of it:
 * choose wraps them on a key press, and chosenVertex checks them again because they can also be
 * set from outside.
 */
#include "characters/parts/SceneVisualizer.h"

#include <string>

#include "characters/parts/PolygonBox.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Time.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystem.h"

namespace characters::parts {

namespace {

const eng::Color kOutline{0.55f, 0.85f, 1.f, 0.8f};
const eng::Color kChosen = eng::Color::yellow();
const eng::Color kVertex{1.f, 0.3f, 0.2f, 1.f};
constexpr float kVertexDotPixels = 7.f;

// The second modulo brings a negative remainder back into range: wrap(-1, 5) gives -1 + 5 = 4, the
// last entry. An empty list gives 0.
int wrap(int i, int n) { return n > 0 ? ((i % n) + n) % n : 0; }

}  // namespace

void SceneVisualizer::Start() {
    anchors_.clear();
    if (!atlas) {
        eng::Log::Warn("SceneVisualizer: no atlas on ", gameObject().name());
        return;
    }
    // Taken once, before any edit: moving a vertex on the rim of the box shifts the box's centre,
    // and a centre worked out live would make the whole outline slide off the picture.
    for (const PartDefinition& def : atlas->parts) anchors_.push_back(PolygonBox::of(def.vertices).centre());
}

eng::Vec2 SceneVisualizer::readAxes() {
    const eng::Keyboard& k = eng::Input::keyboard();
    auto axis = [&](eng::Key plus, eng::Key minus) {
        return (k.isHeld(plus) ? 1.f : 0.f) - (k.isHeld(minus) ? 1.f : 0.f);
    };
    return {axis(eng::Key::RightArrow, eng::Key::LeftArrow), axis(eng::Key::UpArrow, eng::Key::DownArrow)};
}

eng::Vec2* SceneVisualizer::chosenVertex() {
    if (!atlas || partIndexToEdit < 0 || partIndexToEdit >= static_cast<int>(atlas->parts.size())) return nullptr;
    std::vector<eng::Vec2>& v = atlas->parts[static_cast<size_t>(partIndexToEdit)].vertices;
    if (vertexIndexToEdit < 0 || vertexIndexToEdit >= static_cast<int>(v.size())) return nullptr;
    return &v[static_cast<size_t>(vertexIndexToEdit)];
}

void SceneVisualizer::choose() {
    if (!atlas) return;
    const eng::Keyboard& k = eng::Input::keyboard();
    const int parts = static_cast<int>(atlas->parts.size());
    if (k.wasPressedThisFrame(eng::Key::PageDown)) partIndexToEdit = wrap(partIndexToEdit + 1, parts);
    if (k.wasPressedThisFrame(eng::Key::PageUp)) partIndexToEdit = wrap(partIndexToEdit - 1, parts);
    if (partIndexToEdit < 0 || partIndexToEdit >= parts) return;
    // The vertex index is kept when the part changes, so it may lie past the new part's end. The
    // next bracket key folds it back: 7 in a part of 4 vertices becomes wrap(8, 4) = 0.
    const int count = static_cast<int>(atlas->parts[static_cast<size_t>(partIndexToEdit)].vertices.size());
    if (k.wasPressedThisFrame(eng::Key::RightBracket)) vertexIndexToEdit = wrap(vertexIndexToEdit + 1, count);
    if (k.wasPressedThisFrame(eng::Key::LeftBracket)) vertexIndexToEdit = wrap(vertexIndexToEdit - 1, count);
}

void SceneVisualizer::Update() {
    choose();
    const eng::Vec2 axes = readAxes();
    eng::Vec2* vertex = chosenVertex();
    if (vertex && (axes.x != 0.f || axes.y != 0.f)) {
        *vertex += axes * (moveSpeed * eng::Time::deltaTime());
        moving_ = true;
    } else if (moving_) {
        // Clearing the flag makes the log come once, on the first frame without movement, and not
        // on each idle frame after it.
        moving_ = false;
        if (vertex)
            eng::Log::Info("SceneVisualizer: ", partIdName(atlas->parts[static_cast<size_t>(partIndexToEdit)].partId),
                           " vertex ", vertexIndexToEdit, " at (", vertex->x, ", ", vertex->y, ")");
    }
    draw();
}

const eng::Transform* SceneVisualizer::shownBy(size_t i) const {
    return transform().Find(std::string(partIdName(atlas->parts[i].partId)));
}

void SceneVisualizer::draw() {
    eng::render::RenderSystem* render = eng::render::system();
    if (!render || !atlas) return;
    eng::render::DebugDraw& out = render->debug();
    for (size_t i = 0; i < atlas->parts.size() && i < anchors_.size(); ++i) {
        const PartDefinition& def = atlas->parts[i];
        const eng::Transform* piece = shownBy(i);
        if (!piece || def.vertices.size() < 2 || def.pixelsPerUnit <= 0) continue;
        const float unit = 1.f / static_cast<float>(def.pixelsPerUnit);
        world_.clear();
        // Subtracting the anchor puts the sprite's pivot at the child's origin, and the division
        // by pixels per unit gives local units: with anchor (50, 40) and 100 pixels per unit,
        // vertex (70, 40) lands at (0.2, 0).
        for (eng::Vec2 v : def.vertices) world_.push_back(piece->TransformPoint((v - anchors_[i]) * unit));
        const bool chosen = static_cast<int>(i) == partIndexToEdit;
        out.polyline(world_, chosen ? kChosen : kOutline, true, chosen ? 2.f : 1.f);
        if (chosen && vertexIndexToEdit >= 0 && vertexIndexToEdit < static_cast<int>(world_.size()))
            out.point(world_[static_cast<size_t>(vertexIndexToEdit)], kVertexDotPixels, kVertex);
    }
}

}  // namespace characters::parts
