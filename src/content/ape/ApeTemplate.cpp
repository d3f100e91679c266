#include "content/ape/ApeTemplate.h"

#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "characters/ape/brakkaCont.h"
#include "characters/ape/brakkaFoot.h"
#include "characters/ape/brakkaLife.h"
#include "characters/ape/brakkaMove.h"
#include "characters/common/blockLoss.h"
#include "content/ContentAddresses.h"
#include "content/SoundAddresses.h"
#include "content/ape/ApeArt.h"
#include "content/ape/ApeColorSets.h"
#include "content/creature/BipedRig.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/PilotFigure.h"
#include "content/creature/PushFields.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/StrikeFittings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using characters::brakkaCont;
using characters::brakkaMove;
using creature::Piece;
using creature::PieceSpec;
using eng::Vec2;
namespace art = ApeArt;

// ---- Body plan (world units, kg, degrees) ------------------------------------------------------
// Built upright; the pelvis sits this far below the spawn point, so the feet start just above
// the ground.
constexpr Vec2 kPelvisAt{0.f, -2.55f};

// Each piece: box, centre relative to the pelvis, mass, drawing order, blocks across and down.
constexpr PieceSpec kBassin{{1.7f, 0.9f}, {0.f, 0.f}, 22.f, 4, 4, 3};
constexpr PieceSpec kVentre{{1.6f, 0.9f}, {0.f, 0.85f}, 18.f, 5, 3, 2};
constexpr PieceSpec kCorps{{2.3f, 1.7f}, {0.f, 2.1f}, 14.f, 6, 4, 3};
constexpr PieceSpec kTete{{1.3f, 1.3f}, {0.f, 3.3f}, 4.f, 15, 3, 3};
constexpr PieceSpec kEpaule{{0.62f, 1.4f}, {0.f, 1.95f}, 3.f, 13, 2, 3};
constexpr PieceSpec kBras{{0.8f, 1.7f}, {0.f, 0.55f}, 4.f, 14, 3, 3};
constexpr PieceSpec kJambe{{0.8f, 0.95f}, {0.f, -0.62f}, 9.f, 9, 2, 2};
constexpr PieceSpec kPied{{0.85f, 1.05f}, {0.f, -1.57f}, 9.f, 10, 3, 2};
// The far arm and leg draw behind the body.
constexpr int kFarArmOrder = 1;
constexpr int kFarLegOrder = 2;
// The head draws over the near arm; the face over the head, the eye and the mouth over the face.
constexpr int kFaceOrder = 16;
constexpr int kFeatureOrder = 17;

// Hinge pivots (relative to the pelvis) and the windows the template starts with.
constexpr Vec2 kWaist{0.f, 0.42f};
constexpr Vec2 kChestJoint{0.f, 1.3f};
constexpr Vec2 kNeck{0.f, 3.05f};
constexpr Vec2 kShoulder{0.f, 2.55f};
constexpr Vec2 kElbow{0.f, 1.3f};
constexpr Vec2 kHip{0.f, -0.22f};
constexpr Vec2 kKnee{0.f, -1.07f};
constexpr float kTrunkWindow = 10.f;
constexpr float kShoulderWindow = 170.f;
constexpr float kStartLeg = 45.f;
constexpr float kStartFoot = 45.f;
// The face turns a quarter in the head (it looks out along the head's length) and is drawn at
// this scale.
constexpr float kFaceTurn = 90.f;
constexpr float kFaceScale = 0.55f;
// The seats are the middle column of the belly.
constexpr int kSeatBlocks[2] = {1, 4};

// ---- Tuning ---------------------------------------------------------------------------------------
constexpr float kGroundLift = 2.f;
constexpr float kWalkSpeed = 0.3f;
constexpr float kLegRate = 220.f;
constexpr float kFootRate = 240.f;
constexpr float kBalance = 0.35f;
constexpr int kJump = 90;
constexpr float kArmDeadZone = 4.f;
constexpr float kArmRate = 40.f;
// Ground resistances: the ape lands its jumps on its feet, legs and hips, and walks on its
// fists.
constexpr float kFootGroundRes = 0.15f;
constexpr float kLegGroundRes = 0.2f;
constexpr float kPelvisGroundRes = 0.3f;
constexpr float kFistGroundRes = 0.5f;
// Push field around the chest.
constexpr float kBodyPushRadius = 1.6f;
constexpr float kBodyPush = 70.f;
// Blows and stomps: the knock-back of a fist blow or a stomp, the stomp speed (squared), and
// the force at which a hand's hold breaks.
constexpr float kBlowForce = 5500.f;
constexpr float kStompSpeedSq = 200.f;
constexpr float kGrabBreakForce = 2500.f;

// ---- Helpers -------------------------------------------------------------------------------------

eng::render::SpriteRenderer* feature(eng::Transform* parent, const char* name, const art::SpritePtr& picture, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(picture);
    r->setSortingOrder(order);
    return r;
}

}  // namespace

eng::GameObject* buildApe() {
    eng::GameObject* root = eng::GameObject::Create("ape");
    auto* cont = root->AddComponent<brakkaCont>();
    auto* life = root->AddComponent<characters::brakkaLife>();
    auto* walk = root->AddComponent<brakkaMove>();
    creature::addImpactSounds(*root);
    creature::addComputerOpponent(*root, cont);

    cont->rl = life;
    cont->stateScript = {eng::Ref<eng::Component>(walk)};
    cont->StateRobot = 0;
    cont->explodeSFXAddress = SoundAddresses::kExplosion;
    cont->Pilot = [] { return buildApePilot(); };
    cont->force = kGroundLift;
    cont->MIN_SPEED_ARM = kArmDeadZone;
    cont->MAX_SPEED_ARM = kArmRate;
    life->colSets = apeColorSets();
    walk->kc = cont;

    const creature::RagdollBuilder ragdoll(*root, kPelvisAt, cont);
    creature::BipedRig rig;
    rig.bassin = ragdoll.piece(kBassin, art::pelvis(kBassin.size), "bassin", kBassin.order);
    rig.ventre = ragdoll.piece(kVentre, art::belly(kVentre.size), "ventre", kVentre.order);
    rig.corps = ragdoll.piece(kCorps, art::chest(kCorps.size), "corps", kCorps.order);
    rig.epaule2 = ragdoll.piece(kEpaule, art::upperArm(kEpaule.size), "epaule2", kFarArmOrder);
    rig.tete = ragdoll.piece(kTete, art::head(kTete.size), "tete", kTete.order);
    rig.bras2 = ragdoll.piece(kBras, art::forearm(kBras.size), "bras2", kFarArmOrder);
    rig.epaule1 = ragdoll.piece(kEpaule, art::upperArm(kEpaule.size), "epaule1", kEpaule.order);
    rig.bras1 = ragdoll.piece(kBras, art::forearm(kBras.size), "bras1", kBras.order);
    rig.jambe2 = ragdoll.piece(kJambe, art::thigh(kJambe.size), "jambe2", kFarLegOrder);
    rig.pied2 = ragdoll.piece(kPied, art::foot(kPied.size), "pied2", kFarLegOrder);
    rig.jambe1 = ragdoll.piece(kJambe, art::thigh(kJambe.size), "jambe1", kJambe.order);
    rig.pied1 = ragdoll.piece(kPied, art::foot(kPied.size), "pied1", kPied.order);
    const auto& [bassin, ventre, corps, tete, epaule1, epaule2, bras1, bras2, jambe1, jambe2, pied1, pied2] = rig;

    // Held at the spawn point until the map has loaded: pelvis and belly fixed, feet kinematic.
    rig.holdAtSpawn(true);
    // Fists strike; limbs hang from their joint end, head and trunk stand on theirs; the legs
    // and fists take the ground too.
    rig.linkBlocks(kFootGroundRes, kPelvisGroundRes);
    for (const Piece* p : {&jambe1, &jambe2}) p->part->solRes = kLegGroundRes;
    for (const Piece* p : {&bras1, &bras2}) p->part->solRes = kFistGroundRes;

    // Hinges: each on the moving piece, connected to the piece it hangs from.
    cont->hjBody = ragdoll.hinge(ventre, bassin, kWaist, -kTrunkWindow, kTrunkWindow);
    // The chest's window is kept on the belly: the chest rises from the belly's lean, it does not
    // fold further down.
    cont->hjNeck = ragdoll.hinge(ventre, corps, kChestJoint, -kTrunkWindow, kTrunkWindow);
    cont->hjHead = ragdoll.hinge(tete, corps, kNeck, -brakkaCont::StartHeadTurn, brakkaCont::StartHeadTurn);
    rig.hingeLimbs(ragdoll, *cont, {kShoulder, kElbow, kHip, kKnee, kShoulderWindow, -kStartLeg, kStartLeg, 0.f, kStartFoot});

    // The controller's bodies and parts, and the feet.
    rig.wire(*cont);
    rig.fitFeet<characters::brakkaFoot>(cont, kWalkSpeed);

    // The face looks out along the head's length; eye and mouth sit on it.
    eng::render::SpriteRenderer* face = feature(&tete.go->transform(), "face", art::face(), kFaceOrder);
    face->transform().setLocalRotation(kFaceTurn);
    face->transform().setLocalScale({kFaceScale, kFaceScale});
    cont->face = face;
    cont->eye = feature(&face->transform(), "eye", art::eye(), kFeatureOrder);
    cont->mouth = feature(&face->transform(), "mouth", art::mouth(), kFeatureOrder);

    // Sprites by colour region: the hips carry the saddle.
    life->Tete = {tete.sprite};
    life->cou = {bassin.sprite};
    life->corps = {corps.sprite};
    life->ventre = {ventre.sprite};
    life->jambe = {jambe1.sprite, jambe2.sprite};
    life->pied = {pied1.sprite, pied2.sprite};
    life->bras = {epaule1.sprite, epaule2.sprite};
    life->main = {bras1.sprite, bras2.sprite};
    life->visor = face;
    life->eye = cont->eye;
    life->mouth = cont->mouth;

    // Push field around the chest (its mask is set after spawning).
    life->pe = creature::addBodyPushField(*root, corps.rb, kBodyPushRadius, kBodyPush);

    // Fists: each grabs with a holding hinge of its own and strikes with the fighter's one
    // knock-back effector, which the feet's stomps fire too.
    body::hitEffector* push = rig.fitFists(*root, cont, kBlowForce, kGrabBreakForce);
    for (const Piece* p : {&pied1, &pied2}) creature::addRam(*p, push, kBlowForce, kStompSpeedSq);

    // Walking.
    walk->equilforce = kBalance;
    walk->jumpForce = kJump;
    walk->speedMoveleg1 = walk->speedMoveleg2 = kLegRate;
    walk->speedMovefoot1 = walk->speedMovefoot2 = kFootRate;

    // Losses: each handler runs when a block it is bound to breaks. The parts keep the default
    // threshold, so no loss asks the ape to be destroyed from outside.
    rig.bindHandLosses(cont);
    characters::bindBlockLoss(corps.part, cont, {}, [cont] { cont->lostCabinePLace(); });
    characters::bindBlockLoss(ventre.part, cont, {kSeatBlocks[0], kSeatBlocks[1]}, [cont] { cont->destroySit(); });
    characters::bindBlockLoss(bassin.part, cont, {}, [cont] { cont->lostBassin(); });
    characters::bindBlockLoss(tete.part, cont, {}, [cont] { cont->destroyEye(); });
    for (const Piece* p : {&pied1, &pied2}) characters::bindBlockLoss(p->part, cont, {}, [cont] { cont->piedDestroid(); });
    return root;
}

eng::GameObject* buildApePilot() { return creature::buildPilotFigure("apePilot"); }

void registerApe(eng::Engine& engine) {
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kApeType], [] { return buildApe(); });
}

}  // namespace content
