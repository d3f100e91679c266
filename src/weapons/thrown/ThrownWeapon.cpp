/*
 * Carries a weapon from the hand into flight. activateWeap hands over onPunchThrow as the punch
 * callback; once past throwGate, it starts the chain prepareLaunch, launchFromHand, becomeNeutral.
 * Each link is a lambda calling a virtual method on this object, so a subclass's override takes
 * its turn without rescheduling anything.
 */
#include "weapons/thrown/ThrownWeapon.h"

#include <cmath>

#include "body/grabAbility.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace weapons {

void ThrownWeapon::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachToHand(handBody, owner, isFirstHand, handSideOffset, weaponSideOffset, [this] { onPunchThrow(); });
    eng::render::SpriteRenderer* picture = sp.get();
    drawOverHand(picture);
    if (!picture) return;
    for (const eng::Ref<eng::render::Renderer>& r : overlays)
        if (eng::render::Renderer* over = r.get()) {
            // Copied after drawOverHand, so the overlays follow the layer and order the picture
            // has by then: a picture at order 7 puts them at 8.
            over->setSortingLayerName(picture->sortingLayerName());
            over->setSortingOrder(picture->sortingOrder() + 1);
        }
}

void ThrownWeapon::Start() {
    // A punch may have armed it before its first frame.
    if (!GigaDrill) setColliderOn(false);
    loadClip(explodeSFXAddress, explodeSFX);
}

void ThrownWeapon::loadClip(const std::string& address, std::shared_ptr<const eng::AudioClip>& clip) {
    eng::Assets::LoadInto(address, this, clip, gameObject().name(), "sound");
}

eng::Vec2 ThrownWeapon::stickNormal(const eng::Collision2D& collision) {
    return collision.contactCount() > 0 ? collision.GetContact(0).normal : eng::Vec2{0.f, 1.f};
}

// The up axis stands at 90 degrees when unrotated, hence the subtraction: a floor normal (0, 1)
// gives 90 - 90 = 0, a wall normal (1, 0) gives 0 - 90 = -90.
float ThrownWeapon::standingAngle(eng::Vec2 normal) { return std::atan2(normal.y, normal.x) * eng::Mathf::Rad2Deg - 90.f; }

void ThrownWeapon::onPunchThrow() {
    if (!throwGate()) return;
    throwing.punch(*this, [this] { prepareLaunch(); });
}

void ThrownWeapon::prepareLaunch() {
    // This closes the default throwGate, so later punches no longer start a throw.
    GigaDrill = true;
    setColliderOn(true);
    throwing.arm(*this, [this] { launchFromHand(); }, [this] { becomeNeutral(); });
}

void ThrownWeapon::launchFromHand() { throwing.launch(*this); }

void ThrownWeapon::becomeNeutral() { ThrowSequence::becomeNeutral(*this); }

void ThrownWeapon::playOnce(const std::shared_ptr<const eng::AudioClip>& clip, float volume) {
    core::SoundManager::playOnce(clip, volume);
}

void ThrownWeapon::releaseHand() {
    // Without this check, a late call could make the hand let go of something else it has since
    // taken.
    if (!heldByHand()) return;
    if (eng::HingeJoint2D* hj = grabHinge()) hj->setEnabled(false);
    grabAb->removeGrab();
}

void ThrownWeapon::setColliderOn(bool on) {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(on);
}

}  // namespace weapons
