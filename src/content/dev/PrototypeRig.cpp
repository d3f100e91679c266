#include "content/dev/PrototypeRig.h"

#include <string>

#include "body/MotorTest.h"
#include "body/morpMovement.h"
#include "body/oldGrabAbility.h"
#include "body/testArmMovement.h"
#include "content/ScreenCanvas.h"
#include "content/dev/PadKeys.h"
#include "core/PhysicsLayers.h"
#include "core/joystick1.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using eng::Vec2;

// Pieces: sizes in metres (times the scale). Heights are measured from the ground's top under
// the ankles.
constexpr float kScale = 1.6f;
constexpr Vec2 kFoot = Vec2{0.55f, 0.14f} * kScale;
constexpr float kToe = 0.12f * kScale;  // the foot's centre lies this far ahead of the ankle
constexpr Vec2 kLeg = Vec2{0.2f, 0.9f} * kScale;
constexpr Vec2 kPelvis = Vec2{0.5f, 0.26f} * kScale;
constexpr Vec2 kTorso = Vec2{0.46f, 0.8f} * kScale;
constexpr Vec2 kUpperArm = Vec2{0.15f, 0.45f} * kScale;
constexpr Vec2 kForearm = Vec2{0.13f, 0.42f} * kScale;
constexpr float kAnkle = kFoot.y / 2.f;
constexpr float kHip = kAnkle + kLeg.y;
constexpr float kWaist = kHip + kPelvis.y / 2.f;
constexpr float kShoulder = kWaist + kTorso.y - 0.08f * kScale;
constexpr float kElbow = kShoulder - kUpperArm.y;

// Heavy feet under a light body: the feet carry it, rocking heel to toe, and the swinging legs
// lift and set them down.
constexpr float kFootMass = 6.f, kLegMass = 0.5f, kPelvisMass = 0.3f, kTorsoMass = 0.3f, kArmMass = 0.05f;

// Rest angles of the hinges (the joint angle with the body standing straight): the middle of
// the walking ranges the walker sets.
constexpr float kLeg1Rest = 100.f, kLeg2Rest = -100.f, kFoot1Rest = -100.f, kFoot2Rest = 100.f;
// The hinges start with the walker's idle ranges.
constexpr eng::JointAngleLimits2D kLeg1Limits{0.f, 120.f}, kLeg2Limits{-120.f, 0.f}, kFoot1Limits{-130.f, 0.f},
    kFoot2Limits{0.f, 130.f};
constexpr eng::JointAngleLimits2D kWaistLimits{-3.f, 3.f}, kShoulderLimits{-60.f, 60.f}, kElbowLimits{-60.f, 60.f};

// Walker speeds (degrees per second). Walking right, the far leg swings fast and the near one
// slowly (walking left, the other way round); idle, 0 holds every limb where it is.
constexpr float kFootSpeed1 = 800.f, kFootSpeed2 = 800.f, kLegSpeed1 = 80.f, kLegSpeed2 = 500.f;

// Ground strip and its end posts.
constexpr float kGroundLeft = -2.f, kGroundRight = 7.f, kGroundDepth = 0.4f;
constexpr Vec2 kPost{0.3f, 0.6f};
constexpr float kGroundFriction = 1.f;

// Pictures: pixels per metre; the near side bright, the far side darker and behind.
constexpr float kPixelsPerUnit = 64.f;
const eng::Color kNear = eng::Color::FromBytes(240, 170, 90);
const eng::Color kFar = eng::Color::FromBytes(160, 100, 60);
const eng::Color kBody = eng::Color::FromBytes(220, 220, 230);
const eng::Color kPelvisColour = eng::Color::FromBytes(150, 160, 190);
const eng::Color kGroundColour = eng::Color::FromBytes(90, 110, 90);
constexpr int kFarOrder = 1, kBodyOrder = 2, kNearOrder = 3;

// The pad: base size in canvas units, its bottom-right corner's offset from the bottom-left.
constexpr float kPadSize = 300.f;
constexpr Vec2 kPadAt{340.f, 40.f};
constexpr int kPadCanvasOrder = 5;
constexpr int kPadPixels = 128;

eng::render::SpritePtr boxSprite(Vec2 size) {
    const int w = static_cast<int>(size.x * kPixelsPerUnit + 0.5f), h = static_cast<int>(size.y * kPixelsPerUnit + 0.5f);
    return eng::render::ShapePainter::DeferredSprite(w, h, kPixelsPerUnit, [w, h](eng::render::ShapePainter& p) {
        p.fillRoundedBox({0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, 3.f, eng::Color::white());
    });
}

eng::GameObject* block(eng::Transform* root, const std::string& name, Vec2 centre, Vec2 size, eng::Color colour,
                       int order) {
    eng::GameObject* go = eng::GameObject::Create(name, root);
    go->transform().setPosition(centre);
    go->AddComponent<eng::BoxCollider2D>()->setSize(size);
    auto* sr = go->AddComponent<eng::render::SpriteRenderer>(boxSprite(size));
    sr->setColor(colour);
    sr->setSortingOrder(order);
    return go;
}

eng::RigidBody2D* piece(eng::Transform* root, const std::string& name, Vec2 centre, Vec2 size, float mass,
                        eng::Color colour, int order) {
    eng::GameObject* go = block(root, name, centre, size, colour, order);
    go->setLayer(core::PhysicsLayers::TeamFighter[0]);
    auto* rb = go->AddComponent<eng::RigidBody2D>();
    rb->setMass(mass);
    return rb;
}

// Hinges `own` to `to` at a world point of the pose they are built in; the joint reads `rest`
// in that pose.
eng::HingeJoint2D* hinge(eng::RigidBody2D* own, eng::RigidBody2D* to, Vec2 at, float rest,
                         eng::JointAngleLimits2D limits) {
    auto* hj = own->gameObject().AddComponent<eng::HingeJoint2D>();
    hj->setConnectedBody(to);
    hj->setAnchor(at - own->transform().position());
    hj->setConnectedAnchor(at - to->transform().position());
    hj->setReferenceAngle(-rest);
    hj->setLimits(limits);
    hj->setUseLimits(true);
    return hj;
}

eng::render::SpritePtr discSprite() {
    return eng::render::ShapePainter::DeferredSprite(kPadPixels, kPadPixels, kPadPixels, [](eng::render::ShapePainter& p) {
        p.fillCircle({kPadPixels / 2.f, kPadPixels / 2.f}, kPadPixels / 2.f - 1.f, eng::Color::white());
    });
}

eng::ui::Image* padPicture(eng::Transform* parent, const std::string& name, float part, eng::Color colour) {
    eng::GameObject* go = eng::GameObject::Create(name, parent, true);
    eng::ui::RectTransform& r = *eng::ui::RectTransform::Of(go);
    const float lo = 0.5f - part / 2.f, hi = 0.5f + part / 2.f;
    r.setAnchors({lo, lo}, {hi, hi});
    r.setSizeDelta({});
    r.setAnchoredPosition({});
    auto* image = go->AddComponent<eng::ui::Image>();
    image->sprite = discSprite();
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

// Player 1's pad: a faint base, its ring (first child) and its handle (second child).
core::joystick1* buildPad() {
    eng::GameObject* canvas = createScreenCanvas("RigPadCanvas", kPadCanvasOrder);
    eng::GameObject* base = eng::GameObject::Create("joystick1", &canvas->transform(), true);
    eng::ui::RectTransform& r = *eng::ui::RectTransform::Of(base);
    r.setAnchors({0.f, 0.f}, {0.f, 0.f});
    r.setPivot({1.f, 0.f});
    r.setSizeDelta({kPadSize, kPadSize});
    r.setAnchoredPosition(kPadAt);
    auto* image = base->AddComponent<eng::ui::Image>();
    image->sprite = discSprite();
    image->color = {1.f, 1.f, 1.f, 0.12f};
    padPicture(&base->transform(), "Inside", 0.5f, {1.f, 1.f, 1.f, 0.3f});
    padPicture(&base->transform(), "Handle", 0.24f, {1.f, 1.f, 1.f, 0.9f});
    auto* pad = base->AddComponent<core::joystick1>();
    pad->joystickStaysInFixedPosition = true;
    return pad;
}

void buildGround(eng::Transform* root, Vec2 at) {
    const float width = kGroundRight - kGroundLeft;
    eng::GameObject* ground =
        block(root, "Ground", {at.x + (kGroundLeft + kGroundRight) / 2.f, at.y - kGroundDepth / 2.f},
              {width, kGroundDepth}, kGroundColour, 0);
    ground->GetComponent<eng::BoxCollider2D>()->setSharedMaterial(eng::PhysicsMaterial2D::Make(kGroundFriction, 0.f));
    for (float x : {kGroundLeft + kPost.x / 2.f, kGroundRight - kPost.x / 2.f})
        block(root, "Post", {at.x + x, at.y + kPost.y / 2.f}, kPost, kGroundColour, 0);
}

}  // namespace

eng::GameObject* buildPrototypeRig(Vec2 at) {
    eng::GameObject* rig = eng::GameObject::Create("PrototypeRig");
    eng::Transform* root = &rig->transform();
    buildGround(root, at);

    const Vec2 ankle = at + Vec2{0.f, kAnkle}, hip = at + Vec2{0.f, kHip}, waist = at + Vec2{0.f, kWaist};
    const Vec2 shoulder = at + Vec2{0.f, kShoulder}, elbow = at + Vec2{0.f, kElbow};
    // Sides: 1 the near one (drawn in front), 2 the far one.
    auto* foot1 = piece(root, "Foot1", ankle + Vec2{kToe, 0.f}, kFoot, kFootMass, kNear, kNearOrder);
    auto* foot2 = piece(root, "Foot2", ankle + Vec2{kToe, 0.f}, kFoot, kFootMass, kFar, kFarOrder);
    auto* leg1 = piece(root, "Leg1", (ankle + hip) * 0.5f, kLeg, kLegMass, kNear, kNearOrder);
    auto* leg2 = piece(root, "Leg2", (ankle + hip) * 0.5f, kLeg, kLegMass, kFar, kFarOrder);
    auto* pelvis = piece(root, "Pelvis", hip, kPelvis, kPelvisMass, kPelvisColour, kBodyOrder);
    // The pelvis is held upright, as on a stand: nothing in the walk balances the body.
    pelvis->setFreezeRotation(true);
    auto* torso = piece(root, "Torso", waist + Vec2{0.f, kTorso.y / 2.f}, kTorso, kTorsoMass, kBody, kBodyOrder);
    auto* upper1 = piece(root, "UpperArm1", (shoulder + elbow) * 0.5f, kUpperArm, kArmMass, kNear, kNearOrder);
    auto* upper2 = piece(root, "UpperArm2", (shoulder + elbow) * 0.5f, kUpperArm, kArmMass, kFar, kFarOrder);
    const Vec2 forearm = elbow - Vec2{0.f, kForearm.y / 2.f};
    auto* fore1 = piece(root, "Forearm1", forearm, kForearm, kArmMass, kNear, kNearOrder);
    auto* fore2 = piece(root, "Forearm2", forearm, kForearm, kArmMass, kFar, kFarOrder);

    eng::HingeJoint2D* hjLeg1 = hinge(leg1, pelvis, hip, kLeg1Rest, kLeg1Limits);
    eng::HingeJoint2D* hjLeg2 = hinge(leg2, pelvis, hip, kLeg2Rest, kLeg2Limits);
    eng::HingeJoint2D* hjFoot1 = hinge(foot1, leg1, ankle, kFoot1Rest, kFoot1Limits);
    eng::HingeJoint2D* hjFoot2 = hinge(foot2, leg2, ankle, kFoot2Rest, kFoot2Limits);
    hinge(torso, pelvis, waist, 0.f, kWaistLimits);
    hinge(upper1, torso, shoulder, 0.f, kShoulderLimits);
    hinge(upper2, torso, shoulder, 0.f, kShoulderLimits);
    hinge(fore1, upper1, elbow, 0.f, kElbowLimits);
    hinge(fore2, upper2, elbow, 0.f, kElbowLimits);

    core::joystick1* pad = buildPad();
    rig->AddComponent<PadKeys>()->pad = pad;

    auto* walker = pelvis->gameObject().AddComponent<body::morpMovement>();
    walker->joystick1 = pad;
    walker->leg1 = leg1;
    walker->leg2 = leg2;
    walker->foot1 = foot1;
    walker->foot2 = foot2;
    walker->hj_leg1 = hjLeg1;
    walker->hj_leg2 = hjLeg2;
    walker->hj_foot1 = hjFoot1;
    walker->hj_foot2 = hjFoot2;
    walker->speedMove1 = kFootSpeed1;
    walker->speedMove2 = kFootSpeed2;
    walker->speedMoveLeg1 = kLegSpeed1;
    walker->speedMoveLeg2 = kLegSpeed2;

    auto* motors = pelvis->gameObject().AddComponent<body::MotorTest>();
    motors->hjJambe1 = hjLeg1;
    motors->hjJambe2 = hjLeg2;
    motors->hjPied1 = hjFoot1;
    motors->hjPied2 = hjFoot2;

    auto* arms = torso->gameObject().AddComponent<body::testArmMovement>();
    arms->state = true;
    arms->corp = torso;
    arms->Bras = {upper1, upper2};
    arms->avantBras = {fore1, fore2};

    fore1->gameObject().AddComponent<body::oldGrabAbility>();
    return rig;
}

}  // namespace content
