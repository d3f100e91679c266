/*
 * Builds the shark shown on the selection page as a tree of sprites and registers the function
 * that builds it. The middle hangs on the root, the head, body fins and tail end hang on the
 * middle, and the jaws and tail fins sit further out, so a turn of one piece carries the pieces
 * under it. Places, turns and drawing orders come from SharkBodyPlan, which the fighting shark
 * uses too. The finished tree goes to makeSwayingPicture with the same kLook that the registration
 * gets.
 */
#include "content/shark/SharkPicture.h"

#include <tuple>

#include "body/BodyPartTag.h"
#include "body/CharacterUIAssembler.h"
#include "body/abstractLife.h"
#include "characters/shark/sharkCont.h"
#include "content/ContentAddresses.h"
#include "content/menu/SwayingPicture.h"
#include "content/shark/SharkAtlas.h"
#include "content/shark/SharkBodyPlan.h"
#include "content/shark/SharkColorSets.h"
#include "core/CharacterKind.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using body::BodyPartType;
using characters::sharkCont;
using characters::parts::PartId;
using namespace SharkBodyPlan;

constexpr const char* kPivot = "fighters/shark/pivot";
// Canvas units a unit, the rise that stands the picture under the character's name, its sway.
constexpr float kPicturePartSize = 50.f;
// The middle sits this far right of the slot's middle (the shark reaches further back than
// forward), so the whole shark lies between the slot's arrows.
constexpr Vec2 kPictureShift{0.35f, 0.f};
constexpr float kPictureRise = 150.f;
constexpr float kPictureSway = 8.f;
constexpr float kPictureSwaySpeed = 1.5f;
constexpr int kPreviewKind = static_cast<int>(core::CharacterKind::shark);
constexpr SwayingPicture kLook{kPivot, kPicturePartSize, kPictureRise, kPictureSway, kPictureSwaySpeed};

eng::GameObject* picturePiece(eng::GameObject& parent, const char* name, PartId part, BodyPartType type, int index, Vec2 at,
                              float rotation, int order, float sway) {
    // One shift is added to every piece, so they keep their places relative to one another. A
    // nested piece also gives its place from the shark's middle, not from its parent.
    return swayingPiece(parent, name, SharkAtlas::atlas(), part, type, index, kPictureShift + at, rotation, order, sway);
}

eng::GameObject* picturePiece(eng::GameObject& parent, const char* name, PartId part, BodyPartType type, int index,
                              const SidePiece& p, float sway) {
    // Takes place, turn and order from the plan; the plan's size is not passed on.
    return picturePiece(parent, name, part, type, index, p.at, p.rotation, p.order, sway);
}

}  // namespace

eng::GameObject* buildSharkPicture() {
    eng::GameObject* root = eng::GameObject::Create("shark");
    auto* life = root->AddComponent<body::abstractLife>();
    // The same table as the fighter's, so an index picks the same colours in both.
    life->colSets = sharkColorSets();

    // The last argument is the sway, from 0 for the middle up to 1.2 for the tail fins.
    eng::GameObject* middle = picturePiece(*root, "corps", PartId::Shark_Body_Big, BodyPartType::Body, 0, kMiddle, 0.f);
    eng::GameObject* head = picturePiece(*middle, "tete", PartId::Shark_Head, BodyPartType::Head, 0, kHead, 0.3f);
    eng::GameObject* jawLow = picturePiece(*head, "jawBot", PartId::Shark_Jaw_1, BodyPartType::JawBot, 0, kJawLow, 0.8f);
    eng::GameObject* jawHigh = picturePiece(*head, "jawTop", PartId::Shark_Jaw_2, BodyPartType::JawTop, 0, kJawHigh, 0.4f);
    picturePiece(*middle, "finTop", PartId::Shark_Aileron, BodyPartType::Wings, 0, kFinTop, 0.6f);
    picturePiece(*middle, "finLow", PartId::Shark_Aileron2, BodyPartType::Wings, 1, kFinLow, 0.9f);
    eng::GameObject* tail = picturePiece(*middle, "bassin", PartId::Shark_Body_Med, BodyPartType::Bassin, 0, kTailEnd, 0.5f);
    // These two share the Bassin type with the tail end, so they take indices 1 and 2 to keep each
    // pair of type and index unique.
    picturePiece(*tail, "tailRoot", PartId::Shark_Body_Small, BodyPartType::Bassin, 1, kRootAt, kForward, kRootOrder, 0.6f);
    picturePiece(*tail, "tailHub", PartId::Shark_Body_Tail, BodyPartType::Bassin, 2, kHubAt, kForward, kRootOrder, 0.6f);
    picturePiece(*tail, "tailTop", PartId::Shark_Aileron_Big, BodyPartType::Tail, 0, kTailTop, 1.2f);
    picturePiece(*tail, "tailLow", PartId::Shark_Aileron_small, BodyPartType::Tail, 1, kTailLow, 1.2f);
    // Decorations: the teeth keep their white (no region), the eye takes the visor colour.
    for (auto [jaw, spec, down] : {std::tuple{jawLow, &kJawLow, false}, std::tuple{jawHigh, &kJawHigh, true}}) {
        eng::GameObject* teeth = pictureDecoration(*jaw, "teeth", SharkAtlas::atlas(), PartId::Shark_Teeth, kTeethOrder);
        // Half the jaw's height puts the teeth on its biting edge: up from the centre on the lower
        // jaw, down on the upper. For a height of 0.4 that is 0.2 either way.
        teeth->transform().setPosition(kPictureShift + spec->at + Vec2{0.02f, (down ? -0.5f : 0.5f) * spec->size.y});
        teeth->transform().setRotation(kBackward);
        teeth->GetComponent<eng::render::SpriteRenderer>()->setFlipX(down);
    }
    eng::GameObject* eye = pictureDecoration(*head, "eye", SharkAtlas::atlas(), PartId::Shark_Eye, kEyeOrder);
    // Placed in the head's own frame, so kPictureShift must not be added again.
    eye->transform().setLocalPosition(sharkCont::EyeRight);
    eye->transform().setLocalRotation(sharkCont::EyeRightTurn);
    eye->AddComponent<body::BodyPartTag>()->partType = BodyPartType::Undefined;
    // Runs after the last piece is made, because a renderer added later would be missing from
    // allSp.
    for (auto* sr : root->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) life->allSp.emplace_back(sr);

    makeSwayingPicture(*root, life, kLook);
    return root;
}

void registerSharkPicture(eng::Engine& engine) {
    registerSwayingPicture(engine, ContentAddresses::kSharkPreview, kLook, kPreviewKind, buildSharkPicture);
}

}  // namespace content
