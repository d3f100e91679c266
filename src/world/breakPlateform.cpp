/*
 * Lets a plank glue itself to another plank on touch and break in two when hit hard enough.
 * OnCollisionEnter2D only records where the break lies; the next FixedUpdate carries it out in
 * split, which gives the left share to a pooled or new piece and keeps the right share.
 * OnPlatformBroken ties glued planks together: each listens to its partner and lets go when the
 * partner breaks or is disabled. Enabling and disabling also move the plank between the lists of
 * breakManager, without which no split takes place.
 */
#include "world/breakPlateform.h"

#include <string>

#include "body/BodySettings.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldSettings.h"
#include "world/breakManager.h"

namespace world {

namespace {

// The object of what was touched: its body's object, else its collider's.
eng::GameObject* touchedObject(const eng::Collision2D& c) {
    if (c.rigidbody) return &c.rigidbody->gameObject();
    return c.gameObject;
}

}  // namespace

void breakPlateform::Awake() {
    if (!sp) sp = GetComponent<eng::render::SpriteRenderer>();
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    if (!fj) fj = GetComponent<eng::FixedJoint2D>();
    allowConnect = true;
    Invoke(WorldSettings::CallArmBreak, ArmDelay, [this] { armBreak(); });
}

// May return null; the warning is given once per plank.
breakManager* breakPlateform::manager() {
    breakManager* m = breakManager::Instance.get();
    if (!m && !saidNoManager_) {
        saidNoManager_ = true;
        eng::Log::Warn(WorldSettings::LogNoBreakManager, gameObject().name());
    }
    return m;
}

void breakPlateform::OnEnable() {
    if (breakManager* m = manager()) m->use(this);
}

void breakPlateform::OnDisable() {
    if (fj) fj->setEnabled(false);
    // A plank put away holds nothing and is held by nothing: it lets go of its partner, and the
    // planks glued to it let go of it.
    if (connected) letGo();
    connectedPlatform.drop();
    OnPlatformBroken.invoke();
    // The instance is read directly here, so a plank destroyed after its manager logs no warning.
    if (isDestroying()) {
        if (breakManager* m = breakManager::Instance.get()) m->forget(this);
    } else if (breakManager* m = manager()) {
        m->release(this);
    }
}

// Covers a plank that was already disabled when destroyed; a second forget changes nothing.
void breakPlateform::OnDestroy() {
    if (breakManager* m = breakManager::Instance.get()) m->forget(this);
}

// The x scale serves as the length, which takes the plank to be one unit wide at scale 1.
float breakPlateform::length() const { return transform().localScale().x; }

eng::Vec2 breakPlateform::rightEnd() const { return transform().position() + transform().right() * (length() * 0.5f); }

void breakPlateform::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = touchedObject(collision);
    if (allowConnect && other && body::BodySettings::isGroundTag(other->tag())) {
        // Touching ground that is no breakable plank glues nothing and leaves it glueable.
        breakPlateform* partner = other->GetComponent<breakPlateform>();
        if (partner && fj) {
            // The partner's break or disabling calls unlinkPlatform here, so the joint does not
            // outlast the plank it holds.
            connectedPlatform.listen(partner, this, [this] { unlinkPlatform(); });
            fj->setConnectedBody(collision.rigidbody);
            if (collision.contactCount() > 0) fj->setAnchor(transform().InverseTransformPoint(collision.GetContact(0).point));
            fj->setEnabled(true);
            // One partner at a time: glueing stays closed until letGo opens it again.
            allowConnect = false;
            connected = true;
        }
    }
    if (!allowBreak) return;
    // The speed is compared squared, so a breakForce of 100 gives way above a speed of 10. Weaker
    // hits lower the limit, and enough of them let a softer hit break the plank.
    const float e = collision.relativeVelocity.sqrMagnitude();
    if (e <= breakForce) {
        breakForce -= WeakHitWear;
        return;
    }
    // Where it broke is where it was touched; a contact without points says nowhere.
    if (collision.contactCount() == 0) return;
    breakPoint = collision.GetContact(0).point;
    endPlat1 = rightEnd();
    breakPlat = true;
    const float len = length();
    // The ratio is the left share. A level plank of length 4 centred at x = 0 has its right end at
    // 2; a touch at x = 1 on its centre line gives 1 / 4 = 0.25 from the right, so the ratio is
    // 0.75 if the limits allow it.
    const float fromRight = len > 0.f ? eng::Vec2::Distance(endPlat1, breakPoint) / len : 0.f;
    breakPointRatio = eng::Mathf::Clamp(1.f - fromRight, MinRatio, MaxRatio);
}

void breakPlateform::FixedUpdate() {
    if (breakPlat) split();
}

void breakPlateform::split() {
    // Cleared first, so a split that gives up below is not tried again at every step.
    breakPlat = false;
    breakManager* m = manager();
    if (!m) return;
    const float r = breakPointRatio;
    eng::Transform& self = transform();

    // The piece: a waiting platform, else a new one from the template, under this plank.
    breakPlateform* piece = m->takeWaiting();
    if (piece) {
        piece->transform().SetParent(&self, false);
        piece->transform().setLocalScale({0.f, 0.f});
        piece->transform().setPositionAndRotation(self.position(), self.rotation());
    } else if (m->breakPreafab) {
        eng::GameObject* made = eng::Instantiate(m->breakPreafab, self.position(), self.rotation(), &self);
        piece = made ? made->GetComponent<breakPlateform>() : nullptr;
        if (!piece) {
            eng::Log::Error(WorldSettings::LogTemplateNoPlatform, m->gameObject().name());
            if (made) eng::Destroy(made);
            return;
        }
    } else {
        eng::Log::Error(WorldSettings::LogNoPlatformTemplate, m->gameObject().name());
        return;
    }
    // A piece from the waiting list is disabled; enabling it puts it on the used list.
    piece->gameObject().SetActive(true);
    eng::Transform& pt = piece->transform();
    // As a child of this plank the piece can be placed in shares of it. With r = 0.75 on the plank
    // of length 4, the local centre is -0.125, or x = -0.5, and the piece runs from -2 to 1.
    pt.setLocalScale({r, 1.f});
    pt.setLocalRotation(0.f);
    pt.setLocalPosition({(r - 1.f) * 0.5f, 0.f});
    // Detached before this plank moves and shrinks below, which would otherwise drag the piece
    // along.
    pt.SetParent(self.parent(), true);
    if (piece->rb && rb) {
        piece->rb->setVelocity(rb->velocity());
        piece->rb->setAngularVelocity(rb->angularVelocity());
    }
    // The piece inherits the limit as already worn down by weak hits.
    piece->breakForce = breakForce;
    if (piece->sp && sp) {
        piece->sp->setSprite(sp->sprite());
        piece->sp->setColor(sp->color());
        piece->sp->setSortingOrder(sp->sortingOrder());
    }

    // This plank keeps the right share.
    const eng::Vec2 keep = self.TransformPoint({r * 0.5f, 0.f});
    self.setPosition(keep);
    eng::Vec2 scale = self.localScale();
    scale.x *= 1.f - r;
    self.setLocalScale(scale);

    // Every break lets the planks glued to this one go, whether or not it is glued itself.
    OnPlatformBroken.invoke();
    if (connected) letGo();

    // A part below the minimum length, or shorter than it is thick, is disabled, which returns it
    // to the waiting list through OnDisable. Either part, or both, can go this way.
    auto sliver = [](const eng::Transform& t) { return t.localScale().x < MinPieceLength || t.localScale().x < t.localScale().y; };
    if (sliver(pt)) piece->gameObject().SetActive(false);
    if (sliver(self)) gameObject().SetActive(false);
    Invoke(WorldSettings::CallArmBreak, ArmDelay, [this] { armBreak(); });
}

void breakPlateform::letGo() {
    connectedPlatform.drop();
    connected = false;
    if (fj) {
        fj->setConnectedBody(nullptr);
        fj->setEnabled(false);
    }
    // Glueing opens again at once, and closeConnect is due after ConnectWindow.
    allowConnect = true;
    Invoke(WorldSettings::CallCloseConnect, ConnectWindow, [this] { closeConnect(); });
}

void breakPlateform::unlinkPlatform() {
    // Ignores a call that arrives when the bond is already undone or this plank is being
    // destroyed.
    if (!connected || !connectedPlatform || isDestroying()) return;
    letGo();
}

// The direction also sets the length of the line. A hit on a collider without a body gives null,
// the same as no hit.
eng::RigidBody2D* breakPlateform::traceLaser(eng::Vec2 origin, eng::Vec2 direction) {
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, origin + direction);
    return hit.collider ? hit.rigidbody : nullptr;
}

}  // namespace world
