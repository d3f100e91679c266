#pragma once
#include <map>

#include "characters/parts/AtlasDefinition.h"
#include "characters/parts/PartDefinition.h"
#include "characters/parts/PartId.h"
#include "characters/parts/RawPart.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace characters::parts {

// What an atlas became: one sprite per drawn part over its block of one shared texture.
struct GeneratedAtlas {
    std::map<PartId, eng::render::SpritePtr> sprites;
    eng::render::TexturePtr texture;  // null when no part could be drawn
};

// Draws polygon parts into pictures. A part's polygon is centred in an image of even size; inside
// it, along each visible edge, lie an outline band (`outlineThickness`, in the atlas's outline
// colour) and a shade band (`shadeWidth` more); the rest is the flat fill or the gradient, and
// enabled sub-shapes paint over the fill and shade but under the outline. A part larger than
// `maxSize` is drawn smaller and its sprite's pixels per unit shrink by the same factor, so it
// keeps its size in the world. Sprites have their pivot at the centre and are named after their
// part ("Tank_Body_generated").
//
// Most callers want PartSpriteCache::GetSprite (one drawing per atlas) or a PartController on the
// sprite's object; these are the drawing steps themselves.
class PartSpriteGenerator {
public:
    // Every part of the atlas drawn and packed, tallest first, in shelf rows at most
    // PartSettings::AtlasRowWidth wide into one 4-bit-per-channel texture (no power-of-two
    // rounding, the atlas's filter, pixels kept readable). A missing or empty atlas gives no
    // sprites and no texture; a later part with the same id replaces an earlier one.
    static GeneratedAtlas GenerateAtlas(const AtlasDefinition* atlas);
    // One part in a texture of its own (point filtered); null when it draws nothing.
    static eng::render::SpritePtr GenerateSinglePart(const PartDefinition& definition, const AtlasDefinition& atlas);
    // The part's pixels, trimmed to what is painted; no pixels for fewer than 3 vertices, an
    // empty image or one beyond PartSettings::MaxTextureSide.
    static RawPart GenerateRawPartPixels(const PartDefinition& definition, const AtlasDefinition& atlas);
};

}  // namespace characters::parts
