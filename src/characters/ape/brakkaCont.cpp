#include "characters/ape/brakkaCont.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/ape/brakkaFoot.h"
#include "characters/ape/brakkaLife.h"
#include "characters/common/blockLoss.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

namespace {

// Child objects still on a body: a block that has just broken off is still a child while its
// part reports the loss, but it is not left.
int childrenLeft(const eng::Transform& t) {
    int n = 0;
    for (const eng::Transform* c : t.children()) {
        const body::parts* block = c ? c->gameObject().GetComponent<body::parts>() : nullptr;
        if (c && (!block || block->connected)) ++n;
    }
    return n;
}

}  // namespace

brakkaCont::brakkaCont() { protocol.strikeSpeed = StrikeSpeed; }

// ---- Contract ------------------------------------------------------------------------------------

core::ROBOTLIFE_CLASS* brakkaCont::getRobotLife() { return rl.get(); }

// ---- Start ---------------------------------------------------------------------------------------

void brakkaCont::recordHingeLimits() {
    recordLegLimits();
    jmHead = recordOf(hjHead.get());
    jmBody = recordOf(hjBody.get());
    jmNeck = recordOf(hjNeck.get());
    recordArmLimits();
    // The head turns toward the middle of the field: right for an ape spawned on the left.
    const eng::RigidBody2D* h = tete.get();
    const bool right = h && h->position().x < 0.f;
    jmHead = right ? LimitRecord{StartHeadTurn, StartHeadTurn} : LimitRecord{-StartHeadTurn, -StartHeadTurn};
    setDirFace(right);
}

void brakkaCont::scheduleCreatureSteps() {
    // No state script runs before the release: the walking script (and a second one, where the
    // template has one) waits.
    for (size_t i = 0; i < 2 && i < stateScript.size(); ++i)
        if (eng::Component* s = stateScript[i].get()) s->setEnabled(false);
}

void brakkaCont::scaleForDifficulty(float factor) {
    force *= factor;
    for (auto& f : foot)
        if (brakkaFoot* ft = f.get()) ft->speedWalk *= factor;
}

void brakkaCont::recordFullValues() {
    // The feet lift by the controller's push as it stands after the difficulty, whichever of
    // the feet and the controller started first.
    for (auto& f : foot)
        if (brakkaFoot* ft = f.get()) ft->groundForce = force;
}

void brakkaCont::releaseBodies() {
    for (eng::RigidBody2D* rb : {bassin.get(), ventre.get()})
        if (rb) rb->setConstraints(eng::Constraints2D::None);
    for (eng::RigidBody2D* f : {pied1.get(), pied2.get()})
        if (f) f->setBodyType(eng::BodyType2D::Dynamic);
    if (!stateScript.empty())
        if (eng::Component* walk = stateScript[0].get()) walk->setEnabled(true);
}

// ---- Physics step --------------------------------------------------------------------------------

void brakkaCont::faceStick() {
    if (!std::isnan(dirPlayer.x) && dirPlayer.x != 0.f) setDirFace(dirPlayer.x > 0.f);
}

void brakkaCont::setLimits() {
    bipedCreatureCont::setLimits();
    applyRecord(hjHead.get(), jmHead);
    applyRecord(hjBody.get(), jmBody);
    applyRecord(hjNeck.get(), jmNeck);
}

void brakkaCont::setDirFace(bool right) {
    if (eng::render::SpriteRenderer* f = face.get()) f->setFlipY(!right);
    const float side = right ? 1.f : -1.f;
    if (eng::render::SpriteRenderer* e = eye.get()) {
        e->setFlipX(!right);
        e->transform().setLocalPosition({EyeAt.x, EyeAt.y * side});
    }
    if (eng::render::SpriteRenderer* m = mouth.get()) m->transform().setLocalPosition({MouthAt.x, MouthAt.y * side});
}

// ---- Losses -------------------------------------------------------------------------------------

void brakkaCont::Lostfinger1() { num1Finger = std::max(0, num1Finger - 1); }
void brakkaCont::Lostfinger2() { num2Finger = std::max(0, num2Finger - 1); }

void brakkaCont::Lostbras1() {
    if (handPart[0]) num1Finger = liveBlocks(handPart[0].get(), std::span<const int>(FingerBlocks));
}

void brakkaCont::Lostbras2() {
    if (handPart[1]) num2Finger = liveBlocks(handPart[1].get(), std::span<const int>(FingerBlocks));
}

void brakkaCont::lostCabinePLace() {
    --cabineSpace;
    if (cabineSpace <= CabinDeathAt) lostHead();
    // An emptied chest no longer steadies the pelvis.
    eng::RigidBody2D* chest = corps.get();
    if (chest && childrenLeft(chest->transform()) == 0)
        if (eng::RigidBody2D* pelvis = bassin.get()) pelvis->setAngularDrag(EmptyCabinPelvisDamping);
}

void brakkaCont::lostBassin() {
    --numBassin;
    if (numBassin <= 0) lostHead();
}

void brakkaCont::destroyEye() {
    eng::RigidBody2D* h = tete.get();
    if (!h || childrenLeft(h->transform()) > FaceLostAtChildren) return;
    if (eng::render::SpriteRenderer* f = face.get()) f->gameObject().SetActive(false);
}

void brakkaCont::piedDestroid() {
    --numPied;
    if (numPied <= 0) loseFooting(bassinPart.get(), FreeFootGroundResistance);
}

}  // namespace characters
