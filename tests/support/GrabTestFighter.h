#pragma once
// A small fighter for the grab and knock-back tests: a torso standing for chest, belly and
// pelvis, and one hand of 3 x 3 blocks on a hinge at the torso's side, carrying the grab (its
// joint on the hand) and the block part whose bottom row are the fingers. The hand is turned so
// that its down axis points along `facing`: a stick held that way probes straight ahead.
#include <memory>
#include <string>

#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "core/MECHA_DATA_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/StubFighter.h"

namespace testing_support {

class GrabTestFighter : public StubFighter {
public:
    eng::Ref<eng::RigidBody2D> torso;
    eng::Ref<eng::RigidBody2D> hand;
    eng::Ref<body::grabAbility> grab;
    eng::Ref<body::partRobot> handPart;
    bool hasHandPart = true;
    float armAngle = 30.f;
    bool onGround = false;
    int groundReports = 0;
    eng::Vec2 lastGround{};

    eng::RigidBody2D* getHead() override { return torso.get(); }
    eng::RigidBody2D* getBassin() override { return torso.get(); }
    eng::RigidBody2D* getVentre() override { return torso.get(); }
    eng::RigidBody2D* getCorps() override { return torso.get(); }
    eng::RigidBody2D* getMain1() override { return hand.get(); }
    eng::RigidBody2D* getMain2() override { return hand.get(); }
    eng::RigidBody2D* getFoot1() override { return torso.get(); }
    eng::RigidBody2D* getFoot2() override { return torso.get(); }
    eng::RigidBody2D* getEpaule1() override { return torso.get(); }
    eng::RigidBody2D* getEpaule2() override { return torso.get(); }
    eng::RigidBody2D* getLeg1() override { return torso.get(); }
    eng::RigidBody2D* getLeg2() override { return torso.get(); }
    body::grabAbility* getGrab(int) override { return grab.get(); }
    body::partRobot* getHandPart(int hand) override { return hand == 0 && hasHandPart ? handPart.get() : nullptr; }
    float getDiff1BrasNoLimit() override { return armAngle; }
    bool getGroundTime() override { return onGround; }
    void setGroundColl(eng::Vec2 point) override {
        ++groundReports;
        lastGround = point;
    }
};

struct GrabTestFighterSpec {
    eng::Vec2 at{};
    int layer = 6;
    bool human = true;
    // +1: the hand on the right, pointing right; -1: on the left, pointing left.
    float facing = 1.f;
    float torsoMass = 5.f;
    float handMass = 2.f;
    float gravityScale = 0.f;
};

// Builds the fighter with every piece on `layer` (as its controller would put them at start);
// the grab then moves its hand to the team's weapon layer.
inline GrabTestFighter* buildGrabTestFighter(const GrabTestFighterSpec& spec, const std::string& name = "grabFighter") {
    eng::GameObject* root = eng::GameObject::Create(name);
    root->setLayer(spec.layer);
    root->transform().setPosition(spec.at);
    auto* rc = root->AddComponent<GrabTestFighter>();
    rc->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
    rc->human = spec.human;

    eng::GameObject* t = eng::GameObject::Create("corps", &root->transform());
    t->setLayer(spec.layer);
    t->setTag("fighterPart");
    t->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 2.f});
    auto* torso = t->AddComponent<eng::RigidBody2D>();
    torso->setMass(spec.torsoMass);
    torso->setGravityScale(spec.gravityScale);
    torso->setFreezeRotation(true);
    rc->torso = torso;

    eng::GameObject* h = eng::GameObject::Create("main", &root->transform());
    h->setLayer(spec.layer);
    h->setTag("fighterPart");
    h->transform().setLocalPosition({0.9f * spec.facing, 0.5f});
    // Down axis along the facing: up points back toward the torso.
    h->transform().setLocalRotation(spec.facing > 0.f ? 90.f : -90.f);
    auto* handBody = h->AddComponent<eng::RigidBody2D>();
    handBody->setMass(spec.handMass);
    handBody->setGravityScale(spec.gravityScale);
    eng::render::ShapePainter painter(12, 12, eng::Color::white());
    h->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(20.f));
    auto* part = h->AddComponent<body::partRobot>();
    part->rc = rc;
    part->xLenght = 3;
    part->yLenght = 3;
    part->isConnectToPart = false;
    part->invincible = true;
    auto* grabJoint = h->AddComponent<eng::HingeJoint2D>();
    grabJoint->setEnabled(false);
    auto* line = h->AddComponent<eng::render::LineRenderer>();
    line->setEnabled(false);
    auto* g = h->AddComponent<body::grabAbility>();
    g->rc = rc;
    g->main1 = true;
    g->hjColl = grabJoint;
    g->grabLine = line;
    g->spHand = h->GetComponent<eng::render::SpriteRenderer>();
    rc->hand = handBody;
    rc->grab = g;
    rc->handPart = part;

    // The arm: a hinge on the torso holding the hand where it is.
    auto* arm = t->AddComponent<eng::HingeJoint2D>();
    arm->setConnectedBody(handBody);
    arm->setAnchor({0.9f * spec.facing, 0.5f});
    arm->setUseLimits(true);
    arm->setLimits(0.f, 0.f);
    return rc;
}

}  // namespace testing_support
