/*
 * Assembles the fighting shark and registers it together with its pilot, atlas, bite sound and
 * picture. buildShark first makes the root with its controller and life components, then nine
 * pieces with bodies, then the hinges between them and the pictures without blocks. Last it wires
 * up the mouth, the bite, the bubbles, the block loss callbacks and the colour regions. That order
 * matters, since the hinges measure the pieces as they stand and the later steps store pointers to
 * what the earlier ones made.
 */
#include "content/shark/SharkTemplate.h"

#include <memory>
#include <string>

#include "body/BITE_DATA.h"
#include "body/BodySettings.h"
#include "body/abstractLife.h"
#include "body/biteAttack.h"
#include "body/grabAbility.h"
#include "body/groundColl.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "characters/common/partSounds.h"
#include "characters/shark/sharkCont.h"
#include "content/ContentAddresses.h"
#include "content/SoundAddresses.h"
#include "content/SoundRecipes.h"
#include "content/SoundSynth.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/FighterRegistration.h"
#include "content/creature/PilotFigure.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/StrikeFittings.h"
#include "content/shark/SharkAtlas.h"
#include "content/shark/SharkBodyPlan.h"
#include "content/shark/SharkColorSets.h"
#include "content/shark/SharkPicture.h"
#include "core/ServicesSettings.h"
#include "core/soundReceip.h"
#include "engine/assets/AssetModule.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using characters::parts::PartId;
using characters::sharkCont;
using creature::Piece;
using eng::Color;
using namespace SharkBodyPlan;

constexpr const char* kPilot = "fighters/shark/pilot";
// Only an address: buildShark hands it to the sounds component, and registerShark puts the sound
// list behind it.
constexpr const char* kBiteSounds = "soundReceip/biteSnap";

// ---- Tuning ----------------------------------------------------------------------------------------
// The push along the heading: a fifth of it cannot lift the shark off the ground against half its
// weight, the whole of it can. 25 of it goes with each lost fin block.
constexpr float kSpeed = 800.f;
constexpr float kDrag = 1.5f;
// Resistances of the block parts: the belly meets the ground whenever it crawls.
constexpr float kDamageRes = 0.35f;
constexpr float kFighterRes = 0.3f;
constexpr float kGroundRes = 0.08f;
constexpr float kGrabBreakForce = 2500.f;
// The bite: the head's dash is the shark's lunge.
constexpr float kBiteDash = 5000.f;
// Bubbles: small, pale, drifting up from behind the tail.
constexpr int kBubbleOrder = 2;

Piece piece(const creature::RagdollBuilder& builder, const SidePiece& spec, PartId part, const char* name) {
    Piece p = builder.piece(spec.spec(), SharkAtlas::picture(part), name, spec.order);
    // The turn has to be set here, before any hinge is made, because hinge() reads it for the rest
    // angle.
    p.go->transform().setLocalRotation(spec.rotation);
    SharkAtlas::drawnFromAtlas(*p.go, part);
    p.rb->setDrag(kDrag);
    // Every piece gets the same three resistances, so tuning one piece alone means setting its
    // part after this function returns.
    p.part->damageRes = kDamageRes;
    p.part->mechaRes = kFighterRes;
    p.part->solRes = kGroundRes;
    return p;
}

// A hinge on `own` to `to` at a side-view place, its anchors in both frames and its rest angle
// the turn between them as built, within [lo, hi] of it.
eng::HingeJoint2D* hinge(const Piece& own, const Piece& to, Vec2 pivot, float lo, float hi) {
    auto* h = own.go->AddComponent<eng::HingeJoint2D>();
    h->setConnectedBody(to.rb);
    // A world position, as InverseTransformPoint expects. It is right only while the shark still
    // stands where it was built, so hinges must be made before the root or a piece is moved.
    const Vec2 at = kMiddleAt + pivot;
    h->setAnchor(own.go->transform().InverseTransformPoint(at));
    h->setConnectedAnchor(to.go->transform().InverseTransformPoint(at));
    // The other piece's turn minus this one's: with own at 30 and to at 10 the reference is -20.
    // Swapping the two pieces flips the sign, and the limits would then need swapping and negating
    // too.
    h->setReferenceAngle(to.go->transform().localRotation() - own.go->transform().localRotation());
    h->setUseLimits(true);
    h->setLimits(lo, hi);
    return h;
}

// A picture without blocks hung on a piece, at a side-view place.
eng::render::SpriteRenderer* decoration(const Piece& on, const char* name, PartId part, Vec2 at, float rotation, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &on.go->transform());
    // World place and turn, set after parenting, so the plan's side-view numbers can be used as
    // they are whatever the turn of the piece it hangs on.
    go->transform().setPosition(kMiddleAt + at);
    go->transform().setRotation(rotation);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(SharkAtlas::picture(part));
    r->setSortingOrder(order);
    SharkAtlas::drawnFromAtlas(*go, part);
    return r;
}

void sense(const Piece& p, sharkCont* cont) {
    auto* g = p.go->AddComponent<body::groundColl>();
    // Each sensor reports to the one controller, whichever piece it sits on.
    g->rc = cont;
    g->waterDetect = true;
}

eng::render::ParticleSystem* bubbles(eng::Transform* parent, Vec2 at) {
    eng::GameObject* go = eng::GameObject::Create("bubbles", parent);
    go->transform().setPosition(kMiddleAt + at);
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = true;
    ps->main.duration = 1.f;
    ps->main.startLifetime = eng::render::MinMaxCurve(1.2f, 2.f);
    ps->main.startSpeed = eng::render::MinMaxCurve(0.3f, 0.9f);
    ps->main.startSize = eng::render::MinMaxCurve(0.2f, 0.42f);
    ps->main.startColor = eng::render::MinMaxGradient(Color{0.92f, 0.98f, 1.f, 1.f}, Color{0.55f, 0.8f, 1.f, 1.f});
    // In world space, bubbles already released stay where they are while the tail swims on,
    // instead of being dragged along with it.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.clock = eng::render::SimulationClock::Fixed;
    // Negative gravity makes the bubbles rise.
    ps->main.gravityModifier = -0.15f;
    // Caps the bubbles alive at once. If each lived the longest 2 seconds, that would allow 30 new
    // ones a second; beyond that, emission is held back.
    ps->main.maxParticles = 60;
    ps->emission.rateOverTime = eng::render::MinMaxCurve(sharkCont::BubblesPerSecond);
    // Added to the rate over time, so a moving shark leaves more bubbles than a still one.
    ps->emission.rateOverDistance = eng::render::MinMaxCurve(sharkCont::BubblesPerUnit);
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.3f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = eng::render::Gradient::TwoColor(Color{1.f, 1.f, 1.f, 1.f}, Color{0.8f, 0.95f, 1.f, 0.2f});
    ps->setSortingOrder(kBubbleOrder);
    // Built switched off; nothing in buildShark turns it on, and the controller receives it as
    // propulse.
    go->SetActive(false);
    return ps;
}

}  // namespace

eng::GameObject* buildShark() {
    eng::GameObject* root = eng::GameObject::Create("shark");
    auto* cont = root->AddComponent<sharkCont>();
    auto* life = root->AddComponent<body::abstractLife>();
    auto* sounds = root->AddComponent<characters::partSounds>();
    sounds->contactAddress = std::string(core::ServicesSettings::ImpactSoundsAddress);
    sounds->punchAddress = std::string(core::ServicesSettings::HeavyImpactSoundsAddress);
    sounds->explodeAddress = std::string(core::ServicesSettings::HeavyImpactSoundsAddress);
    sounds->ownPunchAddress = kBiteSounds;
    creature::addComputerOpponent(*root, cont);
    cont->rl = life;
    cont->speed = kSpeed;
    cont->explodeSFXAddress = SoundAddresses::kExplosion;
    // A function, not a finished figure, so each call builds a new pilot.
    cont->Pilot = [] { return creature::buildPilotFigure("sharkPilot"); };
    // Controller and life component point at each other, so both must exist before either link is
    // set.
    life->rc = cont;
    life->colSets = sharkColorSets();

    // The pieces' places are offsets from kMiddleAt, the same origin that hinge, decoration and
    // bubbles add.
    const creature::RagdollBuilder builder(*root, kMiddleAt, cont);
    Piece head = piece(builder, kHead, PartId::Shark_Head, "tete");
    Piece jawLow = piece(builder, kJawLow, PartId::Shark_Jaw_1, "jawBot");
    Piece jawHigh = piece(builder, kJawHigh, PartId::Shark_Jaw_2, "jawTop");
    Piece middle = piece(builder, kMiddle, PartId::Shark_Body_Big, "corps");
    Piece finTop = piece(builder, kFinTop, PartId::Shark_Aileron, "finTop");
    Piece finLow = piece(builder, kFinLow, PartId::Shark_Aileron2, "finLow");
    Piece tailEnd = piece(builder, kTailEnd, PartId::Shark_Body_Med, "bassin");
    Piece tailTop = piece(builder, kTailTop, PartId::Shark_Aileron_Big, "tailTop");
    Piece tailLow = piece(builder, kTailLow, PartId::Shark_Aileron_small, "tailLow");

    // Joints: the chain, the jaws under the snout (closed as built), the fins at their roots.
    hinge(head, middle, kNeck, -kNeckWindow, kNeckWindow);
    hinge(tailEnd, middle, kWaist, -kWaistWindow, kWaistWindow);
    // Zero is the closed mouth for both jaws. The lower one may only turn to the positive side and
    // the upper one only to the negative, so they open away from each other and cannot swing
    // through the closed pose.
    eng::HingeJoint2D* lowHinge = hinge(jawLow, head, kJawLowHinge, 0.f, kJawLowOpen);
    eng::HingeJoint2D* highHinge = hinge(jawHigh, head, kJawHighHinge, -kJawHighOpen, 0.f);
    hinge(finTop, middle, kFinTopRoot, -kFinWindow, kFinWindow);
    hinge(finLow, middle, kFinLowRoot, -kFinWindow, kFinWindow);
    // Both tail fins turn about the same point, where the hub picture's neighbours meet the tail
    // end.
    hinge(tailTop, tailEnd, kTailRoot, -kTailWindow, kTailWindow);
    hinge(tailLow, tailEnd, kTailRoot, -kTailWindow, kTailWindow);

    // Pictures without blocks: the tail's root and the fins' hub, the teeth, the eye.
    eng::render::SpriteRenderer* root1 = decoration(tailEnd, "tailRoot", PartId::Shark_Body_Small, kRootAt, kForward, kRootOrder);
    eng::render::SpriteRenderer* hub = decoration(tailEnd, "tailHub", PartId::Shark_Body_Tail, kHubAt, kForward, kRootOrder);
    // Half the jaw's height up from its centre is the lower jaw's upper edge; the upper jaw's
    // teeth use the same distance downward.
    eng::render::SpriteRenderer* teethLow = decoration(jawLow, "teethBot", PartId::Shark_Teeth,
                                                       kJawLow.at + Vec2{0.02f, kJawLow.size.y * 0.5f}, kBackward, kTeethOrder);
    eng::render::SpriteRenderer* teethHigh = decoration(jawHigh, "teethTop", PartId::Shark_Teeth,
                                                        kJawHigh.at + Vec2{0.02f, -kJawHigh.size.y * 0.5f}, kBackward, kTeethOrder);
    // Pointing down from the upper jaw (the teeth's own x is the side view's up).
    teethHigh->setFlipX(true);
    eng::GameObject* eyeGo = eng::GameObject::Create("eye", &head.go->transform());
    auto* eye = eyeGo->AddComponent<eng::render::SpriteRenderer>(SharkAtlas::picture(PartId::Shark_Eye));
    eye->setSortingOrder(kEyeOrder);
    SharkAtlas::drawnFromAtlas(*eyeGo, PartId::Shark_Eye);
    // The controller gets the eye before setEye is called. No place or turn is given to the eye in
    // this function, unlike the teeth.
    cont->spEye = eye;
    cont->setEye(true);

    // The controller's bodies and parts (the head first: it tells the side the shark starts on).
    cont->rbHead = head.rb;
    cont->rbBodyMid = middle.rb;
    cont->rbBodyEnd = tailEnd.rb;
    cont->rbBodyJaw1 = jawLow.rb;
    cont->rbBodyJaw2 = jawHigh.rb;
    cont->rbHand1 = finTop.rb;
    cont->rbHand2 = finLow.rb;
    cont->rbAileron1 = tailTop.rb;
    cont->rbAileron2 = tailLow.rb;
    // Body and part are appended together, so entry i of rb and entry i of parts belong to the
    // same piece. A new piece with a body belongs in this list as well, or it gets no ground
    // sensor.
    for (const Piece* p : {&head, &jawLow, &jawHigh, &middle, &finTop, &finLow, &tailEnd, &tailTop, &tailLow}) {
        cont->rb.emplace_back(p->rb);
        cont->parts.emplace_back(p->part);
        sense(*p, cont);
    }
    cont->jawPart = jawLow.part;

    // The mouth: the lower jaw's tip holds what it takes; both jaws bite on the punch.
    body::grabAbility* grab = creature::addGrab(jawLow, cont, true, kGrabBreakForce);
    grab->pr = jawLow.part;
    cont->grab[0] = grab;
    body::hitEffector* push = body::hitEffector::create("pushEffector", &root->transform());
    auto* bite = root->AddComponent<body::biteAttack>();
    bite->rc = cont;
    // The three jaw lists must keep one order, lower jaw first and upper second, so that an index
    // picks the body, hinge and part of the same jaw.
    bite->rbJaws = {eng::Ref<eng::RigidBody2D>(jawLow.rb), eng::Ref<eng::RigidBody2D>(jawHigh.rb)};
    bite->hjJaws = {eng::Ref<eng::HingeJoint2D>(lowHinge), eng::Ref<eng::HingeJoint2D>(highHinge)};
    bite->prJaws = {eng::Ref<body::partRobot>(jawLow.part), eng::Ref<body::partRobot>(jawHigh.part)};
    bite->hitEff = push;
    // Made anew for each shark, so changing one shark's bite data leaves the others alone. Fields
    // other than the dash keep the defaults of BITE_DATA.
    auto data = std::make_shared<body::BITE_DATA>();
    data->dashStrenght = kBiteDash;
    bite->biteDATA = data;
    // Limits the bite sound's parts to the two jaws, the same pair the bite uses.
    sounds->ownPunchParts = {eng::Ref<body::partRobot>(jawLow.part), eng::Ref<body::partRobot>(jawHigh.part)};

    // Hung on the tail end, so the source of the bubbles follows the tail as it bends.
    cont->propulse = bubbles(&tailEnd.go->transform(), kRootAt);

    // Every lost block may be the one that kills; a lost fin block slows the shark.
    for (body::partRobot* part : {head.part, jawLow.part, jawHigh.part, middle.part, finTop.part, finLow.part, tailEnd.part,
                                  tailTop.part, tailLow.part})
        characters::bindBlockLoss(part, cont, {}, [cont] { cont->loseMainPart(); });
    // A second binding for the four fins, which the loop above already bound to loseMainPart like
    // the other parts. The callback holds the controller as a plain pointer, so it must not run
    // after the controller is gone.
    for (body::partRobot* fin : {finTop.part, finLow.part, tailTop.part, tailLow.part})
        characters::bindBlockLoss(fin, cont, {}, [cont] { cont->reduceSpeed(); });

    // The appearance: sprites by region.
    life->Tete = {head.sprite};
    life->corps = {middle.sprite};
    // The root and hub pictures have no blocks but belong to the tail end's region, so they take
    // its colour and no seam shows in another tint.
    life->bassin = {tailEnd.sprite, root1, hub};
    life->wing = {finTop.sprite, finLow.sprite};
    life->tail = {tailTop.sprite, tailLow.sprite};
    life->jawBot = {jawLow.sprite};
    life->jawTop = {jawHigh.sprite};
    life->visor = {eye};
    (void)teethLow;
    life->allPs = {cont->propulse};
    // Gathers every sprite under the root, the teeth included, although they are in none of the
    // regions above. It has to come after the last sprite is created.
    for (auto* sr : root->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) life->allSp.emplace_back(sr);
    return root;
}

void registerShark(eng::Engine& engine) {
    SharkAtlas::registerAtlas(engine);
    // The builder is registered rather than a finished shark, and each call of it makes a separate
    // one.
    creature::registerFighter(engine, ContentAddresses::kFighters[ContentAddresses::kSharkType], [] { return buildShark(); });
    engine.templates().registerTemplate(kPilot, [] { return creature::buildPilotFigure("sharkPilot"); });
    auto& assets = eng::assets::install(engine).registry();
    // Registers the list only if the address is still free, so a list already there is kept and a
    // repeated call adds no second one.
    if (!assets.isRegistered(kBiteSounds))
        assets.registerAsset<core::soundReceip>(kBiteSounds, [] {
            auto r = std::make_shared<core::soundReceip>();
            // The list holds a single clip, so a bite has one sound to draw on.
            r->sounds.push_back(SoundSynth::makeDeferredClip(SoundRecipes::biteSnap()));
            return r;
        });
    registerSharkPicture(engine);
}

}  // namespace content
