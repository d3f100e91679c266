/*
 * Hangs a chain of hinged bodies from the hand, steers it by the owner's stick at each physics
 * step and takes it away on timers. Taking it up runs in a fixed order: attach, shift the chain
 * onto the hand's pin, then turn it out of static ground, because that turn is made round the grip
 * the shift has just placed. The timed drop and `tangible(true)` both end in `removeWeap`.
 */
#include "weapons/reach/Whip.h"

#include <cmath>
#include <string>

#include "body/grabAbility.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/reach/whipTip.h"

namespace weapons {

namespace {
constexpr float kDegrees = 57.29577951308232f;
// Scenery the chain never lies in: the maps' ground and walls.
constexpr uint32_t kStaticGroundMask = 1u << core::PhysicsLayers::Default;

eng::Vec2 along(float degrees) { return {std::cos(degrees / kDegrees), std::sin(degrees / kDegrees)}; }
float degreesOf(eng::Vec2 v) { return std::atan2(v.y, v.x) * kDegrees; }
// Brings the difference into -180 to 180, so the short way round is taken: from 350 to 10 gives
// 20, not -340.
float turnBetween(float from, float to) { return std::remainder(to - from, 360.f); }
const eng::Color kStiffTint{1.f, 0.f, 0.f, 0.8f};
}  // namespace

void Whip::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    if (!attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset)) return;
    placeOnHand();
    layOutClear();
    const int layer = gameObject().layer();
    // The links are objects of their own, so the whip's layer has to be set on each of them.
    for (const eng::Ref<eng::RigidBody2D>& link : rb)
        if (eng::RigidBody2D* body = link.get()) body->gameObject().setLayer(layer);
    drawOverHand(spMain.get());
    for (const eng::Ref<eng::render::SpriteRenderer>& picture : sp) drawOverHand(picture.get());
    Invoke(std::string(WeaponSettings::CallRemoveWeap), DropDelay, [this] { removeWeap(); });
    Invoke(std::string(WeaponSettings::CallDestroyWeapon), DestroyDelay, [this] { destroyWeapon(); });
}

void Whip::placeOnHand() {
    eng::HingeJoint2D* hinge = grabHinge();
    eng::RigidBody2D* handle = rbMain.get();
    eng::RigidBody2D* h = hand.get();
    if (!hinge || !handle || !h) return;
    const eng::Vec2 pin = h->transform().TransformPoint(hinge->anchor());
    // A pin at (2, 3) and a handle anchor at (1, 5) give a shift of (1, -2). Handle and links all
    // get the same shift, so they keep their places relative to each other and the chain's own
    // hinges are not strained.
    const eng::Vec2 shift = pin - handle->transform().TransformPoint(hinge->connectedAnchor());
    handle->SetTransform(handle->position() + shift, handle->rotation());
    for (const eng::Ref<eng::RigidBody2D>& link : rb)
        if (eng::RigidBody2D* body = link.get()) body->SetTransform(body->position() + shift, body->rotation());
}

eng::Vec2 Whip::grip() const {
    const eng::RigidBody2D* handle = rbMain.get();
    return handle ? handle->transform().TransformPoint({0.f, WeaponSideOffset}) : eng::Vec2{};
}

bool Whip::clearAlong(eng::Vec2 from, float degrees) const {
    eng::RayFilter filter;
    filter.layerMask = kStaticGroundMask;
    filter.hitTriggers = false;
    // A grip that already lies inside ground counts as blocked, whichever way the ray points.
    filter.startInColliders = true;
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, along(degrees), reach_, filter);
    // A dynamic body in the way does not block the chain; a hit without a body is fixed scenery
    // and does.
    return !hit || (hit.rigidbody && hit.rigidbody->isDynamic());
}

void Whip::layOutClear() {
    eng::RigidBody2D* handle = rbMain.get();
    if (!handle || rb.empty() || !rb.back()) return;
    const eng::Vec2 from = grip();
    const eng::RigidBody2D* last = rb.back().get();
    const eng::RigidBody2D* beforeLast = rb.size() > 1 && rb[rb.size() - 2] ? rb[rb.size() - 2].get() : handle;
    // The last link's position is not its end, so half the spacing of the last two links is added:
    // 10 from the grip with a spacing of 2 gives 11. With a single link the handle stands in as
    // the one before.
    reach_ = (last->position() - from).magnitude() + (last->position() - beforeLast->position()).magnitude() / 2.f;
    const float hanging = degreesOf(last->position() - from);
    if (clearAlong(from, hanging)) return;
    // The nearest clear way either side; straight up when the grip itself is in the ground.
    float turn = turnBetween(hanging, 90.f);
    // Tries 15, -15, 30, -30 and so on up to 180, so the first clear way found is the smallest
    // turn, and the positive side wins a tie. A chain hanging at -90 is tested at -75, then at
    // -105.
    for (float t = GroundTurnStep; t <= 180.f; t += GroundTurnStep) {
        if (clearAlong(from, hanging + t)) {
            turn = t;
            break;
        }
        if (clearAlong(from, hanging - t)) {
            turn = -t;
            break;
        }
    }
    const float c = std::cos(turn / kDegrees), s = std::sin(turn / kDegrees);
    // Position and rotation take the same turn round the grip, so the joints still meet
    // afterwards. With a turn of 90, a body 4 below the grip, r = (0, -4), lands at (4, 0), to its
    // right.
    auto swing = [&](eng::RigidBody2D* body) {
        const eng::Vec2 r = body->position() - from;
        body->SetTransform(from + eng::Vec2{r.x * c - r.y * s, r.x * s + r.y * c}, body->rotation() + turn);
    };
    swing(handle);
    for (const eng::Ref<eng::RigidBody2D>& link : rb)
        if (eng::RigidBody2D* body = link.get()) swing(body);
}

void Whip::removeWeap() {
    if (!beginDrop()) return;
    if (whipTip* tip = whiptip.get()) tip->removeConnectWhip();
    if (heldByHand()) grabAb->removeGrab();
    auto linkOff = [this](size_t i) {
        if (i < rb.size())
            if (eng::RigidBody2D* link = rb[i].get()) link->gameObject().SetActive(false);
    };
    linkOff(0);
    setEnabled(false);
    // Link 0 is already off, so this starts at 1; the bounds check in `linkOff` lets a chain
    // shorter than `DroppedLinks` pass.
    for (size_t i = 1; i < static_cast<size_t>(DroppedLinks); ++i) linkOff(i);
    gameObject().SetActive(false);
}

void Whip::tangible(bool flag) {
    if (flag) {
        removeWeap();
        return;
    }
    // The pictures set the count, while links and hinges share the index and are checked on their
    // own, since their lists may be shorter.
    for (size_t i = 0; i < sp.size(); ++i) {
        if (i < rb.size())
            if (eng::RigidBody2D* link = rb[i].get()) {
                link->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
                link->setDrag(StiffDamping);
                link->setAngularDrag(StiffDamping);
            }
        if (eng::render::SpriteRenderer* picture = sp[i].get()) picture->setColor(kStiffTint);
        // Both limits at zero leave the hinge no room to bend, which is what makes the chain a
        // rod.
        if (i < hj.size())
            if (eng::HingeJoint2D* hinge = hj[i].get()) hinge->setLimits(0.f, 0.f);
    }
}

void Whip::destroyWeapon() { eng::Destroy(&gameObject()); }

void Whip::rehang() {
    body::grabAbility* g = grabAb.get();
    eng::HingeJoint2D* hinge = grabHinge();
    // Grab record and hinge are restored together or not at all.
    if (!g || !hinge) return;
    g->grabbedColl = &gameObject();
    hinge->setConnectedBody(rbMain.get());
    g->grabLayer = gameObject().layer();
    g->grabType = body::grabAbility::WeaponGrab;
    g->grabRb = rbMain;
    // Without the owner's hand offset, as the whip first hung there less it.
    hinge->setAnchor({0.f, HandSideOffset});
    hinge->setConnectedAnchor({0.f, WeaponSideOffset});
    hinge->setAutoConfigureConnectedAnchor(false);
    hinge->setBreakForce(eng::Joint2D::kInfinity);
    // Switched on last, when body, anchors and break force are all in place.
    hinge->setEnabled(true);
}

void Whip::FixedUpdate() {
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (!owner) return;
    const eng::Vec2 s = owner->getDirection();
    // Hand and chest get equal and opposite forces, so the pull stretches the arm without a net
    // push on the fighter.
    if (eng::RigidBody2D* h = firstHand ? owner->getMain1() : owner->getMain2()) h->AddForce(s * HandForce);
    if (eng::RigidBody2D* chest = owner->getCorps()) chest->AddForce(s * -HandForce);
    if (eng::HingeJoint2D* hinge = grabHinge(); hinge && !hinge->enabled()) rehang();
    eng::RigidBody2D* handle = rbMain.get();
    // With the stick at rest nothing is turned, and the chain swings freely on its hinges.
    if (!handle || s == eng::Vec2{}) return;
    // The chain stands out straight along the stick: each link takes the turn of the one before.
    handle->MoveRotation(std::atan2(s.y, s.x) * kDegrees + 90.f);
    const eng::RigidBody2D* before = handle;
    for (const eng::Ref<eng::RigidBody2D>& link : rb) {
        eng::RigidBody2D* body = link.get();
        // A missing link is passed over, and the next one follows the last link that is present.
        if (!body) continue;
        body->MoveRotation(before->rotation());
        before = body;
    }
}

}  // namespace weapons
