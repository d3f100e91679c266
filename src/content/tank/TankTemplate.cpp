#include "content/tank/TankTemplate.h"

#include <string>

#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "characters/parts/PartController.h"
#include "characters/parts/PartSpriteCache.h"
#include "characters/tank/tankCont.h"
#include "characters/tank/tankLife.h"
#include "characters/tank/tankPied.h"
#include "content/ContentAddresses.h"
#include "content/SoundAddresses.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/Piece.h"
#include "content/creature/PilotFigure.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/SpriteChild.h"
#include "content/creature/StrikeFittings.h"
#include "content/tank/TankAtlas.h"
#include "content/tank/TankColorSets.h"
#include "content/weapons/ElementTemplates.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/destroyInTime.h"

namespace content {

namespace {

using characters::tankCont;
using characters::parts::PartId;
using creature::Piece;
using creature::PieceSpec;
using creature::RagdollBuilder;
using eng::Color;
using eng::Vec2;

// ---- Body plan (world units, kg, degrees) --------------------------------------------------------
// The chassis (the hull) sits this far below the spawn point, so the track starts just over the
// ground.
constexpr Vec2 kChassisAt{0.f, -3.52f};
// The pieces, their places relative to the chassis and their block grids. The hull, ring, dome
// and wheels keep the size of their atlas pictures; the track is painted to fit under the hull.
constexpr PieceSpec kHull{{4.12f, 0.92f}, {0.f, 0.f}, 14.f, 4, 6, 2};
constexpr PieceSpec kTrack{{4.3f, 0.7f}, {0.f, -0.81f}, 15.f, 3, 6, 2};
constexpr PieceSpec kRing{{2.48f, 0.32f}, {-0.2f, 0.62f}, 4.f, 4, 4, 1};
constexpr PieceSpec kDome{{2.08f, 0.92f}, {-0.2f, 1.24f}, 5.f, 5, 4, 2};
// The turret: the barrel standing on end in its own frame (0.4 across, 2.24 along), turned a
// quarter round so its down axis, the way it fires, points ahead. Its root sits in the dome.
constexpr Vec2 kBarrelPicture{0.4f, 2.24f};
constexpr Vec2 kTurretPivot{-0.2f, 1.32f};
constexpr float kTurretMass = 2.f;
constexpr float kTurretRest = 90.f;
constexpr int kTurretOrder = 4;
constexpr int kTurretColumns = 2, kTurretRows = 5;
// The joints of the hull's pieces: each may give this much.
constexpr float kTrackWindow = 4.f;
constexpr float kStackWindow = 3.f;
// The wheels ride on the track's lower row (blocks 7 to 10), their hubs over them.
constexpr float kWheelScale = 0.8f;
constexpr float kHubScale = 0.55f;
constexpr int kWheelOrder = 6, kHubOrder = 7;
// The visor: the dome's glass, and the ready light over the dome.
constexpr Vec2 kVisorAt{0.35f, 0.1f};
constexpr Vec2 kVisorSize{0.5f, 0.2f};
constexpr int kVisorOrder = 8;
constexpr Vec2 kIndicatorAt{0.45f, 0.62f};
constexpr float kPixelsPerUnit = 40.f;

// ---- Tuning --------------------------------------------------------------------------------------
// Every body drags a little, so the drive and the air push have a top speed; the turret turns
// only when aimed.
constexpr float kDrag = 0.8f;
constexpr float kTurretAngularDrag = 8.f;
constexpr float kTrackFriction = 0.3f;
// A heavy machine: its hull, track, ring and dome fall at more than twice the map's gravity. Water
// lifts every body alike by its mass, so where a fighter of flesh floats up the tank sinks to the
// floor and stays there, and its air push no longer carries it up through the water.
constexpr float kWeight = 2.2f;
// Controller values: the drive (strong enough to move the heavy machine as fast as a light one
// would be moved by 0.8), the air push, the levelling, the shell and its recoil.
constexpr float kSpeed = 1.25f;
constexpr float kRatioSpeedAir = 0.2f;
constexpr float kDistGround = 0.9f;
constexpr float kOffsetWheel = 1.8f;
constexpr float kSpeedBullet = 60.f;
constexpr float kKnockback = 0.05f;
// Three shells in the pool, each flying at most this many physics steps.
constexpr int kShells = 3;
constexpr int kShellSteps = 100;
constexpr float kShellScale = 1.8f;
// What the ground probe meets: the ground, buildings and every fighter (its own team is taken out
// once it is spawned).
constexpr uint32_t kLayerGround = (1u << core::PhysicsLayers::Default) | (1u << core::PhysicsLayers::Building) |
                                  (1u << 6) | (1u << 9) | (1u << 14) | (1u << 15);
// The turret's grab (it holds a weapon given by a pick-up; it never grabs by itself).
constexpr float kGrabBreakForce = 2500.f;
// Resistances: the track rolls on the ground, the hull takes blows well.
constexpr float kTrackGroundRes = 0.005f;
constexpr float kGroundRes = 0.02f;
constexpr float kDamageRes = 1.f;
constexpr float kFighterRes = 0.6f;

eng::render::SpritePtr atlasPicture(PartId id, const std::shared_ptr<const characters::parts::AtlasDefinition>& atlas) {
    return characters::parts::PartSpriteCache::GetSprite(id, atlas.get());
}

// A piece's picture comes from an atlas: asked for as the template is built (the block part cuts
// its grid from it) and again when the piece starts, after a cleared cache too.
void drawnFrom(const Piece& p, PartId id, const std::shared_ptr<const characters::parts::AtlasDefinition>& atlas) {
    auto* controller = p.go->AddComponent<characters::parts::PartController>();
    controller->partIdentity = id;
    controller->atlasDef = atlas;
}

eng::GameObject* atlasChild(eng::Transform* parent, const char* name, Vec2 at, PartId id, int order, float scale,
                            eng::render::SpriteRenderer** out) {
    eng::GameObject* go = creature::spriteChild(parent, name, at, atlasPicture(id, tankAtlas()), order, out);
    go->transform().setLocalScale({scale, scale});
    auto* controller = go->AddComponent<characters::parts::PartController>();
    controller->partIdentity = id;
    controller->atlasDef = tankAtlas();
    return go;
}

// The track: a dark rounded belt (the colour sets tint it), and the visor's glass.
eng::render::SpritePtr painted(Vec2 size, float radius, const Color& fill) {
    const int w = static_cast<int>(size.x * kPixelsPerUnit + 0.5f);
    const int h = static_cast<int>(size.y * kPixelsPerUnit + 0.5f);
    eng::render::ShapePainter painter(w, h);
    const eng::render::Rect r{0.f, 0.f, static_cast<float>(w), static_cast<float>(h)};
    painter.fillRoundedBox(r, radius * kPixelsPerUnit, eng::render::Paint(fill));
    painter.strokeRoundedBox(r, radius * kPixelsPerUnit, 2.f, eng::render::Paint(Color::FromBytes(20, 20, 26)));
    return painter.toSprite(kPixelsPerUnit);
}

void drags(const Piece& p) {
    p.rb->setDrag(kDrag);
    p.rb->setGravityScale(kWeight);
    p.part->solRes = kGroundRes;
    p.part->damageRes = kDamageRes;
    p.part->mechaRes = kFighterRes;
}

// The ready indicator: a small glow of sparks over the dome, shown while a shell is ready.
eng::render::ParticleSystem* readyGlow(eng::GameObject& indicator) {
    auto* ps = indicator.AddComponent<eng::render::ParticleSystem>();
    ps->main.startLifetime = eng::render::MinMaxCurve(0.25f, 0.4f);
    ps->main.startSpeed = eng::render::MinMaxCurve(0.2f, 0.6f);
    ps->main.startSize = eng::render::MinMaxCurve(0.08f, 0.16f);
    ps->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.95f, 0.4f, 0.9f), Color(0.6f, 1.f, 0.4f, 0.8f));
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.maxParticles = 24;
    ps->emission.rateOverTime = 30.f;
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.08f;
    return ps;
}

}  // namespace

eng::GameObject* buildTankShell() {
    eng::GameObject* shell = ElementTemplates::bullet();
    shell->transform().setLocalScale({kShellScale, kShellScale});
    // A shell that meets nothing ends its flight, and is free for the next shot.
    shell->AddComponent<weapons::destroyInTime>()->destroyTime = kShellSteps;
    return shell;
}

eng::GameObject* buildTank() {
    eng::GameObject* root = eng::GameObject::Create("tank");
    auto* cont = root->AddComponent<tankCont>();
    auto* life = root->AddComponent<characters::tankLife>();
    creature::addImpactSounds(*root);
    creature::addComputerOpponent(*root, cont);

    cont->rl = life;
    cont->speed = kSpeed;
    cont->ratioSpeedAir = kRatioSpeedAir;
    cont->distGround = kDistGround;
    cont->offsetWheel = kOffsetWheel;
    cont->speedBullet = kSpeedBullet;
    cont->knockback = kKnockback;
    cont->layerGround = kLayerGround;
    cont->explodeSFXAddress = SoundAddresses::kExplosion;
    cont->tankShotAddress = SoundAddresses::kTankShot;
    cont->Pilot = [] { return creature::buildPilotFigure("tankPilot"); };
    life->rc = cont;
    life->tc = cont;
    life->colSets = tankColorSets();
    life->bulletPrefab = [] { return buildTankShell(); };
    life->bulletCount = kShells;

    const RagdollBuilder builder(*root, kChassisAt, cont);
    Piece hull = builder.piece(kHull, atlasPicture(PartId::Tank_Body, tankAtlas()), "hull", kHull.order);
    drawnFrom(hull, PartId::Tank_Body, tankAtlas());
    Piece track = builder.piece(kTrack, painted(kTrack.size, 0.3f, Color::FromBytes(170, 170, 170)), "track", kTrack.order);
    Piece ring = builder.piece(kRing, atlasPicture(PartId::Tank_Neck, tankAtlas()), "ring", kRing.order);
    drawnFrom(ring, PartId::Tank_Neck, tankAtlas());
    Piece dome = builder.piece(kDome, atlasPicture(PartId::Tank_Head, tankAtlas()), "dome", kDome.order);
    drawnFrom(dome, PartId::Tank_Head, tankAtlas());
    // The barrel stands on end in its own frame, turned so that it points ahead.
    const Vec2 barrelCentre = kTurretPivot + Vec2{kBarrelPicture.y * 0.5f, 0.f};
    const PieceSpec turretSpec{kBarrelPicture, barrelCentre, kTurretMass, kTurretOrder, kTurretColumns, kTurretRows};
    Piece turret = builder.piece(turretSpec, atlasPicture(PartId::Tank_Turret, tankCannonAtlas()), "turret", kTurretOrder);
    drawnFrom(turret, PartId::Tank_Turret, tankCannonAtlas());
    turret.go->transform().setLocalRotation(kTurretRest);
    // The hull, track, ring and dome stand on their lower rows; the barrel hangs from its root.
    for (const Piece* p : {&hull, &track, &ring, &dome}) p->part->connectBot = true;
    for (const Piece* p : {&hull, &track, &ring, &dome, &turret}) drags(*p);
    track.part->solRes = kTrackGroundRes;
    track.go->AddComponent<characters::tankPied>();
    track.rb->setSharedMaterial(eng::PhysicsMaterial2D::Make(kTrackFriction, 0.f));

    builder.hinge(track, hull, {0.f, -kHull.size.y * 0.5f}, -kTrackWindow, kTrackWindow);
    builder.hinge(ring, hull, {kRing.at.x, kHull.size.y * 0.5f}, -kStackWindow, kStackWindow);
    builder.hinge(dome, ring, {kDome.at.x, kRing.at.y + kRing.size.y * 0.5f}, -kStackWindow, kStackWindow);
    // The turret turns freely about its root, and lies still when it is not aimed.
    auto* swivel = turret.go->AddComponent<eng::HingeJoint2D>();
    swivel->setConnectedBody(dome.rb);
    swivel->setAnchor({0.f, kBarrelPicture.y * 0.5f});
    swivel->setUseLimits(false);
    turret.rb->setCenterOfMass({0.f, kBarrelPicture.y * 0.5f});
    turret.rb->setGravityScale(0.f);
    turret.rb->setAngularDrag(kTurretAngularDrag);

    // The wheels, four along the track's lower row (blocks 7 to 10), each with its hub.
    eng::render::SpriteRenderer* wheelSprites[4] = {};
    eng::render::SpriteRenderer* hubSprites[4] = {};
    const float column = kTrack.size.x / static_cast<float>(kTrack.columns);
    const float lowRow = -kTrack.size.y * 0.25f;
    for (int i = 0; i < 4; ++i) {
        const int k = tankCont::WheelBlocks[i] - kTrack.columns;
        const Vec2 at{-kTrack.size.x * 0.5f + column * (static_cast<float>(k) + 0.5f), lowRow};
        const std::string name = "wheel" + std::to_string(i);
        eng::GameObject* wheel = atlasChild(&track.go->transform(), name.c_str(), at, PartId::Tank_Wheels, kWheelOrder,
                                            kWheelScale, &wheelSprites[i]);
        atlasChild(&wheel->transform(), "hub", {}, PartId::Tank_Wheels, kHubOrder, kHubScale, &hubSprites[i]);
        cont->wheelsTr.emplace_back(wheel);
    }

    // The dome's glass and the ready light.
    eng::render::SpriteRenderer* visor = nullptr;
    creature::spriteChild(&dome.go->transform(), "visor", kVisorAt, painted(kVisorSize, 0.08f, Color::white()), kVisorOrder,
                          &visor);
    eng::GameObject* indicator = eng::GameObject::Create("indicShot", &dome.go->transform());
    indicator->transform().setLocalPosition(kIndicatorAt);
    life->psIndic = readyGlow(*indicator);
    cont->indicShot = indicator;
    // Off until the first shell is ready.
    indicator->SetActive(false);
    // The muzzle, its up axis along the barrel.
    eng::GameObject* muzzle = eng::GameObject::Create("shotPoint", &turret.go->transform());
    muzzle->transform().setLocalPosition({0.f, -kBarrelPicture.y * 0.5f - 0.15f});
    muzzle->transform().setLocalRotation(180.f);
    cont->shotPoint = muzzle;

    // The registry: the five bodies in the protocol's order, the pictures in the order the
    // colouring paints them.
    for (const Piece* p : {&turret, &dome, &ring, &hull, &track}) {
        cont->rb.emplace_back(p->rb);
        life->rb.emplace_back(p->rb);
    }
    life->visor = visor;
    for (eng::render::SpriteRenderer* r : {visor, turret.sprite, dome.sprite, ring.sprite, hull.sprite, track.sprite})
        life->allSp.emplace_back(r);
    for (int i = 0; i < 4; ++i) {
        life->allSp.emplace_back(wheelSprites[i]);
        life->allSp.emplace_back(hubSprites[i]);
    }
    cont->body = hull.part;
    cont->wheels = track.part;
    cont->cannon = turret.part;

    // The turret holds what a pick-up gives it.
    cont->grab[0] = creature::addGrab(turret, cont, true, kGrabBreakForce);
    cont->grab[0]->pr = turret.part;

    // Losses: the hull's twelve blocks are vital, the cannon dies short of four blocks, and every
    // other block lost slows the tank.
    characters::bindBlockLoss(hull.part, cont, {}, [cont] { cont->loseMainPart(); });
    characters::bindBlockLoss(turret.part, cont, {}, [cont] { cont->destroyCannon(); });
    for (const Piece* p : {&track, &ring, &dome}) characters::bindBlockLoss(p->part, cont, {}, [cont] { cont->reduceSpeed(); });
    return root;
}

void registerTank(eng::Engine& engine) {
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kTankType], [] { return buildTank(); });
}

}  // namespace content
