#pragma once
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace eng::render {

class Texture;

// Where frames are drawn: a window, an off-screen surface, or nothing. A frame is
// beginFrame, any number of drawGeometry calls in drawing order, then endFrame.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual const char* name() const = 0;
    // The drawable size in pixels (it can change between frames for a resizable window).
    virtual PixelSize outputSize() const = 0;
    virtual void beginFrame(const Color& clear) = 0;
    // Triangles in screen pixels; `texture` may be null for plain coloured triangles. Indices
    // refer to `vertices` and come in threes.
    virtual void drawGeometry(const Texture* texture, BlendMode blend, const RenderVertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    // Cuts the following drawing to a rectangle, or stops cutting (null). Every frame starts uncut.
    virtual void setClip(const ClipRect* clip) = 0;
    // Shows the frame.
    virtual void endFrame() = 0;
    // The pixels of the frame drawn since the last beginFrame, rows from the top. False when
    // this back end keeps no pixels.
    virtual bool readPixels(Image& out) = 0;
    // False for a back end that only records what it is asked to draw.
    virtual bool drawsPixels() const { return true; }

    // Window services; off-screen back ends ignore them.
    virtual void setFullscreen(bool) {}
    virtual bool isFullscreen() const { return false; }
    // The user asked to close the window.
    virtual bool closeRequested() const { return false; }
};

}  // namespace eng::render
