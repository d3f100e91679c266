#pragma once
#include <string>
#include <vector>

#include "characters/parts/PartDefinition.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTypes.h"

namespace characters::parts {

// The polygon parts of one character (or family of pieces), drawn together into one texture.
// Authored in code and registered by `address`, which is also what the sprite cache keys it by:
// two copies of one atlas share their cached pictures.
//
// To draw a character's pieces from polygons: author its atlas in src/content (as
// content/tank/TankAtlas.cpp does, with the outlines of content/atlas/AtlasShapes.h), register
// it under an address of its own, and give each piece's object a PartController naming the part
// and the atlas, beside its SpriteRenderer (or its ui::Image in a menu picture). Polygons are in
// pixels with y up; `pixelsPerUnit` sets the piece's size in the world.
struct AtlasDefinition {
    std::string address;
    std::vector<PartDefinition> parts;
    eng::Color outlineColor{0.f, 0.f, 0.f, 1.f};
    eng::render::FilterMode filterMode = eng::render::FilterMode::Point;
};

}  // namespace characters::parts
