#include "weapons/changers/Grow.h"

#include "body/grabAbility.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/changers/FighterResize.h"

namespace weapons {

namespace {
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
}

void Grow::Awake() {
    eng::Assets::LoadInto(grow_SFXAddress, this, grow_SFX, gameObject().name(), "sound");
}

void Grow::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    rc = owner;
    hand = handBody;
    firstHand = isFirstHand;
    // Swallowed: never seen in the hand.
    gameObject().SetActive(false);
    if (!owner) return;
    grabAb = owner->getGrab(isFirstHand ? 0 : 1);
    FighterResize::grow(owner);
    // The grab is filled as any weapon fills it, then let go of at once.
    body::grabAbility* g = grabAb.get();
    eng::HingeJoint2D* hj = g ? g->hjColl.get() : nullptr;
    if (g && hj) {
        g->grabbedColl = &gameObject();
        hj->setConnectedBody(rb.get());
        g->grabLayer = gameObject().layer();
        g->grabType = body::grabAbility::WeaponGrab;
        g->grabRb = rb;
        g->grabbed = true;
        hj->setAnchor({0.f, owner->getHandOffset() + HandSideOffset});
        hj->setConnectedAnchor({0.f, WeaponSideOffset});
        hj->setAutoConfigureConnectedAnchor(false);
        hj->setBreakForce(eng::Joint2D::kInfinity);
        hj->setEnabled(true);
    }
    Invoke(kRemoveWeap, Duration, [this] { removeWeap(); });
    if (grow_SFX)
        core::SoundManager::playOnce(grow_SFX, GrowVolume);
    // Let go at once (the hand also lets go of the swallowed pill by itself at its next step).
    if (hj) hj->setEnabled(false);
    if (g) g->removeGrab();
}

void Grow::removeWeap() {
    if (!beginDrop()) return;
    // An owner gone in the meantime: nothing to restore.
    FighterResize::shrink(rc.get());
}

}  // namespace weapons
