/*
 * Turns the twelve separate pieces of a two-legged fighter into one working body: it holds them at
 * the spawn point, links their blocks, hinges the limbs, hands the bodies to the controller and
 * arms the fists. The pieces must all be filled in first, since these methods use their bodies and
 * parts directly. The ape's builder calls them in that order, and sets its own leg and fist ground
 * resistances after linkBlocks.
 */
#include "content/creature/BipedRig.h"

#include <string>
#include <utility>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "content/creature/RagdollBuilder.h"
#include "content/creature/StrikeFittings.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"

namespace content::creature {

void BipedRig::holdAtSpawn(bool belly) const {
    bassin.rb->setConstraints(eng::Constraints2D::FreezeAll);
    // Optional, so a rig can leave its belly free to move while the pelvis is frozen.
    if (belly) ventre.rb->setConstraints(eng::Constraints2D::FreezeAll);
    pied1.rb->setBodyType(eng::BodyType2D::Kinematic);
    pied2.rb->setBodyType(eng::BodyType2D::Kinematic);
}

void BipedRig::linkBlocks(float footGroundRes, float pelvisGroundRes) const {
    for (const Piece* h : {&bras1, &bras2}) h->go->setTag(std::string(body::BodySettings::DamageTag));
    for (const Piece* p : {&epaule1, &epaule2, &jambe1, &jambe2}) p->part->connectBot = false;
    // The lower piece comes first, then the one it hangs from; sides must not be mixed, or a fist
    // would be linked to the wrong arm.
    for (auto [low, high] : {std::pair{&bras1, &epaule1}, std::pair{&bras2, &epaule2}, std::pair{&pied1, &jambe1},
                             std::pair{&pied2, &jambe2}})
        RagdollBuilder::hangFrom(*low, *high);
    for (const Piece* p : {&tete, &corps, &ventre}) p->part->connectBot = true;
    for (const Piece* p : {&pied1, &pied2}) p->part->solRes = footGroundRes;
    bassin.part->solRes = pelvisGroundRes;
}

void BipedRig::hingeLimbs(const RagdollBuilder& ragdoll, characters::bipedCreatureCont& cont, const LimbJoints& j) const {
    using characters::armedCreatureCont;
    cont.hjBras1 = ragdoll.hinge(epaule1, corps, j.shoulder, -j.shoulderWindow, j.shoulderWindow);
    cont.hjBras2 = ragdoll.hinge(epaule2, corps, j.shoulder, -j.shoulderWindow, j.shoulderWindow);
    // The upper limit of zero lets the elbow bend one way only from the pose it was built in,
    // unlike the shoulder, whose window is symmetric: 170 gives -170 to 170.
    cont.hjMain1 = ragdoll.hinge(bras1, epaule1, j.elbow, -armedCreatureCont::HandWindow, 0.f);
    cont.hjMain2 = ragdoll.hinge(bras2, epaule2, j.elbow, -armedCreatureCont::HandWindow, 0.f);
    cont.hjJambe1 = ragdoll.hinge(jambe1, bassin, j.hip, j.hipLo, j.hipHi);
    cont.hjJambe2 = ragdoll.hinge(jambe2, bassin, j.hip, j.hipLo, j.hipHi);
    // The joint named ankle is wherever the lower leg piece meets the upper one; the ape passes
    // its knee pivot here, with a window of 0 to 45.
    cont.hjPied1 = ragdoll.hinge(pied1, jambe1, j.ankle, j.ankleLo, j.ankleHi);
    cont.hjPied2 = ragdoll.hinge(pied2, jambe2, j.ankle, j.ankleLo, j.ankleHi);
}

void BipedRig::wire(characters::bipedCreatureCont& cont) const {
    cont.tete = tete.rb;
    cont.corps = corps.rb;
    cont.ventre = ventre.rb;
    cont.bassin = bassin.rb;
    cont.epaule1 = epaule1.rb;
    cont.epaule2 = epaule2.rb;
    cont.bras1 = bras1.rb;
    cont.bras2 = bras2.rb;
    cont.jambe1 = jambe1.rb;
    cont.jambe2 = jambe2.rb;
    cont.pied1 = pied1.rb;
    cont.pied2 = pied2.rb;
    cont.bassinPart = bassin.part;
    // Index 0 is the hand of side 1, the same order fitFists uses for the grabs.
    cont.handPart = {eng::Ref<body::partRobot>(bras1.part), eng::Ref<body::partRobot>(bras2.part)};
}

body::hitEffector* BipedRig::fitFists(eng::GameObject& root, characters::bipedCreatureCont* cont, float blowForce,
                                      float grabBreakForce) const {
    // One effector serves both fists and is returned so the caller can share it, as the ape does
    // with its stomping feet.
    body::hitEffector* push = body::hitEffector::create("pushEffector", &root.transform());
    for (int i = 0; i < 2; ++i) {
        const Piece& hand = i == 0 ? bras1 : bras2;
        addBlow(hand, cont, i == 0, corps.part, push, blowForce);
        // The controller must not be null here, as its grab slots are written directly.
        cont->grab[static_cast<size_t>(i)] = addGrab(hand, cont, i == 0, grabBreakForce);
    }
    return push;
}

}  // namespace content::creature
