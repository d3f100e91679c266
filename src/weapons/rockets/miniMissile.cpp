/*
 * Empties a pod of small missiles in two steps. prepareLaunch arms the timed calls, hides the pod
 * and has releaseSalvo put the missiles in their slots' places, live and without parent;
 * launchFromHand then pushes them a second time and gives the holder the recoil. spMissile and
 * miniMiss are paired by index, so their order must match.
 */
#include "weapons/rockets/miniMissile.h"

#include "body/grabAbility.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/rockets/MiniMissileBehavior.h"

namespace weapons {

miniMissile::miniMissile() {
    WeapType = core::WeaponId::minimissiles;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.neutralDelay = NeutralDelay;
}

// Shared with telecomm, which colours its called-in missiles the same way. A missing sprite or
// fuse is skipped.
void miniMissile::paint(MiniMissileBehavior& m, const eng::Color& colour, const eng::render::Gradient& fuse) {
    if (eng::render::SpriteRenderer* s = m.sp.get()) s->setColor(colour);
    if (eng::render::ParticleSystem* ps = m.ps_Fuse.get()) {
        ps->colorOverLifetime.enabled = true;
        ps->colorOverLifetime.color = fuse;
    }
}

void miniMissile::Start() {
    ThrownWeapon::Start();
    for (const eng::Ref<eng::render::SpriteRenderer>& s : spMissile)
        if (eng::render::SpriteRenderer* r = s.get()) r->setColor(colMissile);
    for (const eng::Ref<MiniMissileBehavior>& m : miniMiss)
        if (MiniMissileBehavior* mm = m.get()) paint(*mm, colMissile, colFuse);
}

void miniMissile::prepareLaunch() {
    GigaDrill = true;
    for (const eng::Ref<eng::render::SpriteRenderer>& s : spMissile)
        if (eng::render::SpriteRenderer* r = s.get()) r->setEnabled(false);
    if (heldByHand()) grabAb->removeGrab();
    // Spin stopped and damped, launchFromHand 0.02 s later and becomeNeutral after 0.5 s.
    throwing.arm(*this, [this] { launchFromHand(); }, [this] { becomeNeutral(); });
    if (eng::RigidBody2D* body = rb.get()) body->setFreezeRotation(true);
    gameObject().SetActive(false);
    releaseSalvo();
}

void miniMissile::releaseSalvo() {
    for (size_t i = 0; i < miniMiss.size(); ++i) {
        MiniMissileBehavior* m = miniMiss[i].get();
        if (!m) continue;
        eng::GameObject& go = m->gameObject();
        go.setLayer(gameObject().layer());
        // A missile without a slot leaves from where it already is: with four missiles and three
        // slots, i = 3 fails this test. The slot's renderer is off by now, but its transform still
        // gives the place.
        if (i < spMissile.size())
            if (eng::render::SpriteRenderer* slot = spMissile[i].get())
                go.transform().setPositionAndRotation(slot->transform().position(), slot->transform().rotation());
        paint(*m, colMissile, colFuse);
        go.SetActive(true);
        // The pod is already inactive, so a missile still parented to it would stay hidden until
        // this line.
        go.transform().SetParent(nullptr);
        if (eng::RigidBody2D* body = m->rb.get()) {
            // The body takes the new pose before the push, because a relative impulse follows the
            // body's rotation.
            body->SetTransform(go.transform().position(), go.transform().rotation());
            body->AddRelativeForce(ReleaseImpulse, eng::ForceMode2D::Impulse);
        }
        m->WeapType = WeapType;
        m->init();
    }
}

void miniMissile::launchFromHand() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    body->setFreezeRotation(false);
    dirTurbo = body->up();
    if (eng::RigidBody2D* h = hand.get()) h->setVelocity(body->velocity());
    if (core::ROBOTCONT_CLASS* owner = rc.get()) {
        // Each part gets the full impulse, so with all three present the holder takes three times
        // knockback in total.
        const eng::Vec2 recoil = dirTurbo * knockback;
        for (eng::RigidBody2D* part : {owner->getCorps(), owner->getVentre(), owner->getBassin()})
            if (part) part->AddForce(recoil, eng::ForceMode2D::Impulse);
    }
    for (const eng::Ref<MiniMissileBehavior>& m : miniMiss) {
        MiniMissileBehavior* mm = m.get();
        if (!mm) continue;
        // The reverse of ReleaseImpulse: 20 along the missile's own axis, then -20, so on one that
        // hasn't turned the two cancel.
        if (eng::RigidBody2D* b = mm->rb.get()) b->AddRelativeForce(LaunchImpulse, eng::ForceMode2D::Impulse);
        mm->transform().SetParent(nullptr);
    }
}

void miniMissile::removeWeap() {
    if (!beginDrop()) return;
    // Dropped before its launch (its hand lost): let go of the hand first.
    releaseHand();
    setEnabled(false);
    GigaDrill = false;
    gameObject().SetActive(false);
}

}  // namespace weapons
