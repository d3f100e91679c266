#include "content/starfish/StarfishTemplate.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/groundColl.h"
#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "characters/starfish/starCont.h"
#include "characters/starfish/starLife.h"
#include "content/ContentAddresses.h"
#include "content/atlas/AtlasPictures.h"
#include "content/SoundAddresses.h"
#include "content/creature/BeamFittings.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/Piece.h"
#include "content/creature/PilotFigure.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/SpriteChild.h"
#include "content/creature/StrikeFittings.h"
#include "content/starfish/StarfishArt.h"
#include "content/starfish/StarfishAtlas.h"
#include "content/starfish/StarfishBodyPlan.h"
#include "content/starfish/StarfishColorSets.h"
#include "content/starfish/StarfishPicture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using characters::starCont;
using characters::parts::PartId;
using creature::Piece;
using creature::PieceSpec;
using creature::RagdollBuilder;
using eng::Color;
using eng::Vec2;
using namespace StarfishBodyPlan;

// ---- Body plan (world units, kg, degrees) ------------------------------------------------------
// The middle sits this far above the spawn point, so the two lower arms stand on the ground.
constexpr Vec2 kHeadAt{0.f, 0.4f};
// The middle: its part's blocks (nine, row by row from the top) are its life.
constexpr float kHeadMass = 30.f;
constexpr int kHeadColumns = 3, kHeadRows = 3;
// The marker and the beam over all.
constexpr int kMarkerOrder = 12, kBeamOrder = 11, kFlashOrder = 14;
// How far the eye's pieces follow the stick.
constexpr float kDistEye = 0.3f;

// ---- Tuning ---------------------------------------------------------------------------------------
constexpr float kLinearDrag = 1.f;
constexpr float kAngularDrag = 1.5f;
constexpr float kFriction = 0.6f;
// Resistances: the arms drag on the ground all the time and take little from it.
constexpr float kArmGroundRes = 0.004f;
constexpr float kHeadGroundRes = 0.02f;
constexpr float kArmFighterRes = 1.5f;
constexpr float kHeadDamageRes = 1.6f;
// Steering and the punch (template values of the controller).
constexpr float kForceHead = 450.f;
constexpr float kForceGround = 400.f;
constexpr float kSpeedTorque = 40.f;
constexpr float kRatioCounterTorque = 0.2f;
// The whip turns each arm by its angle off the stick, so the arm held straight at a foe gets
// little of it: the whip and the thrust are strong enough that a tip leaning on a foe is knocked
// off and back onto it, a new contact that costs the foe blocks.
constexpr float kForcePunch = -0.08f;
constexpr float kForcePunchHead = 500.f;
constexpr float kHandDist = -0.45f;
constexpr float kGrabBreakForce = 3000.f;
// The eye beam: its push on what it hits, the trunk's push while aiming down, its line.
constexpr float kBeamPush = 400.f;
constexpr float kBeamRecoil = -200.f;
constexpr int kBeamPositions = 6;
constexpr float kFlashRadius = 0.32f;
constexpr float kFlashScale = 1.4f;
constexpr float kBeamVolume = 0.35f;
const Color kBeamStart{1.f, 0.85f, 1.f, 1.f};
const Color kBeamEnd{1.f, 0.3f, 0.75f, 0.85f};

// An atlas picture on a sprite, with the part controller that draws it again after a cleared cache.
void drawFromAtlas(eng::GameObject* go, PartId part) { AtlasPictures::drawnFromAtlas(*go, part, starfishAtlas()); }

eng::render::SpritePtr atlasPicture(PartId part) { return AtlasPictures::picture(part, starfishAtlas()); }

void soft(const Piece& p, const std::shared_ptr<eng::PhysicsMaterial2D>& material) {
    p.rb->setDrag(kLinearDrag);
    p.rb->setAngularDrag(kAngularDrag);
    p.rb->setSharedMaterial(material);
}

struct Arm {
    std::array<Piece, 3> pieces;
    std::array<eng::HingeJoint2D*, 3> joints;
};

Arm arm(const RagdollBuilder& builder, const Piece& head, int index, starCont* cont,
        const std::shared_ptr<eng::PhysicsMaterial2D>& material) {
    Arm a{};
    const Vec2 out = outward(index);
    float from = kArmStart;
    const Piece* before = &head;
    for (int s = 0; s < 3; ++s) {
        const SegmentSpec& spec = *kSegments[s];
        const eng::render::SpritePtr picture = atlasPicture(spec.picture);
        const Vec2 size = picture ? picture->size() : Vec2{0.5f, spec.length};
        const PieceSpec ps{size, out * (from + spec.length * 0.5f), spec.mass, s == 2 ? kTipOrder : kArmOrder, spec.columns, spec.rows};
        Piece p = builder.piece(ps, picture, std::string(spec.name) + std::to_string(index), ps.order);
        drawFromAtlas(p.go, spec.picture);
        p.go->transform().setLocalRotation(armRotation(index));
        p.part->solRes = kArmGroundRes;
        p.part->mechaRes = kArmFighterRes;
        soft(p, material);
        // Each piece hangs from the one before it at its own top (its end toward the middle);
        // the root stands on its own blocks, the others on the piece before.
        auto* hinge = p.go->AddComponent<eng::HingeJoint2D>();
        hinge->setConnectedBody(before->rb);
        hinge->setAnchor({0.f, spec.length * 0.5f});
        hinge->setUseLimits(true);
        hinge->setLimits(-spec.window, spec.window);
        if (s > 0) {
            p.part->isConnectToPart = true;
            p.part->connectedPart = before->part;
            p.part->connectBot = false;
            p.part->conectToLow = true;
        }
        // Touching the ground (or anything standing) counts as ground for a while.
        p.go->AddComponent<body::groundColl>()->rc = cont;
        a.pieces[static_cast<size_t>(s)] = p;
        a.joints[static_cast<size_t>(s)] = hinge;
        before = &a.pieces[static_cast<size_t>(s)];
        from += spec.length;
    }
    return a;
}

eng::GameObject* buildStarfishPilot() { return creature::buildPilotFigure("starfishPilot"); }

}  // namespace

eng::GameObject* buildStarfish() {
    eng::GameObject* root = eng::GameObject::Create("starfish");
    auto* cont = root->AddComponent<starCont>();
    auto* life = root->AddComponent<characters::starLife>();
    creature::addImpactSounds(*root);
    creature::addComputerOpponent(*root, cont);

    cont->rl = life;
    cont->explodeSFXAddress = SoundAddresses::kExplosion;
    cont->Pilot = [] { return buildStarfishPilot(); };
    cont->forceHead = kForceHead;
    cont->forceGround = kForceGround;
    cont->speedTorque = kSpeedTorque;
    cont->ratioCounterTorque = kRatioCounterTorque;
    cont->forcePunch = kForcePunch;
    cont->forcePunchHead = kForcePunchHead;
    cont->handDist = kHandDist;
    cont->distEye = kDistEye;
    life->rc = cont;
    life->rcStar = cont;
    life->colSets = starfishColorSets();

    const auto material = eng::PhysicsMaterial2D::Make(kFriction, 0.f);
    const RagdollBuilder builder(*root, kHeadAt, cont);
    const eng::render::SpritePtr centre = atlasPicture(PartId::Starfish_Center);
    const Vec2 headSize = centre ? centre->size() : Vec2{1.8f, 1.8f};
    Piece head = builder.piece({headSize, {0.f, 0.f}, kHeadMass, kHeadOrder, kHeadColumns, kHeadRows}, centre, "headEye", kHeadOrder);
    drawFromAtlas(head.go, PartId::Starfish_Center);
    head.part->solRes = kHeadGroundRes;
    head.part->damageRes = kHeadDamageRes;
    soft(head, material);
    head.go->AddComponent<body::groundColl>()->rc = cont;
    cont->headEye = head.rb;
    cont->headPr = head.part;

    // The eye on the middle: the ball (the beam's origin), the pupil and its glint.
    eng::render::SpriteRenderer* ball = nullptr;
    eng::render::SpriteRenderer* pupil = nullptr;
    eng::render::SpriteRenderer* glint = nullptr;
    drawFromAtlas(creature::spriteChild(&head.go->transform(), "eye", kEyeAt, atlasPicture(PartId::Starfish_Eye_Whole), kEyeOrder, &ball),
                  PartId::Starfish_Eye_Whole);
    drawFromAtlas(creature::spriteChild(&head.go->transform(), "pupil", kEyeAt, atlasPicture(PartId::Starfish_Eye_Pupil), kPupilOrder, &pupil),
                  PartId::Starfish_Eye_Pupil);
    creature::spriteChild(&pupil->transform(), "glint", kGlintAt, StarfishArt::glint(), kGlintOrder, &glint);
    cont->spEye = {pupil, ball, glint};

    // The arms, in order counter-clockwise from the top one.
    std::vector<Arm> arms;
    arms.reserve(kArms);
    for (int k = 0; k < kArms; ++k) arms.push_back(arm(builder, head, k, cont, material));
    life->rb.emplace_back(head.rb);
    life->allSp.emplace_back(head.sprite);
    life->spMainColor.emplace_back(head.sprite);
    for (const Arm& a : arms) {
        const Piece& rootPiece = a.pieces[0];
        const Piece& mid = a.pieces[1];
        const Piece& tip = a.pieces[2];
        cont->bigTent.emplace_back(rootPiece.rb);
        cont->midTent.emplace_back(mid.rb);
        cont->smallTent.emplace_back(tip.rb);
        cont->hjbigTent.emplace_back(a.joints[0]);
        cont->hjmidTent.emplace_back(a.joints[1]);
        cont->hjsmallTent.emplace_back(a.joints[2]);
        cont->smallTentParts.emplace_back(tip.part);
        body::grabAbility* grab = creature::addGrab(tip, cont, true, kGrabBreakForce);
        grab->pr = tip.part;
        cont->grabs.emplace_back(grab);
        for (const Piece& p : a.pieces) {
            life->rb.emplace_back(p.rb);
            life->allSp.emplace_back(p.sprite);
        }
        life->spMainColor.emplace_back(rootPiece.sprite);
        life->spMainColor.emplace_back(mid.sprite);
        life->spPicColor.emplace_back(tip.sprite);
    }
    for (eng::render::SpriteRenderer* s : {ball, pupil, glint}) life->allSp.emplace_back(s);
    life->spEyeColor.emplace_back(pupil);

    // The marker on the main arm's tip.
    eng::render::SpriteRenderer* marker = nullptr;
    creature::spriteChild(&root->transform(), "mainMarker", arms[0].pieces[2].go->transform().localPosition(), StarfishArt::marker(),
                          kMarkerOrder, &marker);
    cont->spIndic = marker;
    life->allSp.emplace_back(marker);

    // The eye beam: its line, the flash at its end, the ready glow and its sound.
    eng::render::LineRenderer* lr = creature::addBeamLine(*life, *root, kBeamPositions, kBeamStart, kBeamEnd, kBeamOrder);
    auto* sound = lr->gameObject().AddComponent<eng::AudioSource>();
    sound->setLoop(true);
    sound->setVolume(kBeamVolume);
    life->laserSound = sound;
    life->laserSoundAddress = SoundAddresses::kBeamLoop;
    eng::render::SpriteRenderer* flashSprite = nullptr;
    eng::GameObject* flash =
        creature::addBeamFlash(*life, *root, "laserFlash", StarfishArt::flash(), kFlashOrder, kFlashRadius, kFlashScale, &flashSprite);
    flash->setTag(std::string(body::BodySettings::DamageTag));
    life->allSp.emplace_back(flashSprite);
    creature::addBeamIndicator(*life, *root, StarfishArt::readyGlow(), kFlashOrder);
    creature::setBeamPush(*life, kBeamPush, kBeamRecoil);
    // The first segment meets the ground, buildings and every side (its own taken out after
    // spawning); reflections meet everything, the starfish itself included.
    life->layerLaser = creature::beamLayers();
    life->layerLaserMirror = creature::beamLayers();

    // Losses: the middle's blocks are its life, every other lost piece weakens the punch.
    characters::bindBlockLoss(head.part, cont, {}, [cont] { cont->loseMainPart(); });
    characters::bindBlockLoss(head.part, cont, {starCont::EyeBlocks[0], starCont::EyeBlocks[1], starCont::EyeBlocks[2]},
                              [cont] { cont->loseHead(); });
    for (const Arm& a : arms)
        for (const Piece& p : a.pieces) characters::bindPartEmptied(p.part, cont, [cont] { cont->reduceSpeed(); });
    return root;
}

void registerStarfish(eng::Engine& engine) {
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kStarfishType], [] { return buildStarfish(); });
    registerStarfishPicture(engine);
}

}  // namespace content
