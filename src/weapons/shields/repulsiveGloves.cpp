/*
 * Sets off one reusable blast object when the glove touches a body or is dropped. Start turns the
 * collider on and starts the timer that ends in removeWeap; contacts and removeWeap both go
 * through releaseBlast, and FixedUpdate keeps the blast at the glove's position. The blast
 * object's own active state is what holds back a second blast.
 */
#include "weapons/shields/repulsiveGloves.h"

#include "body/grabAbility.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/shields/ShieldLayers.h"

namespace weapons {

namespace {
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
}

void repulsiveGloves::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset);
    drawOverHand(GetComponent<eng::render::SpriteRenderer>());
    if (eng::PointEffector2D* e = peff.get(); e && owner)
        e->setColliderMask(e->colliderMask() & ~ShieldLayers::pairOf(owner->gameObject().layer()));
}

void repulsiveGloves::Start() {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(true);
    Invoke(kRemoveWeap, Duration, [this] { removeWeap(); });
    eng::Assets::LoadInto(explodeSFXAddress, this, explodeSFX, gameObject().name(), "sound");
}

void repulsiveGloves::FixedUpdate() {
    if (eng::GameObject* blast = explosion.get()) blast->transform().setPosition(transform().position());
}

void repulsiveGloves::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // A contact with a collider that has no rigid body sets off nothing.
    if (collision.rigidbody) releaseBlast();
}

void repulsiveGloves::releaseBlast() {
    eng::GameObject* blast = explosion.get();
    if (!blast || blast->activeInHierarchy()) return;
    // Detached first, so that the blast can show even after removeWeap has deactivated the glove.
    blast->transform().SetParent(nullptr);
    blast->transform().setPosition(transform().position());
    blast->SetActive(true);
    core::SoundManager::playOnce(explodeSFX, BlastVolume);
}

void repulsiveGloves::removeWeap() {
    if (!beginDrop()) return;
    if (heldByHand()) {
        if (eng::HingeJoint2D* hj = grabHinge()) hj->setEnabled(false);
        grabAb->removeGrab();
    }
    gameObject().SetActive(false);
    // If a blast set off by a touch is still active, this adds no other.
    releaseBlast();
}

}  // namespace weapons
