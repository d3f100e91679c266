#include "content/starfish/StarfishPicture.h"

#include <string>

#include "body/BodySettings.h"
#include "body/CharacterUIAssembler.h"
#include "content/menu/SwayingPicture.h"
#include "content/starfish/StarfishAtlas.h"
#include "content/starfish/StarfishBodyPlan.h"
#include "content/starfish/StarfishColorSets.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "menus/Abs_UI_Robot.h"

namespace content {

namespace {

using body::BodyPartType;
using characters::parts::PartId;
using eng::Vec2;
using namespace StarfishBodyPlan;

constexpr const char* kPivot = "fighters/starfish/pivot";
// The picture's pieces are on the fighter layer, the pupil on a decoration layer.
constexpr int kPieceLayer = body::CharacterUIAssembler::BodyLayer;
constexpr int kDecorationLayer = body::CharacterUIAssembler::DecorationLayerA;
constexpr int kPlainLayer = 0;
// Canvas units a unit, and how far the middle rises so the star sits in the middle of its slot,
// under its name.
constexpr float kPicturePartSize = 50.f;
constexpr float kPictureRise = 130.f;
// The arms wave a little from the middle out, the tips most; the middle stays.
constexpr float kPictureSway = 4.f;
constexpr float kPictureSwaySpeed = 1.6f;
constexpr float kSwayRatio[3] = {0.6f, 0.9f, 1.3f};

constexpr SwayingPicture kLook{kPivot, kPicturePartSize, kPictureRise, kPictureSway, kPictureSwaySpeed};

eng::GameObject* piece(eng::GameObject& parent, const std::string& name, PartId part, BodyPartType type, int index,
                       Vec2 at, float rotation, int order, float sway, int layer = kPieceLayer) {
    return swayingPiece(parent, name.c_str(), starfishAtlas(), part, type, index, at, rotation, order, sway, layer);
}

}  // namespace

eng::GameObject* buildStarfishPicture() {
    eng::GameObject* root = eng::GameObject::Create("starfish");
    eng::GameObject* head = piece(*root, "headEye", PartId::Starfish_Center, BodyPartType::Head, 0, {0.f, 0.f}, 0.f, kHeadOrder, 0.f);
    // The eye's white, untagged, keeps its own colour; the pupil takes the visor colour.
    eng::GameObject* eye = pictureDecoration(*head, "eye", starfishAtlas(), PartId::Starfish_Eye_Whole, kEyeOrder, kPlainLayer);
    eye->transform().setPosition(kEyeAt);
    piece(*head, "pupil", PartId::Starfish_Eye_Pupil, BodyPartType::Undefined, 0, kEyeAt, 0.f, kPupilOrder, 1.f, kDecorationLayer);
    for (int a = 0; a < kArms; ++a) {
        eng::GameObject* before = head;
        for (int s = 0; s < 3; ++s) {
            const SegmentSpec& spec = *kSegments[s];
            const BodyPartType type = s == 2 ? BodyPartType::Hand : BodyPartType::Arm;
            before = piece(*before, spec.name + std::to_string(a), spec.picture, type, a, outward(a) * segmentCentre(s),
                           armRotation(a), s == 2 ? kTipOrder : kArmOrder, kSwayRatio[s]);
        }
    }

    // The picture has no life of its own: its preview holds the colour sets.
    menus::Abs_UI_Robot* preview = makeSwayingPicture(*root, nullptr, kLook);
    preview->colSets = starfishColorSets();
    for (const core::ROBOT_COLOR& set : preview->colSets) preview->colIcon.push_back(set.Tete);
    return root;
}

void registerStarfishPicture(eng::Engine& engine) {
    engine.templates().registerTemplate(kPivot, [] { return eng::GameObject::Create("pivot"); });
}

}  // namespace content
