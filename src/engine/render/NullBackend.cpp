/*
 * Records each draw of a frame without drawing it: beginFrame wipes the previous record, and
 * setClip sets the clip state that later draws copy.
 */
#include "engine/render/NullBackend.h"

namespace eng::render {

void NullBackend::beginFrame(const Color& clear) {
    calls_.clear();
    triangles_ = 0;
    clear_ = clear;
    clipped_ = false;
}

void NullBackend::setClip(const ClipRect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void NullBackend::drawGeometry(const Texture* texture, BlendMode blend, const RenderVertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    Call c;
    c.texture = texture;
    c.blend = blend;
    c.triangles = indexCount / 3;
    // An empty draw, or a first index outside the vertices, leaves firstColor at its default.
    if (indexCount > 0 && indices[0] >= 0 && indices[0] < vertexCount) c.firstColor = vertices[indices[0]].color;
    c.clipped = clipped_;
    c.clip = clip_;
    triangles_ += c.triangles;
    calls_.push_back(c);
}

}  // namespace eng::render
