#include "content/robot/RobotTemplate.h"

#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "content/ContentAddresses.h"
#include "content/SoundAddresses.h"
#include "content/creature/BipedRig.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/JetArt.h"
#include "content/creature/JetFittings.h"
#include "content/creature/PilotFigure.h"
#include "content/creature/PushFields.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/SpriteChild.h"
#include "content/robot/RobotAbilities.h"
#include "content/robot/RobotArt.h"
#include "content/robot/RobotColorSets.h"
#include "content/robot/RobotMoveAbilities.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "core/PhysicsLayers.h"
#include "engine/physics/LayerMask.h"
#include "robot/RobotController.h"
#include "robot/bladeLeg.h"
#include "robot/flyBot.h"
#include "robot/groundBot.h"
#include "robot/pied.h"
#include "robot/protectBot.h"
#include "robot/roboCont.h"
#include "robot/robotLife.h"
#include "robot/spriteInPart.h"
#include "robot/visorRobot.h"

namespace content {

namespace {

using creature::Piece;
using creature::PieceSpec;
using creature::spriteChild;
using eng::Color;
using eng::Vec2;
using robot::RobotController;
namespace art = RobotArt;

// ---- Body plan (world units, kg, degrees) ------------------------------------------------------
// The pelvis sits this far below the spawn point, so the boots hang just above the ground.
constexpr Vec2 kPelvisAt{0.f, -3.05f};

// Each piece: box, centre relative to the pelvis, mass, drawing order, blocks across and down.
constexpr PieceSpec kBassin{{1.2f, 0.6f}, {0.f, 0.f}, 14.f, 4, 4, 3};
constexpr PieceSpec kVentre{{0.95f, 0.55f}, {0.f, 0.55f}, 7.f, 4, 3, 2};
constexpr PieceSpec kCorps{{1.5f, 1.3f}, {0.f, 1.45f}, 12.f, 5, 4, 4};
constexpr PieceSpec kTete{{0.8f, 0.72f}, {0.f, 2.5f}, 3.f, 7, 3, 3};
constexpr PieceSpec kEpaule{{0.36f, 0.85f}, {0.f, 1.6f}, 2.5f, 13, 2, 3};
constexpr PieceSpec kBras{{0.44f, 0.95f}, {0.f, 0.7f}, 2.5f, 14, 3, 3};
constexpr PieceSpec kJambe{{0.48f, 1.05f}, {0.f, -0.72f}, 7.f, 9, 2, 3};
constexpr PieceSpec kPied{{0.9f, 0.5f}, {0.15f, -1.5f}, 6.f, 10, 3, 2};
// The far arm and leg draw behind the body.
constexpr int kFarArmOrder = 1;
constexpr int kFarLegOrder = 2;

// Hinge pivots (relative to the pelvis) and the windows the template starts with.
constexpr Vec2 kWaist{0.f, 0.28f};
constexpr Vec2 kChestJoint{0.f, 0.82f};
constexpr Vec2 kNeck{0.f, 2.14f};
constexpr Vec2 kShoulder{0.f, 2.03f};
constexpr Vec2 kElbow{0.f, 1.18f};
constexpr Vec2 kHip{0.f, -0.2f};
constexpr Vec2 kAnkle{0.f, -1.25f};
constexpr float kTrunkWindow = 3.f;
constexpr float kNeckWindow = 12.f;
constexpr float kShoulderWindow = 170.f;
constexpr float kHipWindow = 2.f;
constexpr float kAnkleWindow = 2.f;

// The chest's grid (4 by 4): the outer ring of twelve blocks is the cabin, the two lower inner
// blocks the seats, the two upper inner ones the pilot's window.
const std::vector<int> kCabinBlocks = {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15};
const std::vector<int> kSeatBlocks = {9, 10};

// ---- Tuning ---------------------------------------------------------------------------------------
constexpr float kGroundPush = 3.f;
constexpr float kBalance = 8.f;
constexpr float kWalkSpeed = 0.25f;
constexpr float kFlyThrust = 300.f;
// Walking: hip and ankle swing rates of the gaits (degrees per second), the jump, gait A.
constexpr float kLegRate = 160.f;
constexpr float kFootRate = 180.f;
constexpr int kJump = 400;
constexpr int kGaitA = 0;
// Flying: the chest's turn toward the stick, the share of the thrust, the fuel a step burns,
// the legs' spread and the steps between swaps.
constexpr float kFlyTurn = 6.f;
constexpr float kFlyRatio = 0.5f;
constexpr float kFlyCost = 0.4f;
constexpr int kLegSwapSteps = 12;
constexpr float kLegSpread = 20.f;
// The blade feet's knock-back.
constexpr float kBladeForce = 3000.f;
constexpr float kArmDeadZone = 4.f;
constexpr float kArmRate = 40.f;
constexpr float kGripStrength = 300.f;
// The boots take a landing from a flight or a jump (up to about 15 units a second) unharmed.
constexpr float kFootGroundRes = 0.02f;
constexpr float kPelvisGroundRes = 0.5f;
// Push fields: around the chest, and the jet blast under each boot while it flies.
constexpr float kBodyPushRadius = 1.3f;
constexpr float kBodyPush = 60.f;
constexpr Vec2 kJetAt{0.f, -0.45f};
constexpr Vec2 kJetFieldSize{0.8f, 1.2f};
constexpr Vec2 kJetFieldOffset{0.f, -0.55f};
constexpr float kJetFieldPush = 150.f;
constexpr float kGlowSize = 1.5f;
// Blows: the knock-back of a fist, and the force at which a hand's hold breaks.
constexpr float kBlowForce = 4500.f;
constexpr float kGrabBreakForce = 2500.f;
// Loss handler arguments.
constexpr float kShoulderGripLoss = 25.f;
constexpr float kHeadStun = 20.f;
// Details' places in their pieces (facing right).
constexpr Vec2 kVisorAt{0.13f, 0.06f};
constexpr Vec2 kNeckAt{0.f, 0.72f};
constexpr Vec2 kStripeAt{0.36f, 0.42f};
constexpr Vec2 kBoltAt{-0.34f, 0.08f};
constexpr Vec2 kBootCapAt{-0.03f, 0.2f};
constexpr float kGaugeLift = 0.02f;

// ---- Helpers -------------------------------------------------------------------------------------

// The robot's jets burn pale blue to orange.
const creature::JetFlameLook kFlame{0.12f, 0.25f, 5.f, 8.f, 0.12f, 0.22f, Color{0.8f, 0.95f, 1.f, 1.f}, Color{1.f, 0.7f, 0.25f, 1.f},
                                    8.f, 0.05f, Color{0.85f, 0.95f, 1.f, 1.f}, Color{1.f, 0.35f, 0.05f, 0.f}};

// A marking that falls off with the block under it.
eng::render::SpriteRenderer* decal(const Piece& on, const char* name, Vec2 at, const eng::render::SpritePtr& picture, int order) {
    eng::render::SpriteRenderer* r = nullptr;
    eng::GameObject* go = spriteChild(&on.go->transform(), name, at, picture, order, &r);
    go->AddComponent<robot::spriteInPart>()->part = on.part;
    return r;
}

}  // namespace

eng::GameObject* buildRobot() {
    eng::GameObject* root = eng::GameObject::Create("robot");
    auto* cont = root->AddComponent<RobotController>();
    auto* life = root->AddComponent<robot::robotLife>();
    auto* walk = root->AddComponent<robot::groundBot>();
    auto* fly = root->AddComponent<robot::flyBot>();
    auto* visor = root->AddComponent<robot::visorRobot>();
    root->AddComponent<robot::roboCont>();
    root->AddComponent<robot::protectBot>();
    creature::addImpactSounds(*root);
    creature::addComputerOpponent(*root, cont);

    cont->rl = life;
    cont->stateScript = {eng::Ref<eng::Component>(walk), eng::Ref<eng::Component>(fly)};
    cont->explodeSFXAddress = SoundAddresses::kExplosion;
    cont->Pilot = [] { return buildRobotPilot(); };
    cont->force = kGroundPush;
    cont->equilforce = kBalance;
    cont->flySpeed = kFlyThrust;
    cont->MIN_SPEED_ARM = kArmDeadZone;
    cont->MAX_SPEED_ARM = kArmRate;
    cont->grabHand1Strenght = cont->grabHand2Strenght = kGripStrength;
    life->rc = cont;
    life->colSets = robotColorSets();
    walk->rb = cont;
    walk->speedJambe = kLegRate;
    walk->speedPied = kFootRate;
    walk->jumpForce = kJump;
    walk->walkType = kGaitA;
    // The probes look for the ground and buildings: layers without trigger-only objects.
    walk->groundMask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building);
    fly->rb = cont;
    fly->rl = life;
    // The flight script waits for a take-off (its flames show while it is on).
    fly->setEnabled(false);
    fly->counterBalance = kFlyTurn;
    fly->speedRatio = kFlyRatio;
    fly->costFuel = kFlyCost;
    fly->maxTIme = kLegSwapSteps;
    fly->rotLeg = kLegSpread;
    visor->rc = cont;

    const creature::RagdollBuilder ragdoll(*root, kPelvisAt, cont);
    creature::BipedRig rig;
    rig.bassin = ragdoll.piece(kBassin, art::pelvis(kBassin.size), "bassin", kBassin.order);
    rig.ventre = ragdoll.piece(kVentre, art::belly(kVentre.size), "ventre", kVentre.order);
    rig.corps = ragdoll.piece(kCorps, art::cabin(kCorps.size), "corps", kCorps.order);
    rig.epaule2 = ragdoll.piece(kEpaule, art::upperArm(kEpaule.size), "epaule2", kFarArmOrder);
    rig.bras2 = ragdoll.piece(kBras, art::fist(kBras.size), "bras2", kFarArmOrder);
    rig.tete = ragdoll.piece(kTete, art::head(kTete.size), "tete", kTete.order);
    rig.epaule1 = ragdoll.piece(kEpaule, art::upperArm(kEpaule.size), "epaule1", kEpaule.order);
    rig.bras1 = ragdoll.piece(kBras, art::fist(kBras.size), "bras1", kBras.order);
    rig.jambe2 = ragdoll.piece(kJambe, art::leg(kJambe.size), "jambe2", kFarLegOrder);
    rig.pied2 = ragdoll.piece(kPied, art::boot(kPied.size), "pied2", kFarLegOrder);
    rig.jambe1 = ragdoll.piece(kJambe, art::leg(kJambe.size), "jambe1", kJambe.order);
    rig.pied1 = ragdoll.piece(kPied, art::boot(kPied.size), "pied1", kPied.order);
    const auto& [bassin, ventre, corps, tete, epaule1, epaule2, bras1, bras2, jambe1, jambe2, pied1, pied2] = rig;

    // Held where it was drawn until the map has loaded: the pelvis fixed, the boots kinematic.
    rig.holdAtSpawn(false);
    // Fists strike; limbs hang from their joint end, the trunk and head stand on theirs.
    rig.linkBlocks(kFootGroundRes, kPelvisGroundRes);

    // Hinges: each on the moving piece, connected to the piece it hangs from.
    ragdoll.hinge(ventre, bassin, kWaist, -kTrunkWindow, kTrunkWindow);
    ragdoll.hinge(corps, ventre, kChestJoint, -kTrunkWindow, kTrunkWindow);
    ragdoll.hinge(tete, corps, kNeck, -kNeckWindow, kNeckWindow);
    rig.hingeLimbs(ragdoll, *cont,
                   {kShoulder, kElbow, kHip, kAnkle, kShoulderWindow, -kHipWindow, kHipWindow, -kAnkleWindow, kAnkleWindow});

    // The controller's bodies and parts, and the boots.
    rig.wire(*cont);
    cont->footPart = {eng::Ref<body::partRobot>(pied1.part), eng::Ref<body::partRobot>(pied2.part)};
    rig.fitFeet<robot::pied>(cont, kWalkSpeed);

    // Details: the visor (it turns with the stick), the neck, the boots' ankle caps and markings.
    eng::render::SpriteRenderer* glass = nullptr;
    spriteChild(&tete.go->transform(), "visor", kVisorAt, art::visor(), kTete.order + 1, &glass);
    life->visor = glass;
    visor->sp = glass;
    eng::render::SpriteRenderer* neck = nullptr;
    spriteChild(&corps.go->transform(), "neck", kNeckAt, art::neck(), kTete.order - 1, &neck);
    eng::render::SpriteRenderer* caps[2]{};
    for (int i = 0; i < 2; ++i) {
        const Piece& p = i == 0 ? pied1 : pied2;
        caps[i] = decal(p, "bootCap", kBootCapAt, art::bootCap(), p.sprite->sortingOrder() + 1);
    }
    decal(corps, "stripe", kStripeAt, art::stripe(), kCorps.order + 1);
    decal(bassin, "bolt", kBoltAt, art::bolt(), kBassin.order + 1);

    // Sprites by colour region; the boots' caps come first (the gauges draw at their order).
    life->Tete = {tete.sprite};
    life->cou = {neck};
    life->corps = {corps.sprite};
    life->ventre = {ventre.sprite};
    life->bassin = {bassin.sprite};
    life->jambe = {jambe1.sprite, jambe2.sprite};
    life->pied = {caps[0], caps[1], pied1.sprite, pied2.sprite};
    life->avantBras = {epaule1.sprite, epaule2.sprite};
    life->main = {bras1.sprite, bras2.sprite};

    // Fuel gauges (back and bar) and jet flames over the three jet blocks of each boot; the
    // flame object under each boot, with its jet blast, while flying.
    const creature::JetGaugeLook gauges{creature::JetArt::gaugeBack(art::PixelsPerUnit), creature::JetArt::gaugeBar(art::PixelsPerUnit),
                                        kGaugeLift, 1};
    creature::fitJets(*cont, pied1, pied2, kPied.size, gauges, kFlame);
    for (size_t i = 0; i < 2; ++i) {
        const Piece& p = i == 0 ? pied1 : pied2;
        eng::GameObject* flame = creature::followField(*root, "flame", p.rb, kJetAt);
        spriteChild(&flame->transform(), "jetGlow", {}, art::glow(), p.sprite->sortingOrder() - 1)
            ->transform()
            .setLocalScale({kGlowSize, kGlowSize});
        eng::GameObject* blast = eng::GameObject::Create("footPropulse", &flame->transform());
        blast->transform().setLocalPosition(kJetFieldOffset - kJetAt);
        life->footPropulse[i] = creature::addJetBlast(*blast, kJetFieldSize, kJetFieldPush);
        flame->SetActive(false);
        cont->pr[i] = flame;
    }

    // The push field around the chest (its mask opens to the other teams after spawning).
    life->pe = creature::addBodyPushField(*root, corps.rb, kBodyPushRadius, kBodyPush);

    // Fists: each grabs with a holding hinge of its own and strikes through the fighter's one
    // knock-back effector.
    body::hitEffector* push = rig.fitFists(*root, cont, kBlowForce, kGrabBreakForce);
    // The first fist's abilities: the rocket marker and the ground slam.
    RobotAbilities::fitFist(*bras1.go, kBras.order);
    // The head's beam from the visor and the chest's shoulder cannon.
    RobotAbilities::fitHead(*tete.go, kVisorAt, kTete.order);
    RobotAbilities::fitChest(*corps.go, kCorps.order);
    // Movement: the far boot's dash, the cabin's turbo and the pelvis's short jump back.
    RobotMoveAbilities::fitBoot(*pied2.go, kFarLegOrder);
    RobotMoveAbilities::fitCabin(*corps.go, kCorps.order);
    RobotMoveAbilities::fitPelvis(*bassin.go, kBassin.order);
    // Boots: spinning blades that strike through the same effector.
    for (int i = 0; i < 2; ++i) {
        const Piece& p = i == 0 ? pied1 : pied2;
        auto* blade = p.go->AddComponent<robot::bladeLeg>();
        blade->rc = cont;
        blade->pr = p.part;
        blade->foot1 = i == 0;
        blade->hitEffect = push;
        blade->force = kBladeForce;
    }

    // Losses: each handler runs when a block it is bound to breaks. A jet block's own handlers run
    // before the boot's recount, which sets the thrust and capacity from the jets still there.
    using characters::bindBlockLoss;
    rig.bindHandLosses(cont);
    bindBlockLoss(epaule1.part, cont, {}, [cont] { cont->lowerStrenght1(kShoulderGripLoss); });
    bindBlockLoss(epaule2.part, cont, {}, [cont] { cont->lowerStrenght2(kShoulderGripLoss); });
    bindBlockLoss(tete.part, cont, {}, [cont, visor] {
        visor->BrockVisor();
        cont->stunEffect(kHeadStun);
    });
    characters::bindPartEmptied(tete.part, cont, [cont] { cont->lostHead(); });
    bindBlockLoss(corps.part, cont, kCabinBlocks, [cont] { cont->lostCabinePLace(); });
    bindBlockLoss(corps.part, cont, kSeatBlocks, [cont] { cont->destroySit(); });
    bindBlockLoss(bassin.part, cont, {}, [cont] { cont->lostBassin(); });
    // A damaged leg walks with the second gait.
    for (const Piece* leg : {&jambe1, &jambe2}) bindBlockLoss(leg->part, cont, {}, [walk] { walk->lostStableLeg(); });
    for (int f = 0; f < 2; ++f) {
        body::partRobot* part = f == 0 ? pied1.part : pied2.part;
        for (int j = 0; j < 3; ++j)
            bindBlockLoss(part, cont, {RobotController::JetBlocks[j]}, [cont, f, k = f * 3 + j] {
                if (f == 0) cont->propulsor1Destroid();
                else cont->propulsor2Destroid();
                cont->disablePropulsor(k);
            });
        bindBlockLoss(part, cont, {}, [cont] { cont->piedDestroid(); });
    }
    return root;
}

eng::GameObject* buildRobotPilot() { return creature::buildPilotFigure("robotPilot"); }

void registerRobot(eng::Engine& engine) {
    RobotAbilities::registerTypes(engine);
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kRobotType], [] { return buildRobot(); });
}

}  // namespace content
