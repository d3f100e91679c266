/*
 * Builds the playable elephant as jointed bodies under one root and registers it with its atlas,
 * pilot and picture. Construction runs in stages that lean on each other: the controller and life
 * component, the bodies, the joints that read the bodies' transforms, and then the behaviours and
 * colour regions that are handed pointers to both. Places are written relative to the pelvis in
 * the pose facing right, and the joint code turns them into each body's own frame. Walk, drive and
 * balance numbers come from ElephantData, and the layout comes from the body plan.
 */
#include "content/elephant/ElephantTemplate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/absBalance.h"
#include "body/absFootMove.h"
#include "body/abstWalk.h"
#include "body/abstractLife.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "characters/elephant/elephantCont.h"
#include "characters/elephant/waterJet.h"
#include "content/ContentAddresses.h"
#include "content/SoundAddresses.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/PilotFigure.h"
#include "content/creature/PushFields.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/StrikeFittings.h"
#include "content/elephant/ElephantAtlas.h"
#include "content/elephant/ElephantBodyPlan.h"
#include "content/elephant/ElephantPicture.h"
#include "content/elephant/ElephantColorSets.h"
#include "content/elephant/ElephantData.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using characters::elephantCont;
using characters::parts::PartId;
using creature::Piece;
using eng::Color;
using namespace ElephantBodyPlan;

constexpr const char* kPilot = "fighters/elephant/pilot";

// ---- Tuning ----------------------------------------------------------------------------------------
// Resistances of the block parts: the feet and legs meet the ground all the time.
constexpr float kDamageRes = 0.35f;
constexpr float kFighterRes = 0.3f;
// The body value is what piece() gives each part at first; the legs, feet and trunk overwrite it
// afterwards with their own lower ones.
constexpr float kFootGroundRes = 0.02f, kLegGroundRes = 0.05f, kTrunkGroundRes = 0.1f, kBodyGroundRes = 0.3f;
constexpr float kFootFriction = 0.8f;
// The trunk tip's blow and hold.
constexpr float kBlowForce = 4000.f;
constexpr float kGrabBreakForce = 2500.f;
// The field that keeps other fighters off the belly.
constexpr float kBodyPushRadius = 1.8f;
constexpr float kBodyPush = 60.f;
// The jet: a column of water under the trunk tip that lifts what stands in it, spraying for a
// second before it switches itself off.
constexpr Vec2 kJetOffset{0.f, -1.1f};
// Centred 1.1 under the trunk tip's body and 1.8 tall, the column reaches from 0.2 to 2.0 below
// it. Change the offset and the height together, or the water parts from the trunk.
constexpr Vec2 kJetSize{0.8f, 1.8f};
constexpr float kJetLift = 150.f;
constexpr float kJetTime = 1.f;
constexpr int kJetOrder = 8;

// ---- Helpers ---------------------------------------------------------------------------------------

Piece piece(const creature::RagdollBuilder& builder, const PieceSpec& spec, PartId part, const char* name, float rotation) {
    Piece p = builder.piece(spec, atlas::picture(part), name, spec.order);
    // The rotation has to be final here, because hinge() later converts joint places through this
    // transform.
    p.go->transform().setLocalRotation(rotation);
    atlas::drawnFromAtlas(*p.go, part);
    p.part->damageRes = kDamageRes;
    p.part->mechaRes = kFighterRes;
    // Only a starting value: leg() and buildElephant() replace it for legs, feet and trunk, so
    // those lines must run after piece().
    p.part->solRes = kBodyGroundRes;
    return p;
}

// A hinge on `own` to `to` at a place relative to the pelvis, its anchors in both frames and its
// rest angle 0 given outright (so they read the same whichever way the elephant faces).
eng::HingeJoint2D* hinge(eng::GameObject& own, eng::RigidBody2D* to, Vec2 pivot, std::optional<float> window) {
    auto* h = own.AddComponent<eng::HingeJoint2D>();
    h->setConnectedBody(to);
    // This point is used as a world position, so joints must be made while the root still stands
    // unmoved at the origin and both bodies are in their building pose. Moving a body before its
    // hinge is made would shift the anchors.
    const Vec2 at = kPelvisAt + pivot;
    h->setAnchor(own.transform().InverseTransformPoint(at));
    h->setConnectedAnchor(to->transform().InverseTransformPoint(at));
    h->setReferenceAngle(0.f);
    // Tests whether a window was given, not whether it is non-zero: 5 allows -5 to 5 degrees, 0
    // gives limits of 0 to 0, and nullopt leaves the limits untouched for the caller.
    if (window) {
        h->setUseLimits(true);
        h->setLimits(-*window, *window);
    }
    return h;
}

// One built leg, as pointers to what the root's tree holds. Each joint sits on the lower of the
// two bodies it links: the hip on the thigh, the knee on the shin, the ankle on the foot.
struct Leg {
    Piece thigh, shin, foot;
    eng::HingeJoint2D *hip, *knee, *ankle;
};

// Builds one leg straight down from the hip at x and hinges it to hipOn, which must already be in
// place. The name is a prefix: "back2" yields back2Cuisse, back2Leg and back2Foot. The three
// bodies come first, then the links between their blocks, then the joints.
Leg leg(const creature::RagdollBuilder& builder, const Piece& hipOn, float x, int order, const char* name) {
    const std::string n(name);
    Leg l{};
    l.thigh = piece(builder, {atlas::Cuisse, {x, kThighY}, kThighMass, order, 2, 3}, PartId::Eleph_Cuisse, (n + "Cuisse").c_str(), 0.f);
    l.shin = piece(builder, {atlas::Leg, {x, kShinY}, kShinMass, order, 2, 2}, PartId::Eleph_Leg, (n + "Leg").c_str(), 0.f);
    l.foot = piece(builder, {atlas::Foot, {x + kFootForward, kFootY}, kFootMass, order, 2, 1}, PartId::Eleph_Foot,
                   (n + "Foot").c_str(), 0.f);
    for (const Piece* p : {&l.thigh, &l.shin, &l.foot}) p->sprite->setSortingOrder(order);
    // These replace the body-wide ground resistance of 0.3 that piece() has just set.
    l.thigh.part->solRes = kLegGroundRes;
    l.shin.part->solRes = kLegGroundRes;
    l.foot.part->solRes = kFootGroundRes;
    l.thigh.part->connectBot = false;
    creature::RagdollBuilder::hangFrom(l.shin, l.thigh);
    creature::RagdollBuilder::hangFrom(l.foot, l.shin);
    // The thigh hangs a quarter turn from the lying trunk; its windows are the walk's.
    l.hip = hinge(*l.thigh.go, hipOn.rb, {x, 0.f}, std::nullopt);
    // hinge() can only centre a window on 0, which would shut out the thigh's quarter-turn rest,
    // so it was called without one. The limits of -95 to -85 are 5 degrees each side of -90, the
    // same spread as the walk data's standing thigh angles of -5 to 5.
    l.hip->setUseLimits(true);
    l.hip->setLimits(-95.f, -85.f);
    l.knee = hinge(*l.shin.go, l.thigh.rb, {x, kKneeY}, 5.f);
    // A window of 0 is still a window: the ankle starts with both limits at 0, holding the foot in
    // line with the shin.
    l.ankle = hinge(*l.foot.go, l.shin.rb, {x, kAnkleY}, 0.f);
    return l;
}

// Makes one walk that drives two legs as a pair. The fields ending in Back take the second leg, b,
// and not the elephant's hind legs: for the front pair they hold the far front leg. Swapping a and
// b swaps the roles of the two legs. Both walks sit on the root and share one constant WALK_DATA.
body::abstWalk* walkPair(eng::GameObject& root, elephantCont* cont, const Leg& a, const Leg& b) {
    auto* w = root.AddComponent<body::abstWalk>();
    w->rc = cont;
    w->WD = ElephantData::walk();
    w->cuisse = a.hip;
    w->jambe = a.knee;
    w->tip = a.ankle;
    w->cuisseBack = b.hip;
    w->jambeBack = b.knee;
    w->tipBack = b.ankle;
    w->rbCuisse = a.thigh.rb;
    w->rbJambe = a.shin.rb;
    w->rbTip = a.foot.rb;
    w->rbCuisseBack = b.thigh.rb;
    w->rbJambeBack = b.shin.rb;
    w->rbTipBack = b.foot.rb;
    // Only these two layers are in the mask, so a new kind of floor on another layer has to be
    // added here for the walk to take it as ground.
    w->groundMask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building);
    return w;
}

eng::render::ParticleSystem* spray(eng::Transform* parent) {
    eng::GameObject* go = eng::GameObject::Create("spray", parent);
    // Works out to y = 1.1 - 0.2 = 0.9 from the column's centre. That is half of its 1.8 height,
    // so the spray starts at the top edge, 0.2 under the trunk tip.
    go->transform().setLocalPosition({0.f, -kJetOffset.y - 0.2f});
    go->transform().setLocalRotation(180.f);
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = true;
    ps->main.duration = 1.f;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.25f, 0.45f);
    ps->main.startSpeed = eng::render::MinMaxCurve(5.f, 8.f);
    ps->main.startSize = eng::render::MinMaxCurve(0.16f, 0.32f);
    ps->main.startColor = eng::render::MinMaxGradient(Color{0.85f, 0.95f, 1.f, 1.f}, Color{0.15f, 0.45f, 0.95f, 1.f});
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.clock = eng::render::SimulationClock::Fixed;
    ps->main.gravityModifier = 0.5f;
    // Leaves headroom: 90 particles a second living at most 0.45 seconds make about 40 at once,
    // half the cap. Raising the rate or the lifetime far enough would let the cap thin the spray.
    ps->main.maxParticles = 80;
    ps->emission.rateOverTime = eng::render::MinMaxCurve(90.f);
    ps->shape.shapeType = eng::render::ShapeType::Cone;
    ps->shape.angle = 12.f;
    ps->shape.radius = 0.12f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = eng::render::Gradient::TwoColor(Color{1.f, 1.f, 1.f, 1.f}, Color{0.6f, 0.8f, 1.f, 0.f});
    ps->setSortingOrder(kJetOrder);
    return ps;
}

eng::render::ParticleSystem* indicator(eng::Transform* head) {
    eng::GameObject* go = eng::GameObject::Create("chargeIndicator", head);
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = true;
    ps->main.duration = 1.f;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.5f, 0.8f);
    ps->main.startSpeed = eng::render::MinMaxCurve(0.6f, 1.2f);
    ps->main.startSize = eng::render::MinMaxCurve(0.12f, 0.22f);
    ps->main.startColor = eng::render::MinMaxGradient(Color{0.9f, 0.97f, 1.f, 1.f}, Color{0.1f, 0.4f, 0.95f, 1.f});
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    // A negative modifier turns gravity round, so the particles drift gently upwards.
    ps->main.gravityModifier = -0.1f;
    ps->main.maxParticles = 30;
    ps->emission.rateOverTime = eng::render::MinMaxCurve(24.f);
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.7f;
    ps->shape.radiusThickness = 0.2f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = eng::render::Gradient::TwoColor(Color{0.7f, 0.95f, 1.f, 1.f}, Color{0.3f, 0.7f, 1.f, 0.f});
    ps->setSortingOrder(kEyeOrder);
    go->SetActive(false);
    return ps;
}

}  // namespace

eng::GameObject* buildElephant() {
    eng::GameObject* root = eng::GameObject::Create("elephant");
    auto* cont = root->AddComponent<elephantCont>();
    auto* life = root->AddComponent<body::abstractLife>();
    creature::addImpactSounds(*root);
    creature::addComputerOpponent(*root, cont);
    // The controller and the life component point at each other; the other half of the link is
    // life->rc below.
    cont->rl = life;
    cont->explodeSFXAddress = SoundAddresses::kExplosion;
    // Stored as a function, so a figure is built when it is called and not along with the
    // elephant. The same figure is registered under kPilot.
    cont->Pilot = [] { return creature::buildPilotFigure("elephantPilot"); };
    life->rc = cont;
    life->colSets = elephantColorSets();

    const creature::RagdollBuilder builder(*root, kPelvisAt, cont);
    // The bodies; the far legs first, so they draw behind.
    Piece bassin = piece(builder, kBassin, PartId::Eleph_Bassin, "bassin", kLying);
    Piece ventre = piece(builder, kVentre, PartId::Eleph_Body, "ventre", kLying);
    Piece head = piece(builder, kHead, PartId::Eleph_Head, "tete", kLying);
    Piece trunk0 = piece(builder, kTrunk0, PartId::Eleph_Trunk, "trunk0", 0.f);
    Piece trunk1 = piece(builder, kTrunk1, PartId::Eleph_Trunk, "trunk1", 0.f);
    Piece tip = piece(builder, kTip, PartId::Eleph_Trunk_Tip, "trunkTip", 0.f);
    // Overrides the ground resistance that piece() gave the three trunk parts, 0.1 in place of
    // 0.3.
    for (const Piece* p : {&trunk0, &trunk1, &tip}) p->part->solRes = kTrunkGroundRes;
    // The head and the belly hold their blocks up from the other edge row of their grids: blows
    // chip them block by block instead of a few cutting a whole vital part loose.
    for (const Piece* p : {&head, &ventre}) p->part->connectBot = true;
    // leg() hinges its thigh at once, so the pelvis and belly must exist by now. Back legs hang on
    // the pelvis and front legs on the belly, as in the picture.
    const Leg backFar = leg(builder, bassin, kBackHipX, kFarLegOrder, "back2");
    const Leg frontFar = leg(builder, ventre, kFrontHipX, kFarLegOrder, "front2");
    const Leg backNear = leg(builder, bassin, kBackHipX, kNearLegOrder, "back1");
    const Leg frontNear = leg(builder, ventre, kFrontHipX, kNearLegOrder, "front1");
    // One material serves all four soles, with friction 0.8 and no bounce; changing it later would
    // change every foot.
    const auto sole = eng::PhysicsMaterial2D::Make(kFootFriction, 0.f);
    for (const Leg* l : {&backFar, &frontFar, &backNear, &frontNear}) l->foot.rb->setSharedMaterial(sole);

    // Held at the spawn point until the map has loaded.
    ventre.rb->setConstraints(eng::Constraints2D::FreezeAll);

    // Blocks: the trunk hangs from its root segment, the tip's bottom row holds the fingers.
    creature::RagdollBuilder::hangFrom(trunk1, trunk0);
    creature::RagdollBuilder::hangFrom(tip, trunk1);
    tip.go->setTag(std::string(body::BodySettings::DamageTag));

    // Joints.
    hinge(*bassin.go, ventre.rb, kWaist, kWaistWindow);
    const Vec2 bellyAt = kVentre.at;
    // The belly lies a quarter turn over, so a point (a, b) in its own frame is found at (b, -a)
    // from its centre. That is why the distance along the belly appears here as x and the anchor's
    // x as a negative y.
    const Vec2 neckAt = bellyAt + Vec2{kNeckAlongBelly, -elephantCont::NeckAnchorRightX};
    eng::HingeJoint2D* neck = hinge(*head.go, ventre.rb, neckAt, kNeckWindow);
    // Replaces the two anchors hinge() worked out from the transforms with the plan's own numbers.
    // The second one is the same spot as neckAt, written in the belly's frame, so a change to one
    // must be made in the other.
    neck->setAnchor(kNeckOnHead);
    neck->setConnectedAnchor({elephantCont::NeckAnchorRightX, kNeckAlongBelly});
    const Vec2 headAt = kHead.at;
    // No window is given, so this joint gets no limits here, unlike the two further down the
    // trunk.
    hinge(*trunk0.go, head.rb, headAt + Vec2{kTrunkRootAlongHead, 0.f}, std::nullopt);
    hinge(*trunk1.go, trunk0.rb, {kTrunk0.at.x, kTrunkJoint1Y}, kTrunkWindow);
    hinge(*tip.go, trunk1.rb, {kTrunk0.at.x, kTrunkJoint2Y}, kTrunkWindow);

    // The tusk, welded under the head's front: its outline is mirrored when the elephant turns.
    // It strikes what it meets, as the trunk tip does.
    eng::GameObject* tuskGo = eng::GameObject::Create("defence", &root->transform());
    const Vec2 weldAt = headAt + Vec2{kTuskWeldAlongHead, 0.f};
    // The tusk is built unturned, so its anchor lies at its position plus TuskAnchorRight;
    // subtracting that puts the anchor exactly on the weld point.
    tuskGo->transform().setLocalPosition(kPelvisAt + weldAt - elephantCont::TuskAnchorRight);
    tuskGo->setTag(std::string(body::BodySettings::DamageTag));
    auto* tuskRb = tuskGo->AddComponent<eng::RigidBody2D>();
    tuskRb->setMass(kTuskMass);
    auto* tuskShape = tuskGo->AddComponent<eng::PolygonCollider2D>();
    tuskShape->setPoints(atlas::tuskOutline());
    auto* tuskSprite = tuskGo->AddComponent<eng::render::SpriteRenderer>(atlas::picture(PartId::Eleph_Defence));
    tuskSprite->setSortingOrder(kTuskOrder);
    atlas::drawnFromAtlas(*tuskGo, PartId::Eleph_Defence);
    auto* weld = tuskGo->AddComponent<eng::FixedJoint2D>();
    weld->setConnectedBody(head.rb);
    weld->setAnchor(elephantCont::TuskAnchorRight);
    // The weld point again, now in the lying head's frame, where the distance along the head is y
    // and not x.
    weld->setConnectedAnchor({0.f, kTuskWeldAlongHead});
    // The tusk stands at angle 0 while the head lies at kLying. Giving that difference as the rest
    // angle lets the weld start relaxed; with 0 it would try to twist the tusk into line with the
    // head.
    weld->setReferenceAngle(kLying);

    // The tail swings free at the rear of the pelvis.
    eng::GameObject* tailGo = eng::GameObject::Create("tail", &root->transform());
    tailGo->transform().setLocalPosition(kPelvisAt + kTailAt);
    // Must come before the hinge below, whose own anchor is worked out through this rotated
    // transform.
    tailGo->transform().setLocalRotation(-20.f);
    tailGo->setTag(std::string(body::BodySettings::FighterPartTag));
    auto* tailRb = tailGo->AddComponent<eng::RigidBody2D>();
    tailRb->setMass(kTailMass);
    auto* tailSprite = tailGo->AddComponent<eng::render::SpriteRenderer>(atlas::picture(PartId::Eleph_Tail));
    tailSprite->setSortingOrder(kTailOrder);
    atlas::drawnFromAtlas(*tailGo, PartId::Eleph_Tail);
    auto* tailHinge = tailGo->AddComponent<eng::HingeJoint2D>();
    tailHinge->setConnectedBody(bassin.rb);
    // Both anchors are the same point, the tail's root, seen from the tail and from the pelvis, so
    // the joint starts without a pull. No limits are set.
    tailHinge->setAnchor(tailGo->transform().InverseTransformPoint(kPelvisAt + kTailRoot));
    tailHinge->setConnectedAnchor(bassin.go->transform().InverseTransformPoint(kPelvisAt + kTailRoot));

    // The eye.
    eng::GameObject* eyeGo = eng::GameObject::Create("eye", &head.go->transform());
    // The eye has no body; it is placed in the head's frame and follows it as a child.
    eyeGo->transform().setLocalPosition(elephantCont::EyeRight);
    auto* eye = eyeGo->AddComponent<eng::render::SpriteRenderer>(atlas::picture(PartId::Eleph_Visor));
    eye->setSortingOrder(kEyeOrder);
    atlas::drawnFromAtlas(*eyeGo, PartId::Eleph_Visor);

    // The controller's bodies, parts and joints.
    cont->Trunk = {eng::Ref<eng::RigidBody2D>(trunk0.rb), eng::Ref<eng::RigidBody2D>(trunk1.rb), eng::Ref<eng::RigidBody2D>(tip.rb)};
    cont->rbHead = head.rb;
    cont->rbVentre = ventre.rb;
    cont->rbBassin = bassin.rb;
    // Fills the list thigh, shin, foot for the near leg and then the far one, so entries 0 to 2
    // are near and 3 to 5 far. The back list below keeps the same order.
    for (const Leg* l : {&frontNear, &frontFar})
        for (const Piece* p : {&l->thigh, &l->shin, &l->foot}) cont->rbLegFront.emplace_back(p->rb);
    for (const Leg* l : {&backNear, &backFar})
        for (const Piece* p : {&l->thigh, &l->shin, &l->foot}) cont->rbLegBack.emplace_back(p->rb);
    cont->rbDefence = tuskRb;
    cont->hjDefence = weld;
    cont->pcDef = tuskShape;
    cont->spDefence = tuskSprite;
    cont->prTrunk = trunk0.part;
    cont->prHead = head.part;
    cont->handPart = tip.part;
    cont->spEye = eye;
    cont->hjNeck = neck;
    // The order is front near, front far, back near, back far, so the hips of the front pair are
    // entries 0 and 1.
    for (const Leg* l : {&frontNear, &frontFar, &backNear, &backFar}) cont->hjHips.emplace_back(l->hip);

    // The trunk tip strikes what it hits and grabs with its fingers.
    body::hitEffector* push = body::hitEffector::create("pushEffector", &root->transform());
    creature::addBlow(tip, cont, true, ventre.part, push, kBlowForce);
    body::grabAbility* grab = creature::addGrab(tip, cont, true, kGrabBreakForce);
    // Ties the grab to the same part the controller holds as handPart.
    grab->pr = tip.part;
    cont->grab[0] = grab;

    // Walking and balance: one walk per leg pair, a drive on each foot, the belly kept level.
    walkPair(*root, cont, frontNear, frontFar);
    walkPair(*root, cont, backNear, backFar);
    for (const Leg* l : {&frontNear, &frontFar, &backNear, &backFar}) {
        // Each foot has a drive of its own, but the four share one constant SPEED_DATA, so tuning
        // it affects them together.
        auto* drive = l->foot.go->AddComponent<body::absFootMove>();
        drive->rc = cont;
        drive->SD = ElephantData::speed();
    }
    auto* balance = root->AddComponent<body::absBalance>();
    balance->rc = cont;
    balance->ED = ElephantData::equil();

    // The appearance: sprites by region, the push fields, the jet and the indicator.
    life->Tete = {head.sprite};
    life->corps = {ventre.sprite};
    life->bassin = {bassin.sprite};
    life->avantBras = {trunk0.sprite, trunk1.sprite};
    life->main = {tip.sprite};
    life->tail = {tailSprite};
    life->visor = {eye};
    // Thighs and shins both go under jambe and take its plain hide colour, while the feet go under
    // pied for the darker shade. The tusk's sprite is put in none of these region lists, which is
    // how it keeps its ivory.
    for (const Leg* l : {&frontNear, &frontFar, &backNear, &backFar}) {
        life->jambe.emplace_back(l->thigh.sprite);
        life->jambe.emplace_back(l->shin.sprite);
        life->pied.emplace_back(l->foot.sprite);
    }
    life->rbWeap = {eng::Ref<eng::RigidBody2D>(tuskRb)};
    life->pe = {eng::Ref<eng::PointEffector2D>(creature::addBodyPushField(*root, ventre.rb, kBodyPushRadius, kBodyPush))};

    eng::GameObject* jetGo = creature::followField(*root, "waterJet", tip.rb, kJetOffset);
    auto* jetBox = jetGo->AddComponent<eng::BoxCollider2D>();
    jetBox->setSize(kJetSize);
    jetBox->setIsTrigger(true);
    auto* jetArea = jetGo->AddComponent<eng::AreaEffector2D>();
    // A mask of 0 names no layer, so the field as built here lifts nothing until it is given
    // another mask.
    jetArea->setColliderMask(0u);
    // The push is measured against the world, so 90 degrees stays straight up however the trunk
    // tip is turned.
    jetArea->setUseGlobalAngle(true);
    jetArea->setForceAngle(90.f);
    jetArea->setForceMagnitude(kJetLift);
    auto* jet = jetGo->AddComponent<characters::waterJet>();
    jet->lifeTime = kJetTime;
    jet->spray = spray(&jetGo->transform());
    jet->sprayAddress = SoundAddresses::kWaterSpray;
    // Switched off only after it is fully fitted out, so a new elephant does not start with its
    // jet running.
    jetGo->SetActive(false);
    life->footPropulse = {eng::Ref<eng::AreaEffector2D>(jetArea)};
    life->psIndic = indicator(&head.go->transform());
    // Reads psIndic, so it has to follow the line that creates the indicator.
    life->allPs = {eng::Ref<eng::render::ParticleSystem>(jet->spray.get()), life->psIndic};
    // Runs after the last sprite is made, and picks up the tusk too, which the region lists leave
    // out.
    for (auto* sr : root->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) life->allSp.emplace_back(sr);

    // The head and the belly are vital.
    for (body::partRobot* vital : {head.part, ventre.part})
        characters::bindPartEmptied(vital, cont, [cont] { cont->loseMainPart(); });
    return root;
}

void registerElephant(eng::Engine& engine) {
    ElephantAtlas::registerAtlas(engine);
    // Looks the address up by the elephant's type number, so the address table and the type
    // numbers must be kept in step. What is registered is the builder, so no elephant is built
    // here.
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kElephantType], [] { return buildElephant(); });
    engine.templates().registerTemplate(kPilot, [] { return creature::buildPilotFigure("elephantPilot"); });
    registerElephantPicture(engine);
}

}  // namespace content
