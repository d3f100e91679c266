/*
 * Moves the plain fighter, lands and receives punches, and takes it out of the match when it dies.
 * Orders arrive as a direction that the physics step turns into force, jumps and the remembered
 * aim of the next punch. Collisions of the body and of the head meet in takeBlow, which leads
 * through loseHead to die. The alive flag guards these paths, so that a death is handled once.
 */
#include "content/fighter/testFighterCont.h"

#include <algorithm>

#include "content/fighter/testFighterLife.h"
#include "core/GameManager.h"
#include "core/cam.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"

namespace content {

namespace {

// A contact counts as ground when its normal points up by more than this; for a unit normal that
// means slopes of less than 60 degrees.
constexpr float kGroundNormal = 0.5f;
constexpr float kJumpInput = 0.5f;
constexpr float kLungeLift = 0.3f;
constexpr float kHeadKnock = 3.f;

void setLayerBelow(eng::Transform& t, int layer) {
    for (eng::Transform* c : t.children()) {
        c->gameObject().setLayer(layer);
        setLayerBelow(*c, layer);
    }
}

// Without a game manager there is no map to wait for, so the fighter may move at once.
bool mapReady() {
    core::GameManager* gm = core::GameManager::Instance.get();
    return !gm || gm->mapLoaded;
}

}  // namespace

void testFighterCont::Start() {
    // The match puts the root on its team layer; the parts follow it.
    setLayerBelow(transform(), gameObject().layer());
    if (core::GameManager* gm = core::GameManager::Instance.get()) gm->robotInMatch.emplace_back(this);
}

void testFighterCont::initClass(core::MechaRef d) {
    data = std::move(d);
    // The size is read when the delay ends, so data replaced in the meantime decides the scale. A
    // size of 0 or less leaves the scale as it is.
    Invoke("deferredSetUp", DeferredSetUpDelay, [this] {
        if (data && data->size > 0.f && data->size != 1.f) transform().setLocalScale({data->size, data->size});
    });
}

void testFighterCont::addCam() {
    if (core::cam* c = core::cam::Instance.get()) c->addFighter(this);
}

// After the loss the head's body still exists, but callers get null and must handle it.
eng::RigidBody2D* testFighterCont::getHead() { return headLost ? nullptr : tete.get(); }

core::ROBOTLIFE_CLASS* testFighterCont::getRobotLife() { return rl.get(); }

void testFighterCont::FixedUpdate() {
    eng::RigidBody2D* body = bassin.get();
    if (!alive || !body) return;
    // Checked before the wait for the map, so a fighter that falls too far dies even while the map
    // is not ready.
    if (body->position().y < fallLimit) {
        die();
        return;
    }
    if (!mapReady()) return;
    // Keeps the last non-zero direction, so a fighter standing still punches the way it last
    // faced.
    if (direction.x != 0.f || direction.y != 0.f) dirPower = direction;

    const eng::Vec2 v = body->velocity();
    const float target = eng::Mathf::Clamp(direction.x, -1.f, 1.f) * maxSpeed;
    // The mass cancels out, leaving an acceleration of moveGain times the missing speed: from rest
    // at full input 7 * 6 = 42. Near the target speed the force fades, and above it the force
    // brakes.
    body->AddForce({(target - v.x) * moveGain * body->mass(), 0.f});
    if (direction.y > kJumpInput && groundTime > 0) {
        body->setVelocity({v.x, jumpSpeed});
        // Spends the ground contact, so the same jump cannot repeat on the next step unless a new
        // contact refills groundTime.
        groundTime = 0;
    }
    if (groundTime > 0) --groundTime;
}

void testFighterCont::OnCollisionEnter2D(const eng::Collision2D& collision) {
    takeBlow(collision, false);
    // The first contact must count as ground too, so a landing fighter need not wait for the stay
    // callback.
    OnCollisionStay2D(collision);
}

void testFighterCont::takeBlow(const eng::Collision2D& collision, bool onHead) {
    if (!alive || !collision.gameObject) return;
    testFighterCont* other = collision.gameObject->GetComponentInParent<testFighterCont>();
    if (!other || other == this || !other->isPunching() || collision.relativeVelocity.magnitude() < hitSpeed) return;
    // The last punch of each attacker is remembered by serial, so several contacts of one lunge,
    // on body or head, count as one blow. A later punch has a new serial and counts again.
    const uint64_t id = other->gameObject().id();
    auto it = std::find_if(landed_.begin(), landed_.end(), [id](const auto& e) { return e.first == id; });
    if (it != landed_.end() && it->second == other->punchSerial) return;
    if (it == landed_.end()) landed_.emplace_back(id, other->punchSerial);
    else it->second = other->punchSerial;
    // A blow on the head ends the fight at once and leaves hitsTaken alone; with hitsToLoseHead at
    // 3 the third body blow does the same.
    if (onHead || ++hitsTaken >= hitsToLoseHead) loseHead();
}

void testFighterCont::OnCollisionStay2D(const eng::Collision2D& collision) {
    for (const auto& contact : collision.contacts())
        if (contact.normal.y > kGroundNormal) groundTime = GroundSteps;
}

void testFighterCont::punch() {
    eng::RigidBody2D* body = bassin.get();
    if (!alive || !canPunch || !body) return;
    canPunch = false;
    onPunch.invoke();
    punching = true;
    ++punchSerial;
    eng::Vec2 d = dirPower.normalized();
    if (d.x == 0.f && d.y == 0.f) d = {1.f, 0.f};
    // Even a level or downward aim gets some lift. From {1, 0} it becomes {1, 0.3}, and with
    // punchSpeed 12 the impulse adds a velocity of about {11.5, 3.4} whatever the mass.
    d.y = std::max(d.y, kLungeLift);
    body->AddForce(d.normalized() * (punchSpeed * body->mass()), eng::ForceMode2D::Impulse);
    Invoke("endPunch", PunchTime, [this] { punching = false; });
    // PunchTime is shorter than PunchCooldown, so a punch is over before the next can start.
    Invoke("rearmPunch", PunchCooldown, [this] { canPunch = alive; });
}

void testFighterCont::loseHead() {
    if (!alive) return;
    headLost = true;
    // The hinge must let go first, or it would hold the head against the knock. The head flies up
    // and away from the side the fighter faces.
    if (eng::HingeJoint2D* j = neck.get()) j->setEnabled(false);
    if (eng::RigidBody2D* head = tete.get()) head->AddForce({dirPower.x >= 0.f ? -kHeadKnock : kHeadKnock, kHeadKnock}, eng::ForceMode2D::Impulse);
    die();
}

void testFighterCont::die() {
    if (!alive) return;
    canPunch = false;
    punching = false;
    // Cleared before the match is told, so a call that comes back here returns at the top.
    alive = false;
    CancelInvoke("endPunch");
    CancelInvoke("rearmPunch");
    setEnabled(false);
    // Once the match is decided the fighter stays in the list and in the camera.
    if (core::GameManager::matchOver(engine())) return;
    Invoke("leaveCamera", LeaveCameraDelay, [this] { leaveCamera(); });
    if (eng::GameObject* pad = joystick.get()) pad->SetActive(false);
    if (core::GameManager* gm = core::GameManager::Instance.get()) {
        // Leaves the list before robotRemoved(), so the manager finds only the remaining fighters
        // in it.
        std::erase_if(gm->robotInMatch, [this](const eng::Ref<core::ROBOTCONT_CLASS>& r) { return r.get() == this; });
        gm->robotRemoved();
    }
}

void testFighterCont::leaveCamera() {
    if (core::cam* c = core::cam::Instance.get()) c->leaveCam(this);
}

}  // namespace content
