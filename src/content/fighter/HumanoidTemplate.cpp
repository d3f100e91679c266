#include "content/fighter/HumanoidTemplate.h"

#include <memory>
#include <string>

#include "body/AbsVisual.h"
#include "body/BodySettings.h"
#include "body/MegaPunch.h"
#include "body/absAngleHjDir.h"
#include "body/absBalance.h"
#include "body/absFootMove.h"
#include "body/absPartConnect.h"
#include "body/abstConnectPartarta.h"
#include "body/abstHandMove.h"
#include "body/abstPunch.h"
#include "body/abstWalk.h"
#include "body/abstractLife.h"
#include "body/applyForceHelp.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/tankColl.h"
#include "body/partRobot.h"
#include "body/robotCont.h"
#include "content/ContentAddresses.h"
#include "content/fighter/HumanoidData.h"
#include "content/fighter/TestColorSets.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/robotAiCont.h"

namespace content {

namespace {

// Picture resolution of the pieces, and the block grid's cells per world unit.
constexpr float kPixelsPerUnit = 20.f;
constexpr float kBlocksPerUnit = 3.f;
// Mass per square unit of picture, and the angular drag of every piece.
constexpr float kDensity = 8.8f;
constexpr float kAngularDrag = 1.f;
// The weight sits low, in the pelvis.
constexpr float kPelvisMass = 6.f, kBellyMass = 2.f, kChestMass = 3.f, kHeadMass = 1.f, kArmMass = 0.6f, kHandMass = 0.5f;
// Resistances of the block parts to hits, to the ground and to other fighters.
constexpr float kDamageRes = 1.f;
constexpr float kGroundRes = 0.05f;
constexpr float kFighterRes = 0.5f;
// Blocks left in the chest, belly or pelvis at which the fighter dies; the head dies empty.
constexpr int kTrunkDeath = 1;
constexpr int kHeadDeath = 0;
// Hinge limits of each kind (degrees).
constexpr float kHeadLimit = 30.f, kChestLimit = 20.f, kBellyLimit = 25.f, kLegLimit = 60.f, kFootLimit = 30.f,
                kArmLimit = 90.f, kHandLimit = 45.f;
constexpr float kSoleFriction = 0.15f;
// Knock-back of a hand's blow, and the chest's movement assist.
constexpr float kPunchForce = 5000.f;
constexpr float kAssistForce = 10.f;
// A foot's contact this fast (speed squared) rams; the grab's holding hinge breaks at this force.
constexpr float kRamSpeedSq = 200.f;
constexpr float kGrabBreakForce = 2000.f;
// Sorting orders: the back limbs behind the trunk, the front limbs before it.
constexpr int kBackOrder = 1, kTrunkOrder = 4, kHeadOrder = 5, kFrontOrder = 7, kDecorOrder = 9;

struct PieceSpec {
    const char* name;
    eng::Vec2 size;
    eng::Vec2 at;  // centre, relative to the root (the pelvis)
    int order;
    float mass = 0.f;  // 0: from the picture's area
};

eng::render::SpritePtr pieceSprite(eng::Vec2 size) {
    const int w = static_cast<int>(size.x * kPixelsPerUnit + 0.5f);
    const int h = static_cast<int>(size.y * kPixelsPerUnit + 0.5f);
    eng::render::ShapePainter painter(w, h, eng::Color::white());
    painter.strokeRoundedBox({0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, 2.f, 1.f,
                             eng::render::Paint(eng::Color::FromBytes(200, 200, 200)));
    return painter.toSprite(kPixelsPerUnit);
}

struct Builder {
    eng::GameObject* root;
    body::robotCont* cont;
    body::abstractLife* life;

    // A body piece: its picture (which its block part cuts), body and block part.
    body::partRobot* piece(const PieceSpec& s, std::string_view tag) {
        eng::GameObject* go = eng::GameObject::Create(s.name, &root->transform());
        go->setTag(std::string(tag));
        go->transform().setLocalPosition(s.at);
        auto* r = go->AddComponent<eng::render::SpriteRenderer>(pieceSprite(s.size));
        r->setSortingOrder(s.order);
        life->allSp.emplace_back(r);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(s.mass > 0.f ? s.mass : s.size.x * s.size.y * kDensity);
        rb->setAngularDrag(kAngularDrag);
        auto* part = go->AddComponent<body::partRobot>();
        part->rc = cont;
        part->rb = rb;
        part->noJoint = true;
        part->xLenght = static_cast<int>(s.size.x * kBlocksPerUnit);
        part->yLenght = static_cast<int>(s.size.y * kBlocksPerUnit);
        part->damageRes = kDamageRes;
        part->solRes = kGroundRes;
        part->mechaRes = kFighterRes;
        // A part with no joint stands on its own rows.
        part->connectBot = true;
        part->conectToLow = false;
        return part;
    }

    // Hinges piece p to its parent q at a world point, with symmetric limits.
    eng::HingeJoint2D* hinge(body::partRobot* p, body::partRobot* q, eng::Vec2 at, float limit) {
        eng::GameObject& go = p->gameObject();
        auto* j = go.AddComponent<eng::HingeJoint2D>();
        j->setConnectedBody(q->rb.get());
        const eng::Vec2 anchor = at - go.transform().localPosition();
        const eng::Vec2 connected = at - q->transform().localPosition();
        j->setAnchor(anchor);
        j->setConnectedAnchor(connected);
        j->setReferenceAngle(0.f);
        j->setUseLimits(true);
        j->setLimits(-limit, limit);
        p->J2d = j;
        p->connectedPart = q;
        // A part hung below its parent hangs on the parent's bottom row; one above it stands on
        // the parent's top row.
        p->connectBot = connected.y > 0.f;
        p->conectToLow = !p->connectBot;
        return j;
    }
};

void decoration(eng::GameObject& on, const char* name, eng::Vec2 at, eng::Vec2 size, const eng::Color& colour,
                body::abstractLife::SpriteList* list) {
    eng::GameObject* go = eng::GameObject::Create(name, &on.transform());
    go->transform().setLocalPosition(at);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(pieceSprite(size));
    r->setSortingOrder(kDecorOrder);
    r->setColor(colour);
    if (list) list->emplace_back(r);
}

}  // namespace

eng::GameObject* buildHumanoid() {
    eng::GameObject* root = eng::GameObject::Create("humanoid");
    auto* cont = root->AddComponent<body::robotCont>();
    auto* life = root->AddComponent<body::abstractLife>();
    cont->rl = life;
    cont->PUNCH_DATA = HumanoidData::punch();
    life->rc = cont;
    life->colSets = testColorSets();
    Builder b{root, cont, life};

    const std::string_view part = body::BodySettings::FighterPartTag;
    const std::string_view damage = body::BodySettings::DamageTag;
    body::partRobot* pelvis = b.piece({"bassin", {0.7f, 0.4f}, {0.f, 0.f}, kTrunkOrder, kPelvisMass}, part);
    body::partRobot* belly = b.piece({"ventre", {0.6f, 0.5f}, {0.f, 0.45f}, kTrunkOrder, kBellyMass}, part);
    body::partRobot* chest = b.piece({"corps", {0.8f, 0.7f}, {0.f, 1.05f}, kTrunkOrder, kChestMass}, part);
    body::partRobot* head = b.piece({"tete", {0.6f, 0.6f}, {0.f, 1.75f}, kHeadOrder, kHeadMass}, part);
    b.hinge(belly, pelvis, {0.f, 0.2f}, kBellyLimit);
    b.hinge(chest, belly, {0.f, 0.7f}, kChestLimit);
    b.hinge(head, chest, {0.f, 1.4f}, kHeadLimit);
    life->bassin.emplace_back(pelvis->GetComponent<eng::render::SpriteRenderer>());
    life->ventre.emplace_back(belly->GetComponent<eng::render::SpriteRenderer>());
    life->corps.emplace_back(chest->GetComponent<eng::render::SpriteRenderer>());
    life->Tete.emplace_back(head->GetComponent<eng::render::SpriteRenderer>());
    pelvis->blocToDestroy = belly->blocToDestroy = chest->blocToDestroy = kTrunkDeath;
    head->blocToDestroy = kHeadDeath;

    body::partRobot* legs[2];
    body::partRobot* feet[2];
    body::partRobot* arms[2];
    body::partRobot* hands[2];
    eng::HingeJoint2D* hips[2];
    eng::HingeJoint2D* knees[2];
    eng::HingeJoint2D* shoulders[2];
    eng::HingeJoint2D* wrists[2];
    for (int i = 0; i < 2; ++i) {
        const int order = i == 0 ? kFrontOrder : kBackOrder;
        const std::string n = std::to_string(i + 1);
        legs[i] = b.piece({i == 0 ? "jambe1" : "jambe2", {0.3f, 0.8f}, {0.f, -0.55f}, order}, part);
        feet[i] = b.piece({i == 0 ? "pied1" : "pied2", {0.5f, 0.8f}, {0.05f, -1.35f}, order}, part);
        arms[i] = b.piece({i == 0 ? "epaule1" : "epaule2", {0.25f, 0.65f}, {0.f, 1.05f}, order + 1, kArmMass}, part);
        hands[i] = b.piece({i == 0 ? "bras1" : "bras2", {0.22f, 0.6f}, {0.f, 0.5f}, order + 1, kHandMass}, damage);
        hips[i] = b.hinge(legs[i], pelvis, {0.f, -0.15f}, kLegLimit);
        knees[i] = b.hinge(feet[i], legs[i], {0.f, -0.95f}, kFootLimit);
        shoulders[i] = b.hinge(arms[i], chest, {0.f, 1.3f}, kArmLimit);
        wrists[i] = b.hinge(hands[i], arms[i], {0.f, 0.78f}, kHandLimit);
        life->jambe.emplace_back(legs[i]->GetComponent<eng::render::SpriteRenderer>());
        life->pied.emplace_back(feet[i]->GetComponent<eng::render::SpriteRenderer>());
        life->avantBras.emplace_back(arms[i]->GetComponent<eng::render::SpriteRenderer>());
        life->main.emplace_back(hands[i]->GetComponent<eng::render::SpriteRenderer>());
    }
    hands[0]->invincible = true;
    // The soles slide a little, so a foot left behind by the stride does not trip the body.
    const auto sole = eng::PhysicsMaterial2D::Make(kSoleFriction, 0.f);
    for (body::partRobot* f : feet) f->rb->setSharedMaterial(sole);

    cont->bassin = pelvis->rb;
    cont->ventre = belly->rb;
    cont->corps = chest->rb;
    cont->tete = head->rb;
    cont->jambe1 = legs[0]->rb;
    cont->jambe2 = legs[1]->rb;
    cont->pied1 = feet[0]->rb;
    cont->pied2 = feet[1]->rb;
    cont->epaule1 = arms[0]->rb;
    cont->epaule2 = arms[1]->rb;
    cont->bras1 = hands[0]->rb;
    cont->bras2 = hands[1]->rb;
    cont->handPart = {hands[0], hands[1]};
    // Held until the map has loaded: the trunk upright, the pelvis in place.
    chest->rb->setFreezeRotation(true);
    belly->rb->setFreezeRotation(true);
    pelvis->rb->setConstraints(eng::Constraints2D::FreezeAll);

    // Decorations: a visor that faces the way the fighter looks, a chest light shown while the
    // chest is whole, an antenna that goes with the head's last blocks.
    decoration(head->gameObject(), "visor", {0.18f, 0.05f}, {0.25f, 0.15f}, eng::Color::white(), &life->visor);
    head->gameObject().transform().GetChild(head->gameObject().transform().childCount() - 1)->gameObject()
        .AddComponent<body::AbsVisual>();
    decoration(chest->gameObject(), "light", {0.2f, 0.15f}, {0.15f, 0.15f}, eng::Color::FromBytes(255, 220, 60), nullptr);
    chest->gameObject().transform().GetChild(chest->gameObject().transform().childCount() - 1)->gameObject()
        .AddComponent<body::absPartConnect>();
    decoration(head->gameObject(), "antenna", {0.f, 0.4f}, {0.05f, 0.25f}, eng::Color::FromBytes(90, 90, 90), nullptr);
    {
        eng::GameObject& antenna =
            head->gameObject().transform().GetChild(head->gameObject().transform().childCount() - 1)->gameObject();
        auto* hide = antenna.AddComponent<body::abstConnectPartarta>();
        hide->part = head;
        head->destroyedPart.add(hide, [hide] { hide->OndestroyPart(); });
    }

    // Whole-body behaviours.
    root->AddComponent<body::absAngleHjDir>();
    // Two balances: one keeps the pelvis (and the stiff legs under it) upright, the other the
    // chest, so the belly between them cannot fold.
    for (const auto& data : {HumanoidData::equil(), HumanoidData::equilChest()}) {
        auto* balance = root->AddComponent<body::absBalance>();
        balance->rc = cont;
        balance->ED = data;
    }
    auto* walk = root->AddComponent<body::abstWalk>();
    walk->rc = cont;
    walk->WD = HumanoidData::walk();
    walk->cuisse = hips[0];
    walk->cuisseBack = hips[1];
    walk->jambe = knees[0];
    walk->jambeBack = knees[1];
    walk->rbCuisse = legs[0]->rb;
    walk->rbCuisseBack = legs[1]->rb;
    walk->rbJambe = feet[0]->rb;
    walk->rbJambeBack = feet[1]->rb;
    auto* aim = root->AddComponent<body::abstHandMove>();
    aim->rc = cont;
    aim->HD = HumanoidData::handMove();
    aim->hjBras1 = shoulders[0];
    aim->hjBras2 = shoulders[1];
    aim->hjMain1 = wrists[0];
    aim->hjMain2 = wrists[1];
    auto* punch = root->AddComponent<body::abstPunch>();
    punch->rc = cont;
    punch->PUNCH_DATA = HumanoidData::punch();
    // One knock-back effector for the whole fighter: the hands' blows and the feet's rams fire it.
    body::hitEffector* push = body::hitEffector::create("pushEffector", &root->transform());
    life->pe.emplace_back(push->eff.get());
    for (int i = 0; i < 2; ++i) {
        auto* foot = feet[i]->gameObject().AddComponent<body::absFootMove>();
        foot->rc = cont;
        foot->SD = HumanoidData::speed();
        auto* ram = feet[i]->gameObject().AddComponent<body::tankColl>();
        ram->pr = feet[i];
        ram->hitEffect = push;
        ram->force = kPunchForce;
        ram->impactToPush = kRamSpeedSq;
        auto* blow = hands[i]->gameObject().AddComponent<body::MegaPunch>();
        blow->rc = cont;
        blow->main1 = i == 0;
        blow->pr = chest;
        blow->hitEffect = push;
        blow->force = kPunchForce;
        // The hand's grab, with its holding hinge (switched off until it grips).
        eng::GameObject& hand = hands[i]->gameObject();
        auto* hold = hand.AddComponent<eng::HingeJoint2D>();
        hold->setBreakForce(kGrabBreakForce);
        hold->setUseLimits(true);
        hold->setLimits(0.f, 0.f);
        hold->setEnabled(false);
        auto* grab = hand.AddComponent<body::grabAbility>();
        grab->rc = cont;
        grab->main1 = i == 0;
        grab->hjColl = hold;
        grab->spHand = hand.GetComponent<eng::render::SpriteRenderer>();
        cont->grab[static_cast<size_t>(i)] = grab;
    }
    auto* assist = chest->gameObject().AddComponent<body::applyForceHelp>();
    assist->rc = cont;
    assist->pr = chest;
    assist->force = kAssistForce;

    auto* ai = root->AddComponent<robot::robotAiCont>();
    ai->setEnabled(false);
    ai->rc = cont;
    return root;
}

void registerHumanoid(eng::Engine& engine) {
    engine.templates().registerTemplate(ContentAddresses::kHumanoid, [] { return buildHumanoid(); });
    auto& registry = eng::assets::install(engine).registry();
    for (const char* address : {ContentAddresses::kHumanoid, ContentAddresses::kHumanoidName}) {
        registry.registerAsset<eng::TemplateAsset>(address, [] {
            auto t = std::make_shared<eng::TemplateAsset>();
            t->name = ContentAddresses::kHumanoidName;
            t->build = [] { return buildHumanoid(); };
            return t;
        });
    }
}

}  // namespace content
