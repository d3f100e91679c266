/*
 * Assembles the elephant for the menu out of atlas pieces, with no physics bodies or joints of its
 * own. Pieces are parented in a chain from the pelvis outwards, so each parent must be made before
 * what hangs on it, while their places come from the same body plan as the fighter's. Once the
 * last piece exists the renderers are gathered for tinting, and the finished tree goes to the
 * shared swaying-picture code.
 */
#include "content/elephant/ElephantPicture.h"

#include "body/BodyPartTag.h"
#include "body/CharacterUIAssembler.h"
#include "body/abstractLife.h"
#include "characters/elephant/elephantCont.h"
#include "content/ContentAddresses.h"
#include "content/elephant/ElephantAtlas.h"
#include "content/elephant/ElephantBodyPlan.h"
#include "content/elephant/ElephantColorSets.h"
#include "content/menu/SwayingPicture.h"
#include "core/CharacterKind.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using body::BodyPartType;
using characters::elephantCont;
using characters::parts::PartId;
using namespace ElephantBodyPlan;

constexpr const char* kPivot = "fighters/elephant/pivot";
// Canvas units a unit, the rise that stands the picture under the character's name, its sway.
constexpr float kPicturePartSize = 48.f;
// The picture's pelvis sits this far left of the slot's middle (canvas units; the picture grows
// from the pelvis), so the whole elephant stands between the slot's arrows.
constexpr Vec2 kPictureShift{-1.6f * kPicturePartSize, 0.f};
constexpr float kPictureRise = 150.f;
constexpr float kPictureSway = 8.f;
constexpr float kPictureSwaySpeed = 1.5f;
constexpr int kPreviewKind = static_cast<int>(core::CharacterKind::elephant);
// Used both when the picture is built and when it is registered, so the two cannot disagree on
// size, rise or sway.
constexpr SwayingPicture kLook{kPivot, kPicturePartSize, kPictureRise, kPictureSway, kPictureSwaySpeed};


// The place `at` is measured from the pelvis whatever the parent is, so a trunk segment and a leg
// can both take their plan coordinates as they stand.
eng::GameObject* picturePiece(eng::GameObject& parent, const char* name, PartId part, BodyPartType type, int index, Vec2 at,
                              float rotation, int order, float sway) {
    return swayingPiece(parent, name, atlas::atlas(), part, type, index, kPelvisAt + kPictureShift + at, rotation, order, sway);
}

// Chains thigh, shin and foot under one hip at x, with only the foot moved forward. The shin takes
// half the thigh's sway and the foot a fixed 0.2: the near front leg gets 0.45, 0.225 and 0.2.
void pictureLeg(eng::GameObject& hipOn, float x, int index, int order, float sway) {
    eng::GameObject* thigh = picturePiece(hipOn, "cuisse", PartId::Eleph_Cuisse, BodyPartType::Leg, index, {x, kThighY}, 0.f, order, sway);
    eng::GameObject* shin = picturePiece(*thigh, "jambe", PartId::Eleph_Leg, BodyPartType::Leg, index, {x, kShinY}, 0.f, order, sway * 0.5f);
    picturePiece(*shin, "pied", PartId::Eleph_Foot, BodyPartType::Foot, index, {x + kFootForward, kFootY}, 0.f, order, 0.2f);
}

}  // namespace

eng::GameObject* buildElephantPicture() {
    eng::GameObject* root = eng::GameObject::Create("elephant");
    auto* life = root->AddComponent<body::abstractLife>();
    life->colSets = elephantColorSets();

    eng::GameObject* bassin = picturePiece(*root, "bassin", PartId::Eleph_Bassin, BodyPartType::Bassin, 0, kBassin.at, kLying, kBassin.order, 0.f);
    eng::GameObject* ventre = picturePiece(*bassin, "ventre", PartId::Eleph_Body, BodyPartType::Ventre, 0, kVentre.at, kLying, kVentre.order, 0.1f);
    eng::GameObject* head = picturePiece(*ventre, "tete", PartId::Eleph_Head, BodyPartType::Head, 0, kHead.at, kLying, kHead.order, 0.5f);
    eng::GameObject* trunk0 = picturePiece(*head, "trunk0", PartId::Eleph_Trunk, BodyPartType::Arm, 0, kTrunk0.at, 0.f, kTrunk0.order, 0.8f);
    eng::GameObject* trunk1 = picturePiece(*trunk0, "trunk1", PartId::Eleph_Trunk, BodyPartType::Arm, 1, kTrunk1.at, 0.f, kTrunk1.order, 1.f);
    picturePiece(*trunk1, "trunkTip", PartId::Eleph_Trunk_Tip, BodyPartType::Hand, 0, kTip.at, 0.f, kTip.order, 1.3f);
    picturePiece(*bassin, "tail", PartId::Eleph_Tail, BodyPartType::Tail, 0, kTailAt, -20.f, kTailOrder, 1.2f);
    // Back legs hang on the pelvis and front legs on the belly. Index 1 marks the far leg of a
    // pair and index 0 the near one.
    pictureLeg(*bassin, kBackHipX, 1, kFarLegOrder, 0.3f);
    pictureLeg(*ventre, kFrontHipX, 1, kFarLegOrder, 0.35f);
    pictureLeg(*bassin, kBackHipX, 0, kNearLegOrder, 0.4f);
    pictureLeg(*ventre, kFrontHipX, 0, kNearLegOrder, 0.45f);
    // Decorations: the tusk keeps its ivory (no region), the eye takes the visor colour.
    eng::GameObject* tusk = pictureDecoration(*head, "defence", atlas::atlas(), PartId::Eleph_Defence, kTuskOrder);
    // Subtracting the tusk's own anchor puts that anchor, not the tusk's origin, on the weld
    // point. This holds only while the tusk is unturned, hence the rotation of 0 set next in place
    // of the lying head's.
    tusk->transform().setPosition(kPelvisAt + kPictureShift + kHead.at + Vec2{kTuskWeldAlongHead, 0.f} - elephantCont::TuskAnchorRight);
    tusk->transform().setRotation(0.f);
    eng::GameObject* eye = pictureDecoration(*head, "eye", atlas::atlas(), PartId::Eleph_Visor, kEyeOrder);
    eye->transform().setLocalPosition(elephantCont::EyeRight);
    eye->AddComponent<body::BodyPartTag>()->partType = BodyPartType::Undefined;
    // Must follow the last piece, since a renderer added later would be missing from allSp.
    for (auto* sr : root->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) life->allSp.emplace_back(sr);

    makeSwayingPicture(*root, life, kLook);
    return root;
}

void registerElephantPicture(eng::Engine& engine) {
    // Passes the builder itself, not a finished picture.
    registerSwayingPicture(engine, ContentAddresses::kElephantPreview, kLook, kPreviewKind, buildElephantPicture);
}

}  // namespace content
