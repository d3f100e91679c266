#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace eng::render {

// Pictures painted in code, kept for the whole process by a key that names what they show (a
// size and a style), so one that is asked for again is never painted again: every build of a
// scene that shows it, in any engine of the process, shares the pixels. It holds only finished
// pixel buffers, each immutable once stored, and no state of any game; this is why it may be the
// one process-wide store of the render layer.
class PaintedPictures {
public:
    // Rows from the bottom, as a texture holds them.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
    };
    using Paint = std::function<Picture()>;

    // The picture stored under `key`, painted by `paint` the first time it is asked for. A paint
    // that throws stores nothing (the next request paints again); one that gives pixels that do
    // not fill its size is stored as a transparent picture of that size, with a warning.
    static std::shared_ptr<const Picture> get(const std::string& key, const Paint& paint);
    // Pictures stored so far.
    static size_t size();
};

}  // namespace eng::render
