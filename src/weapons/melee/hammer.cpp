/*
 * Steers a heavy swinging head and turns its speed into knock-back. FixedUpdate stores the body's
 * velocity in vel, dresses the picture and sparks by spin, and applies the steering force;
 * OnCollisionEnter2D later reads vel to scale the effector's push. Activation sets the drop and
 * destroy timers, and a lost hand can bring the drop forward. Both ways to drop go through
 * removeWeap, which acts once.
 */
#include "weapons/melee/hammer.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "core/SoundManager.h"
#include "core/soundReceip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

void hammer::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    if (!attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset)) return;
    writeHingeLimits(LimitMin, LimitMax);
    takeWeaponLayer();
    if (eng::RigidBody2D* body = rb.get()) body->setMass(Mass);
    // Both timers count from the moment of taking, so the destruction falls 10 s after the timed
    // drop, not 15.
    Invoke(std::string(WeaponSettings::CallRemoveWeap), DropDelay, [this] { removeWeap(); });
    Invoke(std::string(WeaponSettings::CallDestroyWeapon), DestroyDelay, [this] { destroyWeapon(); });
}

void hammer::removeWeap() {
    // The drop timer and the lost-hand check can both arrive here; beginDrop lets the first
    // through and turns the later one away.
    if (!beginDrop()) return;
    if (heldByHand()) grabAb->removeGrab();
    gameObject().SetActive(false);
    if (eng::RigidBody2D* own = rb.get()) own->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    setEnabled(false);
}

void hammer::destroyWeapon() { eng::Destroy(&gameObject()); }

void hammer::FixedUpdate() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    // Kept for OnCollisionEnter2D, which needs the speed of the approach; the body's own velocity
    // may already be changed by the impact when the contact is reported.
    vel = body->velocity();
    const float spin = body->angularVelocity();
    eng::render::SpriteRenderer* picture = sp.get();
    eng::render::ParticleSystem* sparks = ps.get();
    // Between -4 and 4 neither branch runs and the last facing stays, so a nearly still hammer
    // does not flicker from side to side.
    if (spin > SpinFacing) {
        if (picture) picture->setFlipX(false);
        if (sparks) sparks->transform().setLocalRotation(180.f);
    } else if (spin < -SpinFacing) {
        if (picture) picture->setFlipX(true);
        if (sparks) sparks->transform().setLocalRotation(0.f);
    }
    if (sparks) {
        const float speed = std::fabs(spin);
        if (speed > SparkSpin) {
            sparks->emission.rateOverDistance = eng::render::MinMaxCurve(1.f);
            // The lifetime reaches its cap long before the start speed does: at 300 degrees per
            // second the product is 3, giving a lifetime of 0.5 and a speed of 3. The speed is
            // capped from 500 upward.
            sparks->main.startLifetime = eng::render::MinMaxCurve(eng::Mathf::Clamp(speed * SparkScale, 0.f, MaxSparkLifetime));
            sparks->main.startSpeed = eng::render::MinMaxCurve(eng::Mathf::Clamp(speed * SparkScale, 0.f, MaxSparkSpeed));
        } else {
            sparks->emission.rateOverDistance = eng::render::MinMaxCurve(0.f);
        }
    }
    const float a = hammerStickAngle(transform().up(), ownerStick());
    // The force lies along the body's own x axis and grows with the angle: 30 degrees off the down
    // axis gives 30 * 40 = 1200. Within one degree either way nothing is added, which keeps an
    // aligned hammer from jittering.
    if (a > SteerDeadZone || a < -SteerDeadZone) body->AddRelativeForce({a * SteerForce, 0.f});
    if (handGone()) removeWeap();
}

void hammer::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (other && body::BodySettings::isGroundTag(other->tag())) {
        sparkAt(collision, GroundSparkDivisor);
        // Leaving here keeps a ground contact from spending the effector.
        return;
    }
    // At a stored speed of 100 the bonus is 10000 / 10000 = 1, at 200 it is 4; the same amount is
    // added to both push and size.
    const float e = vel.sqrMagnitude() / SpeedBonusDivisor;
    body::hitEffector* effect = hitEffect.get();
    if (effect && collision.contactCount() > 0) {
        // Read before the firing, which spends the effector: a ready one sounds.
        const bool ready = effect->active;
        effect->fire(collision.GetContact(0).point, transform().rotation(), pushForce + e, gameObject().layer(), size + e);
        if (ready) playHit();
    }
    sparkAt(collision, SparkDivisor);
}

void hammer::playHit() const {
    eng::AudioSource* source = core::SoundManager::effects();
    if (!punchSound || !source) return;
    // A colforce of 600 plays at 0.3; from 1000 upward the volume stays at 0.5.
    if (auto clip = punchSound->pick()) source->PlayOneShot(clip, eng::Mathf::Clamp(colforce / SoundScale * MaxVolume, 0.f, MaxVolume));
}

void hammer::OnDestroy() {
    // The effector's object is destroyed explicitly so that it does not outlive the hammer.
    if (body::hitEffector* effect = hitEffect.get()) eng::Destroy(&effect->gameObject());
}

}  // namespace weapons
