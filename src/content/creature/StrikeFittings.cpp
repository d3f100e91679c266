/*
 * Adds striking, grabbing and ramming components to finished pieces. Blows and rams are given an
 * existing knock-back effector, so that has to be made first, while a grab brings its own hinge.
 */
#include "content/creature/StrikeFittings.h"

#include "body/MegaPunch.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "body/tankColl.h"
#include "content/creature/Piece.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content::creature {

void addBlow(const Piece& hand, core::ROBOTCONT_CLASS* cont, bool firstHand, body::partRobot* carrier, body::hitEffector* push,
             float force) {
    auto* blow = hand.go->AddComponent<body::MegaPunch>();
    blow->rc = cont;
    blow->main1 = firstHand;
    blow->pr = carrier;
    blow->hitEffect = push;
    blow->force = force;
}

body::grabAbility* addGrab(const Piece& hand, core::ROBOTCONT_CLASS* cont, bool firstHand, float breakForce) {
    auto* hold = hand.go->AddComponent<eng::HingeJoint2D>();
    hold->setBreakForce(breakForce);
    hold->setUseLimits(true);
    // Equal limits leave the hinge no room to turn, so what is held keeps its angle to the hand.
    hold->setLimits(0.f, 0.f);
    // No connected body is set yet, so the hinge must stay off or it would constrain the hand
    // before anything is held.
    hold->setEnabled(false);
    auto* grab = hand.go->AddComponent<body::grabAbility>();
    grab->rc = cont;
    grab->main1 = firstHand;
    // The piece may also carry a limb hinge, so the grab is told which one is its own.
    grab->hjColl = hold;
    grab->spHand = hand.sprite;
    return grab;
}

void addRam(const Piece& piece, body::hitEffector* push, float force, float speedSq) {
    auto* ram = piece.go->AddComponent<body::tankColl>();
    // A ram uses the block part of its own piece, where a blow names a separate carrier.
    ram->pr = piece.part;
    ram->hitEffect = push;
    ram->force = force;
    // The threshold is a squared speed: for 5 units a second, pass 25.
    ram->impactToPush = speedSq;
}

}  // namespace content::creature
