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
struct AtlasDefinition {
    std::string address;
    std::vector<PartDefinition> parts;
    eng::Color outlineColor{0.f, 0.f, 0.f, 1.f};
    eng::render::FilterMode filterMode = eng::render::FilterMode::Point;
};

}  // namespace characters::parts
