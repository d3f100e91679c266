#include "content/snake/SnakeTemplate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "characters/snake/snakeCont.h"
#include "characters/snake/snakeLife.h"
#include "characters/snake/snakePart.h"
#include "characters/snake/tailHit.h"
#include "content/ContentAddresses.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/Piece.h"
#include "content/creature/PilotFigure.h"
#include "content/creature/SpriteChild.h"
#include "content/creature/StrikeFittings.h"
#include "content/snake/SnakeArt.h"
#include "content/snake/SnakeColorSets.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using characters::SnakePartKind;
using characters::snakeCont;
using creature::Piece;
using creature::spriteChild;
using eng::Color;
using eng::Vec2;
namespace art = SnakeArt;

// ---- Body plan (world units, kg, degrees) ------------------------------------------------------
// The chain is laid out straight and upright: the head on top, pointing up, the tail end at the
// bottom. The head and the tail end are turned half round, so every forward axis (the up axis
// negated) points along the chain to the head. The hinges are set up on this straight chain.
struct SegmentSpec {
    const char* name;
    Vec2 size;     // across the body, along it
    float centre;  // height of the centre over the spawn point, in the straight chain
    float rotation;
    float mass;
    int order;
    int columns, rows;
    SnakePartKind kind;
};

constexpr SegmentSpec kSegments[snakeCont::Segments] = {
    {"head", {1.f, 1.1f}, -2.f, 180.f, 6.f, 8, 3, 3, SnakePartKind::head},
    {"segment1", {0.9f, 0.85f}, -2.875f, 0.f, 9.f, 6, 3, 2, SnakePartKind::none},
    {"segment2", {0.9f, 0.85f}, -3.625f, 0.f, 9.f, 5, 3, 2, SnakePartKind::none},
    {"segment3", {0.86f, 0.85f}, -4.375f, 0.f, 9.f, 4, 3, 2, SnakePartKind::none},
    {"segment4", {0.8f, 0.85f}, -5.125f, 0.f, 8.f, 3, 3, 2, SnakePartKind::none},
    {"segment5", {0.72f, 0.85f}, -5.875f, 0.f, 7.f, 2, 3, 2, SnakePartKind::none},
    {"tailEnd", {0.6f, 1.f}, -6.7f, 180.f, 5.f, 1, 2, 2, SnakePartKind::tail},
};
// The snake spawns rearing, held in the air until the map has loaded: the head and segments 1
// to 3 stand as in the straight chain, lifted a little, so that the tail, which lies coiled on
// segment 3 (segment 4 folded back up along it, segment 5 down again and the tail end pointing
// up, each where its hinges put it), uncoils onto the ground from a short drop (a spawn point
// stands 4.9 over the ground): from higher up the landing costs it blocks.
struct SpawnPose {
    float centre;
    float rotation;
};
constexpr SpawnPose kSpawn[snakeCont::Segments] = {{-2.f, 180.f},    {-2.875f, 0.f}, {-3.625f, 0.f}, {-4.375f, 0.f},
                                                  {-4.375f, 180.f}, {-4.375f, 0.f}, {-4.3f, 0.f}};
constexpr float kLift = 1.2f;
// Where segment k hangs on segment k - 1 (heights over the spawn point, in the straight chain).
constexpr float kPivot[snakeCont::Segments] = {0.f, -2.5f, -3.25f, -4.f, -4.75f, -5.5f, -6.25f};
// The head's rows, from its back to the snout: the snout row (blocks 6, 7, 8) holds the eye.
const std::vector<float> kHeadRows = {1.f, 1.f, 3.f};
// The neck's window; the hinges down the body are free (the chain steers them).
constexpr float kNeckWindow = 55.f;

// ---- Tuning ---------------------------------------------------------------------------------------
constexpr float kSpeed = 120.f;
constexpr float kSpeedRotation = 10.f;
constexpr float kFactorByPart = 1.f;
constexpr float kLashSpeed = 34.f;
constexpr float kLinearDrag = 0.4f;
constexpr float kAngularDrag = 0.05f;
constexpr float kBodyFriction = 0.25f;
constexpr float kHeadFriction = 0.5f;
constexpr float kGroundResistance = 0.15f;
// Knock-backs: of a slam or a spinning segment, and of the tongue.
constexpr float kHeadForce = 700.f;
constexpr float kTailForce = 600.f;
constexpr float kTongueForce = 2500.f;
constexpr float kTongueReach = 12.f;
constexpr float kTongueImpact = 0.5f;
constexpr float kGrabBreakForce = 2500.f;
// The tongue: its tip, its lines and its ready glow in front of the snout.
constexpr float kTipMass = 0.6f;
constexpr float kTipRadius = 0.16f;
constexpr float kTongueWidth = 0.1f;
constexpr float kOutlineWidth = 0.18f;
const Color kOutlineColour{0.12f, 0.06f, 0.08f, 1.f};
constexpr int kTongueOrder = 7;
constexpr Vec2 kReadyAt{0.f, -0.78f};
constexpr float kReadyScale = 1.4f;
constexpr float kEyeScale = 1.6f;
// The vital blocks: the back of the head (its first two rows) and the whole neck segment. A
// snake whose neck is cut through (its last block gone) has lost them all: the head alone does
// not fight on.
const std::vector<int> kVitalHeadBlocks = {0, 1, 2, 3, 4, 5};
constexpr int kVitalSegment = 1;
// The speed: the spine of segments 4 and 5 carries some of it, and a body segment that is cut
// through (its last block gone) takes it down, step by step, to a crawl; no loss takes it lower.
// At a crawl the pull (twice the speed at most, 60) cannot lift what is left at the head against
// gravity, however light its lost blocks have made it: the head with the neck segment weighs at
// least 12.5 kg. Yet a cut snake can still drag itself to a fight. The pieces cut off behind take
// no part in switching gravity off, so it comes back on once the head's piece leaves the floor.
constexpr float kCrawlSpeed = 30.f;
constexpr int kSlowingSegments[2] = {4, 5};
const std::vector<int> kSpineBlocks = {1, 4};
constexpr int kFirstBodySegment = 2;
constexpr int kLastBodySegment = 5;

// ---- Helpers -------------------------------------------------------------------------------------

art::SpritePtr pictureOf(int i, Vec2 size) {
    if (i == snakeCont::Head) return art::head(size);
    if (i == snakeCont::Tail) return art::tailEnd(size);
    return art::segment(size);
}

Piece makeSegment(eng::GameObject& root, int i, snakeCont* cont, const std::shared_ptr<eng::PhysicsMaterial2D>& material) {
    const SegmentSpec& spec = kSegments[i];
    eng::GameObject* go = eng::GameObject::Create(spec.name, &root.transform());
    go->transform().setLocalPosition({0.f, kSpawn[i].centre + kLift});
    go->transform().setLocalRotation(kSpawn[i].rotation);
    go->setTag(std::string(body::BodySettings::FighterPartTag));
    auto* rb = go->AddComponent<eng::RigidBody2D>();
    rb->setMass(spec.mass);
    rb->setDrag(kLinearDrag);
    rb->setAngularDrag(kAngularDrag);
    rb->setSharedMaterial(material);
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(pictureOf(i, spec.size));
    sprite->setSortingOrder(spec.order);
    auto* part = go->AddComponent<body::partRobot>();
    part->rc = cont;
    part->xLenght = spec.columns;
    part->yLenght = spec.rows;
    if (i == snakeCont::Head) part->spYSize = kHeadRows;
    part->damageRes = part->mechaRes = 1.f;
    // Hard slams and falls on the ground cost the snake blocks; its uncoiling drop, its slither and
    // its own broken-off blocks (ground-tagged debris) do not: at full ground resistance one block
    // lost on landing set off a cascade of debris through its own segments.
    part->solRes = kGroundResistance;
    part->isConnectToPart = false;
    // Each segment's blocks hang from its row nearest the head (the tail end's lowest row).
    part->connectBot = i == snakeCont::Tail;
    part->blocToDestroy = body::partRobot::NeverDestroy;
    return {go, rb, sprite, part};
}

// A point of the column in a segment's own frame (its rotation is 0 or 180).
Vec2 localOf(int i, float height) {
    const float d = height - kSegments[i].centre;
    return {0.f, kSegments[i].rotation == 0.f ? d : -d};
}

// The hinge of segment k on segment k - 1, at their shared pivot.
eng::HingeJoint2D* hinge(const Piece& own, int k, const Piece& to) {
    auto* h = own.go->AddComponent<eng::HingeJoint2D>();
    h->setConnectedBody(to.rb);
    h->setAnchor(localOf(k, kPivot[k]));
    h->setConnectedAnchor(localOf(k - 1, kPivot[k]));
    h->setReferenceAngle(kSegments[k - 1].rotation - kSegments[k].rotation);
    return h;
}

eng::render::LineRenderer* tongueLine(eng::Transform* parent, const char* name, float width, const Color& colour, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    auto* lr = go->AddComponent<eng::render::LineRenderer>();
    lr->setPositionCount(2);
    lr->setUseWorldSpace(true);
    lr->setWidth(width, width * 0.7f);
    lr->setColors(colour, colour);
    lr->setSortingOrder(order);
    return lr;
}

}  // namespace

eng::GameObject* buildSnake() {
    eng::GameObject* root = eng::GameObject::Create("snake");
    auto* cont = root->AddComponent<snakeCont>();
    auto* life = root->AddComponent<characters::snakeLife>();
    creature::addImpactSounds(*root);
    creature::addComputerOpponent(*root, cont);

    cont->rl = life;
    cont->Pilot = [] { return buildSnakePilot(); };
    cont->speed = kSpeed;
    cont->speedRotation = kSpeedRotation;
    cont->factorByPart = kFactorByPart;
    cont->speedDash = kLashSpeed;
    life->rc = cont;
    life->colSets = snakeColorSets();

    // The segments, head first, each on the hinge of the one before it.
    const auto bodyMaterial = eng::PhysicsMaterial2D::Make(kBodyFriction, 0.f);
    const auto headMaterial = eng::PhysicsMaterial2D::Make(kHeadFriction, 0.f);
    Piece seg[snakeCont::Segments]{};
    for (int i = 0; i < snakeCont::Segments; ++i) {
        seg[i] = makeSegment(*root, i, cont, i == snakeCont::Head ? headMaterial : bodyMaterial);
        cont->rb[static_cast<size_t>(i)] = seg[i].rb;
        life->rb.emplace_back(seg[i].rb);
    }
    for (int k = 1; k < snakeCont::Segments; ++k) {
        eng::HingeJoint2D* h = hinge(seg[k], k, seg[k - 1]);
        if (k == 1) {
            h->setUseLimits(true);
            h->setLimits(-kNeckWindow, kNeckWindow);
            cont->hjNeck = h;
        }
    }
    cont->headPr = seg[snakeCont::Head].part;

    // The eye (the first sprite, keeping its own colour: the set's eye colour).
    eng::render::SpriteRenderer* eye = nullptr;
    spriteChild(&seg[snakeCont::Head].go->transform(), "eye", snakeCont::EyeAt, art::eye(), kSegments[0].order + 1, &eye)
        ->transform()
        .setLocalScale({kEyeScale, kEyeScale});
    cont->spEye = eye;
    life->visor = eye;
    life->allSp.emplace_back(eye);
    for (const Piece& p : seg) life->allSp.emplace_back(p.sprite);

    // One knock-back for the body's slams and spins.
    body::hitEffector* slam = body::hitEffector::create("slamEffector", &root->transform());
    std::array<eng::Ref<characters::snakePart>, snakeCont::Segments> scripts{};
    for (int i = 0; i < snakeCont::Segments; ++i) {
        auto* s = seg[i].go->AddComponent<characters::snakePart>();
        scripts[static_cast<size_t>(i)] = s;
        s->snakeC = cont;
        s->pr = seg[i].part;
        s->hitEffect = slam;
        s->partSn = kSegments[i].kind;
        s->force = kSegments[i].kind == SnakePartKind::head ? kHeadForce : kTailForce;
    }

    // The head grabs with a holding hinge of its own.
    cont->grab[0] = creature::addGrab(seg[snakeCont::Head], cont, true, kGrabBreakForce);

    // The tongue: the tip (inactive until a lash), its sprite and two lines back to the head,
    // and the ready glow in front of the snout.
    eng::GameObject* tip = eng::GameObject::Create("tongueTip", &root->transform());
    tip->transform().setLocalPosition({0.f, kSpawn[0].centre + kLift});
    tip->setTag(std::string(body::BodySettings::DamageTag));
    auto* tipBody = tip->AddComponent<eng::RigidBody2D>();
    tipBody->setMass(kTipMass);
    tipBody->setGravityScale(0.f);
    tipBody->setBullet(true);
    tip->AddComponent<eng::CircleCollider2D>()->setRadius(kTipRadius);
    auto* tipSprite = tip->AddComponent<eng::render::SpriteRenderer>(art::tongueTip());
    tipSprite->setSortingOrder(kTongueOrder);
    auto* lash = tip->AddComponent<characters::tailHit>();
    lash->rb = tipBody;
    lash->hitEffect = body::hitEffector::create("tongueEffector", &root->transform());
    lash->force = kTongueForce;
    lash->impactDist = kTongueReach;
    lash->ratioImpact = kTongueImpact;
    life->metalTail = tipBody;
    life->tongueSp = tipSprite;
    life->tongueLine = tongueLine(&tip->transform(), "tongueLine", kTongueWidth, Color::white(), kTongueOrder);
    life->tongueLineOutline = tongueLine(&tip->transform(), "tongueLineOutline", kOutlineWidth, kOutlineColour, kTongueOrder - 1);
    eng::render::SpriteRenderer* ready = nullptr;
    spriteChild(&seg[snakeCont::Head].go->transform(), "tongueIndic", kReadyAt, art::tongueReady(), kSegments[0].order + 2, &ready)
        ->transform()
        .setLocalScale({kReadyScale, kReadyScale});
    life->tongueIndic = ready;
    life->allSp.emplace_back(tipSprite);
    life->allSp.emplace_back(ready);
    tip->SetActive(false);

    // Losses: the back of the head and the neck are vital (twelve blocks) and a neck cut through
    // is fatal, the head's snout holds the eye, the spine toward the tail and every cut through
    // the body cost speed.
    characters::bindBlockLoss(seg[snakeCont::Head].part, cont, kVitalHeadBlocks, [cont] { cont->loseMainPart(); });
    characters::bindBlockLoss(seg[kVitalSegment].part, cont, {}, [cont] { cont->loseMainPart(); });
    characters::bindBlockLoss(seg[snakeCont::Head].part, cont, {}, [cont] { cont->loseHead(); });
    characters::bindPartEmptied(seg[kVitalSegment].part, cont, [cont] {
        while (cont->isAlive() && cont->numMainPart > 0) cont->loseMainPart();
    });
    for (int s : kSlowingSegments)
        characters::bindBlockLoss(seg[s].part, cont, kSpineBlocks, [cont] {
            if (cont->speed > kCrawlSpeed) cont->reduceSpeed();
        });
    // A snake cut in two drags on at a crawl, and the segments cut off behind no longer strike
    // nor count their floor contacts (which would switch gravity off for the head as well).
    for (int s = kFirstBodySegment; s <= kLastBodySegment; ++s)
        characters::bindPartEmptied(seg[s].part, cont, [cont, scripts, s] {
            while (cont->speed > kCrawlSpeed) cont->reduceSpeed();
            for (int i = s; i < snakeCont::Segments; ++i) {
                characters::snakePart* script = scripts[static_cast<size_t>(i)].get();
                if (!script) continue;
                script->setEnabled(false);
                if (body::partRobot* part = script->pr.get()) part->invincible = false;
            }
        });
    return root;
}

eng::GameObject* buildSnakePilot() { return creature::buildPilotFigure("snakePilot"); }

void registerSnake(eng::Engine& engine) {
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kSnakeType], [] { return buildSnake(); });
}

}  // namespace content
