/*
 * Runs a plank through two states. While not ready it can glue itself to another plank; after
 * breakDelay it is ready and a hit either wears its threshold down or splits it. A split, a
 * partner's break and a failed joint each make it unready and start the delay again. Gluing is
 * one-sided: the plank that glued itself listens to the other's break event, and that event is
 * raised on a split and on disabling. Pool membership follows from enabling, disabling and
 * destruction.
 */
#include "world/NewBreakablePlatform.h"

#include <string>

#include "body/BodySettings.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/NewBreakManager.h"
#include "world/WorldSettings.h"

namespace world {

eng::ContactPoint2D NewBreakablePlatform::contactBuffer;

namespace {

// The object of what was touched: its body's object, else its collider's.
eng::GameObject* touchedObject(const eng::Collision2D& c) {
    // A collider may sit on a child object, while the plank component is looked for on the object
    // that carries the body.
    if (c.rigidbody) return &c.rigidbody->gameObject();
    return c.gameObject;
}

}  // namespace

void NewBreakablePlatform::Awake() {
    rend = GetComponent<eng::render::SpriteRenderer>();
    plankBody = GetComponent<eng::RigidBody2D>();
    if (rend) {
        // Kept so that restoreTiling can put this size back once a sprite has turned up.
        initialSize = rend->size();
        spriteMissing = !rend->sprite();
        if (rend->drawMode() != eng::render::SpriteDrawMode::Tiled) rend->setDrawMode(eng::render::SpriteDrawMode::Tiled);
    }
    box = GetComponent<eng::BoxCollider2D>();
    if (!box) box = gameObject().AddComponent<eng::BoxCollider2D>();
    fitCollider();
    joint = GetComponent<eng::FixedJoint2D>();
    if (!joint) joint = gameObject().AddComponent<eng::FixedJoint2D>();
    // Off until glueTo has given it a body and an anchor.
    joint->setEnabled(false);
    if (spriteMissing) StartRoutine(restoreTiling());
}

eng::Routine NewBreakablePlatform::restoreTiling() {
    // One frame's wait leaves time for a sprite to be set; if there is still none, the size stays
    // as it is.
    co_await eng::NextFrame{};
    if (rend && rend->sprite()) {
        rend->setDrawMode(eng::render::SpriteDrawMode::Tiled);
        rend->setSize(initialSize);
        fitCollider();
    }
}

void NewBreakablePlatform::fitCollider() {
    // Has to follow each change of the drawn size, or contacts would be felt where no plank is
    // drawn.
    if (box && rend) box->setSize(rend->size());
}

void NewBreakablePlatform::readyLater() {
    Invoke(WorldSettings::CallSetReady, breakDelay, [this] { setReady(); });
}

void NewBreakablePlatform::OnEnable() {
    if (NewBreakManager* m = NewBreakManager::Instance.get()) m->RegisterPlatform(this);
    // A plank from the pool may carry state from its last use, so it starts unready, unglued and
    // without a partner.
    ready = false;
    glued = false;
    if (joint) joint->setEnabled(false);
    partner.drop();
    readyLater();
}

void NewBreakablePlatform::OnDisable() {
    // Drops the pending setReady, so a plank waiting in the pool does not become ready there.
    CancelInvoke();
    if (NewBreakManager* m = NewBreakManager::Instance.get()) m->UnregisterPlatform(this);
    // A plank put away holds nothing and is held by nothing: it lets go of its partner, and the
    // planks glued to it let go of it.
    if (joint) {
        joint->setEnabled(false);
        joint->setConnectedBody(nullptr);
    }
    glued = false;
    partner.drop();
    // Listeners answer with unlinkPlatform, which frees their joints from this body.
    OnPlatformBroken.invoke();
}

void NewBreakablePlatform::OnDestroy() {
    if (NewBreakManager* m = NewBreakManager::Instance.get()) m->forget(this);
}

void NewBreakablePlatform::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Contacts before readiness can glue but cost no threshold.
    if (!glued && !ready) {
        eng::GameObject* other = touchedObject(collision);
        if (other && body::BodySettings::isGroundTag(other->tag()))
            if (auto* plank = other->GetComponent<NewBreakablePlatform>(); plank && plank != this) glueTo(plank, collision);
    }
    if (!ready) return;
    // The squared speed is compared with breakForce directly. At 500, a speed of 23 (529) breaks
    // the plank and leaves 490; a speed of 22 (484) only wears it to 498.
    const float e = collision.relativeVelocity.sqrMagnitude();
    if (breakForce <= e) {
        // Lowered before the split, so the second piece copies the worn value. There is no floor:
        // at 0 or below, any contact breaks a ready plank.
        breakForce -= BreakWear;
        if (collision.contactCount() > 0) {
            contactBuffer = collision.GetContact(0);
            breakAt(contactBuffer.point);
        }
    } else {
        breakForce -= WeakHitWear;
    }
}

void NewBreakablePlatform::glueTo(NewBreakablePlatform* other, const eng::Collision2D& collision) {
    // Listening drops an earlier partner first, so at most one partner's event is heard.
    partner.listen(other, this, [this] { unlinkPlatform(); });
    if (!joint) return;
    joint->setConnectedBody(collision.rigidbody);
    if (collision.contactCount() > 0) {
        contactBuffer = collision.GetContact(0);
        // The joint takes its anchor in this plank's local space, the contact comes in world
        // space.
        joint->setAnchor(transform().InverseTransformPoint(contactBuffer.point));
    }
    // A joint that gives way is switched off instead of removed, so the same one serves the next
    // gluing.
    joint->setBreakAction(eng::JointBreakAction2D::Disable);
    joint->setBreakForce(breakFixedJointForce);
    joint->setBreakTorque(breakFixedJointForce);
    joint->setEnabled(true);
    glued = true;
}

void NewBreakablePlatform::unlinkPlatform() {
    // Without a joint in use there is nothing to undo, which lets breakAt call this whether or not
    // the plank is glued.
    if (!glued || isDestroying()) return;
    if (joint) {
        joint->setEnabled(false);
        joint->setConnectedBody(nullptr);
    }
    partner.drop();
    ready = false;
    glued = false;
    readyLater();
}

void NewBreakablePlatform::OnJointBreak2D(eng::Joint2D* broken) {
    if (!joint || broken != joint) return;
    glued = false;
    joint->setConnectedBody(nullptr);
    partner.drop();
    ready = false;
    readyLater();
}

void NewBreakablePlatform::breakAt(eng::Vec2 worldPoint) {
    ready = false;
    // The planks hanging on this one let go before it is resized and moved, so their joints are
    // not dragged along.
    OnPlatformBroken.invoke();
    unlinkPlatform();
    if (!rend || !plankBody) return;

    eng::Transform& self = transform();
    // In local space the plank lies centred on 0 and along an axis, so one coordinate tells where
    // it was hit.
    const eng::Vec2 q = self.InverseTransformPoint(worldPoint);
    const eng::Vec2 size = rend->size();
    const bool alongX = size.x >= size.y;
    const float L = alongX ? size.x : size.y;
    if (L <= 0.f) return;
    const float t = alongX ? q.x : q.y;
    // From the centred coordinate to a share of the length: L = 4 and t = 1 give r = 0.75, so l =
    // 3 and s = 1. A hit at the very end is held to 0.9.
    const float r = eng::Mathf::Clamp((t + L * 0.5f) / L, MinRatio, MaxRatio);
    const float l = L * r, s = L * (1.f - r);
    const float m = plankBody->mass();
    auto along = [alongX](float a) { return alongX ? eng::Vec2{a, 0.f} : eng::Vec2{0.f, a}; };
    auto sized = [alongX, size](float length) { return alongX ? eng::Vec2{length, size.y} : eng::Vec2{size.x, length}; };

    if (l < minSize && s < minSize) {
        // Disabling runs OnDisable, which returns this plank to the pool.
        gameObject().SetActive(false);
        return;
    }
    // Both centres are worked out while this transform is still unmoved. In the example they are
    // -0.5 and 1.5 along the plank.
    const eng::Vec2 firstAt = self.TransformPoint(along(l * 0.5f - L * 0.5f));
    const eng::Vec2 secondAt = self.TransformPoint(along(L * 0.5f - s * 0.5f));
    NewBreakablePlatform* piece = nullptr;
    // A plank is taken from the pool only when both pieces can stay, as one taken out and not
    // enabled would not find its way back.
    if (l >= minSize && s >= minSize)
        if (NewBreakManager* manager = NewBreakManager::Instance.get()) piece = manager->GetPlatform();
    if (piece && piece->rend && piece->plankBody) {
        eng::Transform& pt = piece->transform();
        pt.setPositionAndRotation(self.position(), self.rotation());
        pt.setLocalScale(self.localScale());
        piece->plankBody->setVelocity(plankBody->velocity());
        piece->plankBody->setAngularVelocity(plankBody->angularVelocity());
        piece->plankBody->setMass(r * m);
        piece->rend->setSprite(rend->sprite());
        piece->rend->setColor(rend->color());
        piece->rend->setSortingOrder(rend->sortingOrder());
        piece->breakForce = breakForce;
        plankBody->setMass((1.f - r) * m);
        piece->rend->setSize(sized(l));
        pt.setPosition(firstAt);
        rend->setSize(sized(s));
        self.setPosition(secondAt);
        fitCollider();
        piece->fitCollider();
        // Enabled last: its OnEnable registers it and starts its own delay, with size, mass and
        // place already set.
        piece->gameObject().SetActive(true);
    } else {
        // One piece is too short, or there is no second plank to give it: this plank keeps the
        // longer of the pieces that may stay.
        const bool both = l >= minSize && s >= minSize;
        // With L = 4, r = 0.9 and minSize 0.5, s is 0.4 and the first piece stays. If both are
        // long enough but no plank was available, the longer one stays.
        const bool first = both ? l >= s : l >= minSize;
        rend->setSize(sized(first ? l : s));
        self.setPosition(first ? firstAt : secondAt);
        plankBody->setMass((first ? r : 1.f - r) * m);
        fitCollider();
    }
    // Also reached after shortening, so what is left can break again.
    readyLater();
}

}  // namespace world
