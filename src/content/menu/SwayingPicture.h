#pragma once
#include "body/BodyPartType.h"
#include "body/CharacterUIAssembler.h"
#include "content/atlas/AtlasPictures.h"
#include "engine/math/Vec2.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace body {
class abstractLife;
}

namespace menus {
class Abs_UI_Robot;
}

namespace content {

// A fighter drawn from its own pieces on the selection page, swaying in its slot (the elephant,
// the shark, the humanoid, the starfish): how the assembler lays the pieces out.
struct SwayingPicture {
    const char* pivot;  // the template every piece hangs from
    float partSize;
    float rise;
    float sway;
    float swaySpeed;
};

// A piece of such a picture, hung on `parent` at `at` (the picture's frame) turned by `rotation`:
// `part`'s picture from `atlas`, tagged as the `index`-th piece of `type` that sways by `sway`
// of the picture's sway, from no start angle (a pivot starts turned as the piece's parent, so
// the pose drawn here holds).
eng::GameObject* swayingPiece(eng::GameObject& parent, const char* name, const AtlasPictures::AtlasPtr& atlas,
                              characters::parts::PartId part, body::BodyPartType type, int index, eng::Vec2 at,
                              float rotation, int order, float sway, int layer = body::CharacterUIAssembler::BodyLayer);
// A decoration of such a picture (an eye, teeth, a tusk) on a decoration layer (or on `layer`),
// hung on `parent` and placed by the caller: `part`'s picture from `atlas`, untagged.
eng::GameObject* pictureDecoration(eng::GameObject& parent, const char* name, const AtlasPictures::AtlasPtr& atlas,
                                   characters::parts::PartId part, int order,
                                   int layer = body::CharacterUIAssembler::DecorationLayerA);
// Makes `root` such a picture: the preview menu and the assembler. The preview takes its colour
// sets from `life` (which holds the pieces); without one the caller gives them to the preview.
menus::Abs_UI_Robot* makeSwayingPicture(eng::GameObject& root, body::abstractLife* life, const SwayingPicture& look);
// Registers the pivot template and the kind's framed preview at `address`, built by `build`.
void registerSwayingPicture(eng::Engine& engine, const char* address, const SwayingPicture& look, int kind,
                            eng::GameObject* (*build)());

}  // namespace content
