/*
 * Answers a part's collisions with a recoil on the owner's trunk and, for a downward strike, a
 * blast taken from a pool. Start subscribes collide to the part's collision event and detaches the
 * pooled blasts. collide then filters the contact, finds an idle blast, applies the recoil, checks
 * the direction and finally places, sizes and sounds the blast. A blast counts as busy while its
 * object is active.
 */
#include "robot/groundSlam.h"

#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "core/soundReceip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/partAbility.h"
#include "weapons/growthExplosion.h"

namespace robot {

namespace {
bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }
}  // namespace

void groundSlam::Start() {
    if (!pr) pr = GetComponentInParent<body::partRobot>();
    if (body::partRobot* part = pr.get()) {
        rc = part->rc;
        part->onCollEnter.add(this, [this](const eng::Collision2D& c) { collide(c); });
    }
    core::ROBOTCONT_CLASS* owner = rc.get();
    const int ownerLayer = owner ? owner->gameObject().layer() : -1;
    const uint32_t others = partAbility::otherTeamsLayers(ownerLayer);
    const int weaponLayer = partAbility::weaponLayerOf(ownerLayer);
    for (const auto& ref : pe) {
        eng::PointEffector2D* effector = ref.get();
        if (!effector) continue;
        eng::GameObject& blast = effector->gameObject();
        // Detached with its world position kept, the blast no longer moves with the part and stays
        // where collide puts it.
        blast.transform().SetParent(nullptr, true);
        // The blast acts for the owner's side: it never meets the owner's own pieces.
        if (weaponLayer >= 0) blast.setLayer(weaponLayer);
        // The other sides' layers are added to the mask; bits already set remain.
        effector->setColliderMask(effector->colliderMask() | others);
    }
    gameObject().SetActive(false);
}

void groundSlam::collide(const eng::Collision2D& contact) {
    core::ROBOTCONT_CLASS* owner = rc.get();
    body::partRobot* part = pr.get();
    if (!owner || !part || !contact.gameObject) return;
    const bool punching = owner->isPunching();
    const bool ground = body::BodySettings::isGroundTag(contact.gameObject->tag());
    if (!ground && !(contact.gameObject->layer() == BuildingLayer && punching)) return;

    // The search comes before the recoil, so a pool without an idle blast suppresses both. Null
    // entries are skipped.
    size_t slot = pe.size();
    for (size_t i = 0; i < pe.size(); ++i) {
        const eng::PointEffector2D* effector = pe[i].get();
        if (effector && !effector->gameObject().activeSelf()) {
            slot = i;
            break;
        }
    }
    if (slot == pe.size()) return;

    // Recoil on the trunk.
    const eng::Vec2 up = part->transform().up();
    const float k = knockback;
    eng::RigidBody2D* trunk[] = {owner->getBassin(), owner->getVentre(), owner->getCorps()};
    if (owner->getRatioHp() > HealthyRatio) {
        const eng::Vec2 impulse = owner->getDirection() * (k * HealthyStickShare);
        for (eng::RigidBody2D* b : trunk) {
            if (!b) continue;
            // The velocity is set before the impulse, since setting it afterwards would wipe the
            // impulse out. With a knockback of 500 that is 75 along the part's up, plus up to 200
            // along a full stick.
            if (punching) b->setVelocity(up * (k * HealthyPunchShare));
            b->AddForce(impulse, eng::ForceMode2D::Impulse);
        }
    } else if (punching) {
        for (eng::RigidBody2D* b : trunk)
            if (b) b->setVelocity(up * (k * HurtPunchShare));
    } else {
        const bool ready = owner->isPunchActivable();
        // With a knockback of 500, a ready punch throws each trunk body with 400 along the facing,
        // otherwise with 500 along the part's up.
        const eng::Vec2 impulse = ready ? owner->getDirPower() * (k * HurtReadyShare) : up * k;
        for (eng::RigidBody2D* b : trunk)
            if (b) b->AddForce(impulse, eng::ForceMode2D::Impulse);
    }

    // Only a part that came down along its own down axis blasts.
    const eng::Vec2 vel = part->vel;
    // The recoil above has already happened when this gate rejects the blast. A zero velocity has
    // no direction and passes.
    if (!isZero(up) && !isZero(vel) && eng::Mathf::Angle(vel, -up) > MaxSlamAngle) return;

    eng::GameObject& blast = pe[slot]->gameObject();
    const eng::Vec2 at = contact.contactCount() > 0 ? contact.GetContact(0).point : part->transform().position();
    blast.transform().setPosition(at);
    blast.SetActive(true);
    // Speeds of 40 and 20 give (1600 + 400) * 0.5 / 50 = 20. A slow punch is raised to 15, and
    // squared speeds summing to 4000 reach the cap of 40.
    const float size = eng::Mathf::Clamp((vel.sqrMagnitude() + part->vel2.sqrMagnitude()) * SizeShare / SizeDivisor,
                                         punching ? PunchMinSize : 0.f, MaxSize);
    // Ge pairs with pe by index and may be shorter or hold nulls; such a blast keeps its own
    // maxSize.
    if (slot < Ge.size())
        if (weapons::growthExplosion* grow = Ge[slot].get()) grow->maxSize = size;

    eng::AudioSource* source = core::SoundManager::effects();
    if (source && part->punchSound)
        if (auto clip = part->punchSound->pick())
            source->PlayOneShot(clip, eng::Mathf::Clamp(size / VolumeDivisor * VolumeShare, 0.f, MaxVolume));
}

}  // namespace robot
