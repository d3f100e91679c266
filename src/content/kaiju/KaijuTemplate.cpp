#include "content/kaiju/KaijuTemplate.h"

#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "characters/kaiju/VorgaxCont.h"
#include "characters/kaiju/VorgaxFoot.h"
#include "characters/kaiju/vorgaxFly.h"
#include "characters/kaiju/vorgaxLife.h"
#include "characters/kaiju/vorgaxMove.h"
#include "content/ContentAddresses.h"
#include "content/SoundAddresses.h"
#include "content/creature/BeamFittings.h"
#include "content/creature/BipedRig.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/JetArt.h"
#include "content/creature/JetFittings.h"
#include "content/creature/PilotFigure.h"
#include "content/creature/PushFields.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/SpriteChild.h"
#include "content/creature/StrikeFittings.h"
#include "content/kaiju/KaijuArt.h"
#include "content/kaiju/KaijuColorSets.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using characters::VorgaxCont;
using creature::Piece;
using creature::PieceSpec;
using creature::spriteChild;
using eng::Color;
using eng::Vec2;
namespace art = KaijuArt;

// ---- Body plan (world units, kg, degrees) ------------------------------------------------------
// The pelvis sits this far below the spawn point, so the feet start just above the ground.
constexpr Vec2 kPelvisAt{0.f, -2.4f};

// Each piece: box, centre relative to the pelvis, mass, drawing order, blocks across and down.
constexpr PieceSpec kBassin{{1.5f, 0.9f}, {0.f, 0.f}, 20.f, 4, 4, 3};
constexpr PieceSpec kVentre{{1.3f, 0.8f}, {0.f, 0.82f}, 10.f, 4, 3, 2};
constexpr PieceSpec kCorps{{1.7f, 1.4f}, {0.f, 1.9f}, 14.f, 5, 4, 3};
constexpr PieceSpec kTete{{0.95f, 1.5f}, {0.f, 3.32f}, 4.f, 7, 3, 3};
constexpr PieceSpec kEpaule{{0.42f, 0.95f}, {0.f, 1.8f}, 3.f, 13, 2, 3};
constexpr PieceSpec kBras{{0.5f, 1.05f}, {0.f, 0.86f}, 3.f, 14, 3, 3};
constexpr PieceSpec kJambe{{0.6f, 1.1f}, {0.f, -0.7f}, 8.f, 9, 2, 3};
constexpr PieceSpec kPied{{0.66f, 1.1f}, {0.f, -1.75f}, 8.f, 10, 3, 2};
constexpr PieceSpec kTail[3] = {{{0.6f, 1.2f}, {0.f, 0.6f}, 5.f, 0, 2, 2},
                                {{0.45f, 1.3f}, {0.f, 1.8f}, 3.f, 0, 2, 2},
                                {{0.32f, 1.f}, {0.f, 2.92f}, 2.f, 0, 1, 2}};
constexpr const char* kTailNames[3] = {"tail0", "tail1", "tail2"};
// The far arm and leg draw behind the body.
constexpr int kFarArmOrder = 1;
constexpr int kFarLegOrder = 2;

// Hinge pivots (relative to the pelvis) and the windows the template starts with.
constexpr Vec2 kWaist{0.f, 0.42f};
constexpr Vec2 kChestJoint{0.f, 1.2f};
constexpr Vec2 kNeck{0.f, 2.57f};
constexpr Vec2 kShoulder{0.f, 2.25f};
constexpr Vec2 kElbow{0.f, 1.36f};
constexpr Vec2 kHip{0.f, -0.2f};
constexpr Vec2 kKnee{0.f, -1.2f};
constexpr Vec2 kTailRoot[3] = {{0.f, 0.05f}, {0.f, 1.17f}, {0.f, 2.42f}};
constexpr float kTrunkWindow = 12.f;
constexpr float kShoulderWindow = 170.f;

// ---- Tuning ---------------------------------------------------------------------------------------
constexpr float kGroundPush = 3.f;
constexpr float kWalkSpeed = 0.22f;
constexpr float kFlyThrust = 260.f;
constexpr float kFlyRatio = 0.6f;
constexpr float kFlyCost = 0.5f;
constexpr float kFlyTurn = 6.f;
constexpr int kLegScissorSteps = 12;
constexpr float kLegScissor = 20.f;
constexpr float kHeadPush = 60.f;
constexpr float kUpright = 0.25f;
constexpr int kJump = 400;
constexpr float kLegRate = 160.f;
constexpr float kFootRate = 180.f;
constexpr float kTailRate = 140.f;
constexpr float kArmDeadZone = 4.f;
constexpr float kArmRate = 40.f;
constexpr float kFootGroundRes = 0.3f;
constexpr float kPelvisGroundRes = 0.5f;
// Beam.
constexpr float kBeamPush = 800.f;
constexpr float kBeamRecoil = -150.f;
constexpr int kBeamPositions = 6;
constexpr float kFlareRadius = 0.45f;
constexpr float kFlareScale = 1.5f;
// The beam starts at the head's centre and runs out under it; flare and indicator over it.
constexpr int kBeamOrder = 6;
constexpr int kFlareOrder = 14;
const Color kBeamStart{0.75f, 1.f, 1.f, 1.f};
const Color kBeamEnd{0.3f, 0.85f, 1.f, 0.85f};
// Push fields.
constexpr float kBodyPushRadius = 1.4f;
constexpr float kBodyPush = 60.f;
constexpr Vec2 kJetFieldSize{0.8f, 1.2f};
constexpr Vec2 kJetFieldOffset{0.f, -1.2f};
constexpr float kJetFieldPush = 150.f;
// Blows and rams: the knock-back of a hand blow or a ram, the ram speed (squared), and the
// force at which a hand's hold breaks.
constexpr float kBlowForce = 5000.f;
constexpr float kRamSpeedSq = 200.f;
constexpr float kGrabBreakForce = 2500.f;
// Loss handler arguments.
constexpr float kShoulderGripLoss = 25.f;
constexpr float kHeadStun = 25.f;
// Gauges, flames, glow.
constexpr float kGaugeLift = 0.08f;
constexpr float kGlowSize = 1.6f;
constexpr float kSpikeScale = 1.4f;

// ---- Helpers -------------------------------------------------------------------------------------

// The kaiju's jets burn yellow to orange.
const creature::JetFlameLook kFlame{0.15f, 0.3f, 4.f, 7.f, 0.14f, 0.26f, Color{1.f, 0.9f, 0.45f, 1.f}, Color{1.f, 0.5f, 0.1f, 1.f},
                                    10.f, 0.06f, Color{1.f, 0.85f, 0.4f, 1.f}, Color{0.9f, 0.2f, 0.05f, 0.f}};

}  // namespace

eng::GameObject* buildKaiju() {
    eng::GameObject* root = eng::GameObject::Create("kaiju");
    auto* cont = root->AddComponent<VorgaxCont>();
    auto* life = root->AddComponent<characters::vorgaxLife>();
    auto* walk = root->AddComponent<characters::vorgaxMove>();
    auto* fly = root->AddComponent<characters::vorgaxFly>();
    fly->setEnabled(false);
    creature::addImpactSounds(*root);
    creature::addComputerOpponent(*root, cont);

    cont->rl = life;
    cont->stateScript = {eng::Ref<eng::Component>(walk), eng::Ref<eng::Component>(fly)};
    cont->explodeSFXAddress = SoundAddresses::kExplosion;
    cont->Pilot = [] { return buildKaijuPilot(); };
    cont->force = kGroundPush;
    cont->flySpeed = kFlyThrust;
    cont->MIN_SPEED_ARM = kArmDeadZone;
    cont->MAX_SPEED_ARM = kArmRate;
    life->rc = cont;
    life->colSets = kaijuColorSets();
    walk->gc = cont;
    fly->rb = cont;
    fly->rl = life;

    // The bodies, in the order of the fighter's body list (the beam pulls entry 4, the head).
    const creature::RagdollBuilder ragdoll(*root, kPelvisAt, cont);
    creature::BipedRig rig;
    rig.bassin = ragdoll.piece(kBassin, art::pelvis(kBassin.size), "bassin", kBassin.order);
    rig.ventre = ragdoll.piece(kVentre, art::seats(kVentre.size), "ventre", kVentre.order);
    rig.corps = ragdoll.piece(kCorps, art::cabin(kCorps.size), "corps", kCorps.order);
    rig.epaule2 = ragdoll.piece(kEpaule, art::limb(kEpaule.size), "epaule2", kFarArmOrder);
    rig.tete = ragdoll.piece(kTete, art::head(kTete.size), "tete", kTete.order);
    rig.bras2 = ragdoll.piece(kBras, art::hand(kBras.size), "bras2", kFarArmOrder);
    rig.epaule1 = ragdoll.piece(kEpaule, art::limb(kEpaule.size), "epaule1", kEpaule.order);
    rig.bras1 = ragdoll.piece(kBras, art::hand(kBras.size), "bras1", kBras.order);
    rig.jambe2 = ragdoll.piece(kJambe, art::limb(kJambe.size), "jambe2", kFarLegOrder);
    rig.pied2 = ragdoll.piece(kPied, art::foot(kPied.size), "pied2", kFarLegOrder);
    rig.jambe1 = ragdoll.piece(kJambe, art::limb(kJambe.size), "jambe1", kJambe.order);
    rig.pied1 = ragdoll.piece(kPied, art::foot(kPied.size), "pied1", kPied.order);
    const auto& [bassin, ventre, corps, tete, epaule1, epaule2, bras1, bras2, jambe1, jambe2, pied1, pied2] = rig;
    Piece tail[3]{};
    for (int i = 0; i < 3; ++i) tail[i] = ragdoll.piece(kTail[i], art::tailPiece(kTail[i].size), kTailNames[i], kTail[i].order);

    // Held at the spawn point until the map has loaded: the pelvis fixed, the feet kinematic.
    rig.holdAtSpawn(false);
    // Hands strike; limbs hang from their joint end, the head and tail stand on theirs.
    rig.linkBlocks(kFootGroundRes, kPelvisGroundRes);
    tail[0].part->connectBot = true;
    for (int i = 1; i < 3; ++i) {
        tail[i].part->connectBot = true;
        tail[i].part->isConnectToPart = true;
        tail[i].part->conectToLow = false;
        tail[i].part->connectedPart = tail[i - 1].part;
    }

    // Hinges: each on the moving piece, connected to the piece it hangs from.
    ragdoll.hinge(ventre, bassin, kWaist, -kTrunkWindow, kTrunkWindow);
    ragdoll.hinge(corps, ventre, kChestJoint, -kTrunkWindow, kTrunkWindow);
    cont->hj_head = ragdoll.hinge(tete, corps, kNeck, 0.f, characters::vorgaxMove::HeadTurn);
    using characters::vorgaxMove;
    rig.hingeLimbs(ragdoll, *cont,
                   {kShoulder, kElbow, kHip, kKnee, kShoulderWindow, -vorgaxMove::StandLeg, vorgaxMove::StandLeg, 0.f, vorgaxMove::StandFoot});
    for (int i = 0; i < 3; ++i) {
        const float up = characters::vorgaxMove::TailUpFirst + characters::vorgaxMove::TailUpStep * static_cast<float>(i);
        cont->hj_tail.emplace_back(ragdoll.hinge(tail[i], i == 0 ? bassin : tail[i - 1], kTailRoot[i], -characters::vorgaxMove::TailDown, up));
        cont->tail.emplace_back(tail[i].rb);
    }

    // The controller's bodies and parts, and the feet.
    rig.wire(*cont);
    cont->leg1 = jambe1.rb;
    cont->leg2 = jambe2.rb;
    cont->foot1 = pied1.rb;
    cont->foot2 = pied2.rb;
    cont->footPart = {eng::Ref<body::partRobot>(pied1.part), eng::Ref<body::partRobot>(pied2.part)};
    life->headPart = tete.part;
    rig.fitFeet<characters::VorgaxFoot>(cont, kWalkSpeed);

    // Sprites by colour region.
    life->Tete = {tete.sprite};
    life->corps = {corps.sprite, ventre.sprite};
    life->bassin = {bassin.sprite};
    life->jambe = {jambe1.sprite, jambe2.sprite};
    life->pied = {pied1.sprite, pied2.sprite};
    life->bras = {epaule1.sprite, epaule2.sprite};
    life->main = {bras1.sprite, bras2.sprite};
    for (const Piece& t : tail) life->tail.emplace_back(t.sprite);

    // Eye, porthole, decals and spikes.
    cont->eye = spriteChild(&tete.go->transform(), "eye", VorgaxCont::EyeAt, art::eye(), kTete.order + 1);
    eng::render::SpriteRenderer* visor = nullptr;
    spriteChild(&corps.go->transform(), "visor", {0.f, 0.12f}, art::visor(), kCorps.order + 1, &visor);
    life->visor = visor;
    for (size_t i = 0; i < 4; ++i) {
        eng::render::SpriteRenderer* d = nullptr;
        spriteChild(&(i < 2 ? corps : bassin).go->transform(), "decal", VorgaxCont::DecalAt[i], art::decal(),
              (i < 2 ? kCorps.order : kBassin.order) + 1, &d);
        cont->pics[i] = d;
    }
    for (int i = 0; i < 3; ++i) {
        eng::render::SpriteRenderer* s = nullptr;
        eng::GameObject* spike = spriteChild(&tail[i].go->transform(), "spyke", {0.f, kTail[i].size.y * 0.4f}, art::spike(), -1, &s);
        spike->transform().setLocalScale({kSpikeScale, kSpikeScale});
        life->spyke.emplace_back(s);
    }

    // Fuel gauges (back and bar) and jet flames over the three jet blocks of each foot; the
    // jet glow under each foot while flying.
    const creature::JetGaugeLook gauges{creature::JetArt::gaugeBack(art::PixelsPerUnit), creature::JetArt::gaugeBar(art::PixelsPerUnit),
                                        kGaugeLift, 2};
    creature::fitJets(*cont, pied1, pied2, kPied.size, gauges, kFlame);
    for (size_t i = 0; i < 2; ++i) {
        const Piece& p = i == 0 ? pied1 : pied2;
        eng::GameObject* g = spriteChild(&p.go->transform(), "jetGlow", {0.f, -kPied.size.y * 0.6f}, art::glow(), p.sprite->sortingOrder() - 1);
        g->transform().setLocalScale({kGlowSize, kGlowSize});
        g->SetActive(false);
        cont->pr[i] = g;
    }

    // The mouth beam: its line, the flare at its end and the ready indicator.
    creature::addBeamLine(*life, *root, kBeamPositions, kBeamStart, kBeamEnd, kBeamOrder);
    creature::addBeamFlash(*life, *root, "laserFlare", art::flare(), kFlareOrder, kFlareRadius, kFlareScale);
    creature::addBeamIndicator(*life, *root, art::indicator(), kFlareOrder);
    creature::setBeamPush(*life, kBeamPush, kBeamRecoil);
    // The first segment meets the ground, buildings and every other side; reflections meet
    // everything, the kaiju itself included.
    life->layerLaser = creature::beamLayers();
    life->layerLaserMirror = creature::beamLayers();
    walk->groundMask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building);

    // Push fields: one around the body, one under each jet foot (masks set after spawning).
    life->pe = creature::addBodyPushField(*root, corps.rb, kBodyPushRadius, kBodyPush);
    for (size_t i = 0; i < 2; ++i) {
        const Piece& p = i == 0 ? pied1 : pied2;
        eng::GameObject* jetField = creature::followField(*root, "footPropulse", p.rb, kJetFieldOffset);
        life->footPropulse[i] = creature::addJetBlast(*jetField, kJetFieldSize, kJetFieldPush);
    }

    // Hands: each grabs with a holding hinge of its own and strikes with the fighter's one
    // knock-back effector, which the feet's and the tail tip's rams fire too.
    body::hitEffector* push = rig.fitFists(*root, cont, kBlowForce, kGrabBreakForce);
    for (const Piece* p : {&pied1, &pied2, static_cast<const Piece*>(&tail[2])}) creature::addRam(*p, push, kBlowForce, kRamSpeedSq);

    // Walking and flying.
    walk->headPushForce = kHeadPush;
    walk->equilforce = kUpright;
    walk->jumpForce = kJump;
    walk->speedMoveleg1 = walk->speedMoveleg2 = kLegRate;
    walk->speedMovefoot1 = walk->speedMovefoot2 = kFootRate;
    walk->speedMovetail = kTailRate;
    fly->counterBalance = kFlyTurn;
    fly->speedRatio = kFlyRatio;
    fly->costFuel = kFlyCost;
    fly->maxTIme = kLegScissorSteps;
    fly->rotLeg = kLegScissor;

    // Losses: each handler runs when a block it is bound to breaks.
    rig.bindHandLosses(cont);
    characters::bindBlockLoss(epaule1.part, cont, {}, [cont] { cont->lowerStrenght1(kShoulderGripLoss); });
    characters::bindBlockLoss(epaule2.part, cont, {}, [cont] { cont->lowerStrenght2(kShoulderGripLoss); });
    characters::bindBlockLoss(tete.part, cont, {}, [cont] {
        cont->destroyEye();
        cont->stunEffect(kHeadStun);
    });
    characters::bindBlockLoss(bassin.part, cont, {}, [cont] { cont->lostBassin(); });
    characters::bindBlockLoss(corps.part, cont, {}, [cont] { cont->lostCabinePLace(); });
    characters::bindBlockLoss(ventre.part, cont, {1, 4}, [cont] { cont->destroySit(); });
    for (int f = 0; f < 2; ++f) {
        body::partRobot* part = f == 0 ? pied1.part : pied2.part;
        characters::bindBlockLoss(part, cont, {}, [cont] { cont->piedDestroid(); });
        for (int j = 0; j < 3; ++j)
            characters::bindBlockLoss(part, cont, {VorgaxCont::JetBlocks[j]}, [cont, k = f * 3 + j] { cont->disablePropulsor(k); });
    }
    return root;
}

eng::GameObject* buildKaijuPilot() { return creature::buildPilotFigure("kaijuPilot"); }

void registerKaiju(eng::Engine& engine) {
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kKaijuType], [] { return buildKaiju(); });
}

}  // namespace content
