/*
 * Turns piece plans into jointed bodies under one root. Pieces come first, since a hinge needs the
 * bodies and the current places of both its ends, and linking blocks overrides defaults that piece
 * creation set. Plans and pivots are measured from the pelvis, and the builder adds the pelvis
 * offset to bring them into the root's frame.
 */
#include "content/creature/RagdollBuilder.h"

#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content::creature {

namespace {

constexpr float kAngularDrag = 0.05f;

}  // namespace

RagdollBuilder::RagdollBuilder(eng::GameObject& root, eng::Vec2 pelvisAt, core::ROBOTCONT_CLASS* cont)
    : root_(root), pelvisAt_(pelvisAt), cont_(cont) {}

// The drawing order comes from the argument; the one in the plan is not read here.
Piece RagdollBuilder::piece(const PieceSpec& spec, const eng::render::SpritePtr& picture, const std::string& name, int order) const {
    eng::GameObject* go = eng::GameObject::Create(name, &root_.transform());
    go->transform().setLocalPosition(pelvisAt_ + spec.at);
    go->setTag(std::string(body::BodySettings::FighterPartTag));
    auto* rb = go->AddComponent<eng::RigidBody2D>();
    rb->setMass(spec.mass);
    rb->setAngularDrag(kAngularDrag);
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(picture);
    sprite->setSortingOrder(order);
    auto* part = go->AddComponent<body::partRobot>();
    part->rc = cont_;
    part->xLenght = spec.columns;
    part->yLenght = spec.rows;
    part->damageRes = part->solRes = part->mechaRes = 1.f;
    part->isConnectToPart = false;
    return {go, rb, sprite, part};
}

eng::HingeJoint2D* RagdollBuilder::hinge(const Piece& own, const Piece& to, eng::Vec2 pivot, float lo, float hi) const {
    auto* h = own.go->AddComponent<eng::HingeJoint2D>();
    h->setConnectedBody(to.rb);
    // The pivot is brought into the root's frame, then made relative to the piece. With the pelvis
    // at (0, 1), a pivot of (0.5, 0.75) and the piece at (0.5, 1.5), the anchor is (0, 0.25). This
    // plain subtraction holds only while the piece is unrotated and unscaled, so hinge before
    // posing.
    h->setAnchor(pelvisAt_ + pivot - own.go->transform().localPosition());
    // The pivot is fixed on both pieces: a hinge switched off and on again (the punching arm's
    // shoulder) pulls its piece back to the pivot instead of hinging it wherever it then hangs.
    h->setConnectedAnchor(to.go->transform().InverseTransformPoint(own.go->transform().TransformPoint(h->anchor())));
    h->setUseLimits(true);
    h->setLimits(lo, hi);
    return h;
}

// Call this after both pieces exist, as it stores the upper piece's block part by pointer.
void RagdollBuilder::hangFrom(const Piece& low, const Piece& high) {
    low.part->connectBot = false;
    low.part->isConnectToPart = true;
    low.part->conectToLow = true;
    low.part->connectedPart = high.part;
}

}  // namespace content::creature
