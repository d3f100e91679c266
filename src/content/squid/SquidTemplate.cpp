#include "content/squid/SquidTemplate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/PUNCH_DATA.h"
#include "body/abstForce.h"
#include "body/abstPunch.h"
#include "body/applyForceHelp.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "characters/squid/squidCont.h"
#include "characters/squid/squidLife.h"
#include "content/ContentAddresses.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/Piece.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/SpriteChild.h"
#include "content/creature/StrikeFittings.h"
#include "content/squid/SquidArt.h"
#include "content/squid/SquidColorSets.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using characters::squidCont;
using creature::Piece;
using creature::PieceSpec;
using creature::RagdollBuilder;
using eng::Vec2;
namespace art = SquidArt;

// ---- Body plan (world units, kg, degrees) ------------------------------------------------------
// The head's lowest body (where the eye and the tentacles sit) is the pelvis of the builder; it
// sits this far below the spawn point, so the tentacles start just above the ground.
constexpr Vec2 kHeadAt{0.f, -0.6f};

// The head, top to bottom: the mantle's point, the mantle, and the head under its rim.
constexpr PieceSpec kHeadTop{{1.2f, 1.1f}, {0.f, 1.8f}, 6.f, 6, 3, 2};
constexpr PieceSpec kHeadMid{{1.4f, 0.95f}, {0.f, 0.85f}, 8.f, 6, 3, 2};
constexpr PieceSpec kHead{{1.5f, 0.8f}, {0.f, 0.f}, 9.f, 7, 3, 3};
// The head's rows from the top: the rim's two thin rows, then the row of the eye (blocks 6, 7, 8).
const std::vector<float> kHeadRows = {0.6f, 0.6f, 2.8f};
constexpr Vec2 kMantleJoint{0.f, 1.3f};
constexpr Vec2 kRimJoint{0.f, 0.38f};
constexpr float kHeadWindow = 10.f;

// The tentacles hang from the head's lower edge, each a chain of segments on limited hinges:
// two big ones (the inner pair, ending in clubs), two middle and two small ones outside them.
// Each reaches toward the stick: its segments are pushed along it and turn in line, the farther
// ones less and faster; the big ones, the squid's arms, reach hardest.
struct TentacleSpec {
    const char* name;
    Vec2 segment;
    int count;
    float mass;
    float rootX;
    int columns, rows;
    float push;
    float turn;
};
constexpr TentacleSpec kBig{"big", {0.3f, 0.72f}, 4, 1.6f, 0.2f, 2, 2, 30.f, 5.f};
constexpr TentacleSpec kMid{"mid", {0.26f, 0.66f}, 3, 1.2f, 0.44f, 1, 2, 12.f, 1.5f};
constexpr TentacleSpec kSmall{"small", {0.22f, 0.52f}, 3, 0.8f, 0.64f, 1, 2, 8.f, 1.f};
// The club that ends a big tentacle: broader, with the three finger blocks of its grip.
constexpr Vec2 kClub{0.42f, 0.72f};
constexpr int kClubColumns = 3, kClubRows = 3;
constexpr float kTentacleRoot = -0.36f;
constexpr float kTentacleWindow = 45.f;
constexpr float kTentacleSpread = 6.f;
constexpr int kTentacleOrder = 3;
constexpr int kEyeOrder = 9;
constexpr float kEyeScale = 1.5f;

// ---- Tuning ---------------------------------------------------------------------------------------
// The squid floats: gravity pulls its pieces at these shares (the mantle lightest, so a squid
// left alone rights itself with its tentacles hanging), and the water it swims in is thick.
constexpr float kMantleTipGravity = 0.05f;
constexpr float kMantleGravity = 0.2f;
constexpr float kHeadGravity = 0.4f;
constexpr float kTentacleGravity = 0.5f;
constexpr float kLinearDrag = 0.9f;
constexpr float kAngularDrag = 0.6f;
constexpr float kFriction = 0.35f;
// The swim: each head body is pushed toward the stick, the mantle's point turning to lead.
constexpr float kHeadSwim = 60.f;
constexpr int kHeadTurn = 8;
constexpr float kTentacleFalloff = 0.3f;
// The strike: both big tentacles and the head lunge along the stick.
constexpr float kStrikeSpeed = 14.f;
constexpr float kStrikeTime = 0.12f;
constexpr float kStrikeReturn = 0.06f;
// Resistances: a soft body takes little from a slam into the ground (or from the broken blocks
// lying on it); the tentacles brush the ground all the time, the head less often.
constexpr float kTentacleGroundRes = 0.002f;
constexpr float kHeadGroundRes = 0.006f;
// Knock-back of a club's blow, and the force at which the club's hold breaks.
constexpr float kBlowForce = 3500.f;
constexpr float kGrabBreakForce = 2500.f;
// Template values of the controller.
constexpr float kSpeed = 10.f;
constexpr float kSpeedRotation = 10.f;
constexpr float kFactorByPart = 1.f;
constexpr float kAngleHead = 0.f;
constexpr float kSpeedDash = 50.f;

std::shared_ptr<const body::PUNCH_DATA> strikeData() {
    auto data = std::make_shared<body::PUNCH_DATA>();
    data->canPunch = true;
    data->punchTyp = body::PunchType::dirPunch;
    data->punchDuration = kStrikeTime;
    data->punchReturn = kStrikeReturn;
    data->punchCooldown = squidCont::RearmTime;
    data->punchSpeed = kStrikeSpeed;
    return data;
}

void floaty(const Piece& p, float gravity, const std::shared_ptr<eng::PhysicsMaterial2D>& material) {
    p.rb->setGravityScale(gravity);
    p.rb->setDrag(kLinearDrag);
    p.rb->setAngularDrag(kAngularDrag);
    p.rb->setSharedMaterial(material);
}

struct Tentacle {
    std::vector<Piece> segments;
};

// A tentacle on one side (-1 left, +1 right), its root on the head's lower edge, leaning out a
// little. The last segment of a big one is its club.
Tentacle tentacle(const RagdollBuilder& builder, const Piece& head, const TentacleSpec& spec, float side, bool club,
                  const std::shared_ptr<eng::PhysicsMaterial2D>& material) {
    Tentacle t;
    t.segments.reserve(static_cast<size_t>(spec.count));
    const float x = spec.rootX * side;
    float top = kTentacleRoot;
    const Piece* above = &head;
    for (int i = 0; i < spec.count; ++i) {
        const bool isClub = club && i == spec.count - 1;
        const Vec2 size = isClub ? kClub : spec.segment;
        const PieceSpec ps{size, {x, top - size.y * 0.5f}, spec.mass, kTentacleOrder, isClub ? kClubColumns : spec.columns,
                           isClub ? kClubRows : spec.rows};
        const std::string name = std::string(spec.name) + (side < 0.f ? "L" : "R") + std::to_string(i);
        Piece p = builder.piece(ps, isClub ? art::club(size) : art::tentacle(size), name, kTentacleOrder);
        p.part->solRes = kTentacleGroundRes;
        floaty(p, kTentacleGravity, material);
        const float lean = side * kTentacleSpread;
        builder.hinge(p, *above, {x, top}, -kTentacleWindow - lean, kTentacleWindow - lean);
        RagdollBuilder::hangFrom(p, *above);
        t.segments.push_back(p);
        above = &t.segments.back();
        top -= size.y;
    }
    return t;
}

// Pushes one tentacle's segments toward the stick, the tentacle reaching out along it.
body::abstForce* reach(eng::GameObject& root, squidCont* cont, const Tentacle& t, const TentacleSpec& spec) {
    auto* f = root.AddComponent<body::abstForce>();
    f->rc = cont;
    f->force = spec.push;
    f->setRot = true;
    f->speedRot = spec.turn;
    f->ratioPerPart = kTentacleFalloff;
    for (const Piece& p : t.segments) f->rb.emplace_back(p.rb);
    // The root segment turns its far end toward the stick, each next one lines up after it.
    f->reversed.assign(t.segments.size(), 1.f);
    if (!f->reversed.empty()) f->reversed[0] = -1.f;
    return f;
}

}  // namespace

eng::GameObject* buildSquid() {
    eng::GameObject* root = eng::GameObject::Create("squid");
    auto* cont = root->AddComponent<squidCont>();
    auto* life = root->AddComponent<characters::squidLife>();
    creature::addImpactSounds(*root);
    creature::addComputerOpponent(*root, cont);

    cont->rl = life;
    cont->speed = kSpeed;
    cont->speedRotation = kSpeedRotation;
    cont->factorByPart = kFactorByPart;
    cont->angleHead = kAngleHead;
    cont->speedDash = kSpeedDash;
    life->rc = cont;
    life->colSets = squidColorSets();

    const auto material = eng::PhysicsMaterial2D::Make(kFriction, 0.f);
    const RagdollBuilder builder(*root, kHeadAt, cont);
    // The head: no hinge sits on its lowest body (the strike throws that body with the big
    // tentacles, and a hinge there would be let go for the stroke).
    Piece head = builder.piece(kHead, art::collar(kHead.size), "head", kHead.order);
    Piece headMid = builder.piece(kHeadMid, art::mantle(kHeadMid.size), "headMid", kHeadMid.order);
    Piece headTop = builder.piece(kHeadTop, art::mantleTip(kHeadTop.size), "HeadTop", kHeadTop.order);
    head.part->spYSize = kHeadRows;
    for (const Piece* p : {&head, &headMid, &headTop}) p->part->solRes = kHeadGroundRes;
    floaty(head, kHeadGravity, material);
    floaty(headMid, kMantleGravity, material);
    floaty(headTop, kMantleTipGravity, material);
    builder.hinge(headMid, head, kRimJoint, -kHeadWindow, kHeadWindow);
    builder.hinge(headTop, headMid, kMantleJoint, -kHeadWindow, kHeadWindow);
    cont->HeadTop = headTop.rb;
    cont->headMid = headMid.rb;
    cont->head = head.rb;
    cont->headPr = head.part;
    cont->vitalPart = {headTop.part, headMid.part};

    // The tentacles, the inner pair drawn over the outer ones.
    std::array<Tentacle, 2> big, mid, small;
    for (int s = 0; s < 2; ++s) {
        const float side = s == 0 ? -1.f : 1.f;
        small[s] = tentacle(builder, head, kSmall, side, false, material);
        mid[s] = tentacle(builder, head, kMid, side, false, material);
        big[s] = tentacle(builder, head, kBig, side, true, material);
    }
    for (int s = 0; s < 2; ++s) {
        for (const Piece& p : big[s].segments) {
            cont->bigTent.emplace_back(p.rb);
            // The big tentacles strike what they touch.
            p.go->setTag(std::string(body::BodySettings::DamageTag));
            p.sprite->setSortingOrder(kTentacleOrder + 1);
        }
        for (const Piece& p : mid[s].segments) cont->midTent.emplace_back(p.rb);
        for (const Piece& p : small[s].segments) cont->smallTent.emplace_back(p.rb);
    }

    // The registry: the head first, then every tentacle; the eye is the first sprite and keeps
    // its own colour.
    for (const Piece* p : {&headTop, &headMid, &head}) life->rb.emplace_back(p->rb);
    eng::render::SpriteRenderer* eye = nullptr;
    creature::spriteChild(&head.go->transform(), "eye", squidCont::EyeAt, art::eye(), kEyeOrder, &eye)
        ->transform()
        .setLocalScale({kEyeScale, kEyeScale});
    cont->spEye = eye;
    life->visor = eye;
    life->allSp.emplace_back(eye);
    for (const Piece* p : {&headTop, &headMid, &head}) life->allSp.emplace_back(p->sprite);
    for (const auto* set : {&big, &mid, &small})
        for (const Tentacle& t : *set)
            for (const Piece& p : t.segments) {
                life->rb.emplace_back(p.rb);
                life->allSp.emplace_back(p.sprite);
            }

    // Swimming: the head bodies pulled along the stick, the mantle turning so that the
    // tentacles reach ahead (the turn is taken against a helper turned half round on the
    // mantle's point, whose up axis is the squid's down), the tentacles pulled out in front.
    for (const Piece* p : {&headTop, &headMid, &head}) {
        eng::GameObject* host = p->go;
        if (p == &headTop) {
            host = eng::GameObject::Create("swimTurn", &headTop.go->transform());
            host->transform().setLocalRotation(180.f);
        }
        auto* help = host->AddComponent<body::applyForceHelp>();
        help->rc = cont;
        help->pr = p->part;
        help->force = kHeadSwim;
        help->rotForce = p == &headTop ? kHeadTurn : 0;
        cont->moves.emplace_back(help);
    }
    for (int s = 0; s < 2; ++s) {
        cont->moves.emplace_back(reach(*root, cont, big[s], kBig));
        cont->moves.emplace_back(reach(*root, cont, mid[s], kMid));
        cont->moves.emplace_back(reach(*root, cont, small[s], kSmall));
    }

    // The strike: both big tentacles and the head lunge along the stick.
    auto* strike = root->AddComponent<body::abstPunch>();
    strike->rc = cont;
    strike->PUNCH_DATA = strikeData();
    strike->partPunch = {body::PunchHand::hand1, body::PunchHand::hand2};
    cont->moves.emplace_back(strike);

    // The clubs knock back what they hit; the first one grabs with its fingers.
    body::hitEffector* push = body::hitEffector::create("pushEffector", &root->transform());
    for (int s = 0; s < 2; ++s) creature::addBlow(big[s].segments.back(), cont, s == 0, headMid.part, push, kBlowForce);
    const Piece& grabClub = big[0].segments.back();
    body::grabAbility* grab = creature::addGrab(grabClub, cont, true, kGrabBreakForce);
    grab->pr = grabClub.part;
    cont->grab[0] = grab;

    // Losses: the mantle's twelve blocks are vital, the eye goes with the head's eye row, and every
    // tentacle block lost slows the squid.
    for (body::partRobot* vital : {headTop.part, headMid.part})
        characters::bindBlockLoss(vital, cont, {}, [cont] { cont->loseMainPart(); });
    characters::bindBlockLoss(head.part, cont, {squidCont::EyeBlocks[0], squidCont::EyeBlocks[1], squidCont::EyeBlocks[2]},
                              [cont] { cont->loseHead(); });
    for (const auto* set : {&big, &mid, &small})
        for (const Tentacle& t : *set)
            for (const Piece& p : t.segments) characters::bindBlockLoss(p.part, cont, {}, [cont] { cont->reduceSpeed(); });
    return root;
}

void registerSquid(eng::Engine& engine) {
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kSquidType], [] { return buildSquid(); });
}

}  // namespace content
