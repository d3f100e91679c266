#pragma once
#include <optional>
#include <string>
#include <vector>

#include "body/BlockGrid.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Transform;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace world {

class appartement;

// Cuts a picture into the blocks of a grid, as buildings and chunks both do: one sprite a cell
// from the picture's own texture, its corners rounded to whole pixels and kept inside the
// texture, placed where its cell lies (mirrored with the picture's flips) and drawn as the
// picture is drawn. Cells run row by row from the top, left to right.
class BlockCutter {
public:
    // The grid of columns x rows (fewer than one counts as one) over the picture of `base`.
    BlockCutter(const eng::render::SpriteRenderer& base, int columns, int rows);

    int count() const { return static_cast<int>(cells_.size()); }
    // The pixels of cell k, or none when the cell is too small to cut.
    std::optional<body::BlockGrid::PixelRect> pixels(int k) const;
    // The object of cell k: a child of `parent` carrying the block tag on `layer`.
    eng::GameObject* makeObject(int k, eng::Transform& parent, int layer) const;
    // Gives `go` the cut sprite of cell k (pixels `px`), placed in its parent where the cell
    // lies, and its block component.
    appartement* makeBlock(eng::GameObject& go, const body::BlockGrid::PixelRect& px) const;

private:
    eng::render::TexturePtr texture_;
    eng::render::Rect rect_{};
    float ppu_ = 1.f;
    eng::render::Border border_{};
    eng::Vec2 origin_{};
    std::vector<body::BlockGrid::Cell> cells_;
    // Drawn as the picture.
    eng::render::MaterialPtr material_;
    eng::Color colour_ = eng::Color::white();
    bool flipX_ = false, flipY_ = false;
    std::string sortingLayer_;
    int sortingOrder_ = 0;
};

}  // namespace world
