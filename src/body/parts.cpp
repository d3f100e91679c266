/*
 * Gives each grid block its hit points, its support links and its way of breaking off. Awake and
 * Start set hit points and colour, and addColl turns the support links into reverse links, which
 * destroyPart later walks downstream. The connected flag is the shared state that guards the whole
 * break: once cleared, a block neither breaks again nor counts as support. breakOff detaches one
 * block and tells its owner, while makeLoose gives a body only to the block that fell without a
 * parent.
 */
#include "body/parts.h"

#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/DebrisPool.h"
#include "body/MatchRules.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"

namespace body {

namespace {
// Random whole angle in [-180, 180).
float randomTurn() { return static_cast<float>(eng::Random::Range(-180, 180)); }
}  // namespace

void parts::Awake() {
    connected = true;
    hp = baseHp = BaseHitPoints;
    ownerPart = GetComponentInParent<partRobot>();
}

// The negated comparison also catches NaN, which would otherwise reach the integer cast. Range
// checks come before the cast because converting an out-of-range float to an integer is undefined.
int32_t parts::holdHitPoints(float value) {
    if (!(value > static_cast<float>(MinHitPoints))) return MinHitPoints;
    if (value >= static_cast<float>(MaxHitPoints)) return MaxHitPoints;
    return static_cast<int32_t>(value);
}

// A class whose defence moves the result off BaseHitPoints keeps that result, whoever controls it.
// Only an unchanged base goes on to the human or difficulty rule, so a defence of 1 is what lets
// humanDefence or the computer table apply.
int32_t parts::startHitPoints(float defence, bool human, int numBot, float humanDefence, int difficulty) {
    const int32_t base = holdHitPoints(defence * static_cast<float>(BaseHitPoints));
    if (base != BaseHitPoints) return base;
    if (human) return numBot == 0 ? holdHitPoints(humanDefence * static_cast<float>(base)) : base;
    return ComputerHitPoints[eng::Mathf::Clamp(difficulty, 0, 2)];
}

// Without an owner, a controller or class data, the values from Awake stand. baseHp follows the
// class defence alone while hp may also take the human or difficulty rule, so the two can differ
// from the start.
void parts::Start() {
    if (isPlaceholder()) return;
    partRobot* owner = ownerPart.get();
    if (core::ROBOTCONT_CLASS* rc = owner ? owner->rc.get() : nullptr) {
        if (core::MechaRef data = rc->getClass()) {
            baseHp = static_cast<int16_t>(holdHitPoints(data->defence * static_cast<float>(BaseHitPoints)));
            setHitPoints(startHitPoints(data->defence, rc->getHuman(), MatchRules::numBot(), MatchRules::humanDefence(),
                                        MatchRules::difficulty()));
        }
    }
    // Kept as the reference for later tints: colorUpdate scales this colour and not the current
    // one, so repeated hits don't compound the darkening.
    if (eng::render::SpriteRenderer* r = sp.get()) originalColor = eng::Color32::From(r->color());
}

void parts::setHitPoints(int32_t value) {
    hp = static_cast<int16_t>(std::clamp(value, static_cast<int32_t>(MinHitPoints), static_cast<int32_t>(MaxHitPoints)));
}

// A block with an empty support list gets false, the same as one whose supports have all fallen.
bool parts::hasAttachedSupport() const {
    for (const eng::Ref<parts>& s : connectedPart)
        if (const parts* p = s.get(); p && p->connected && !p->isPlaceholder()) return true;
    return false;
}

// Registers this block with each of its supports, so a falling support can find what it held. The
// cascade reaches blocks only through these links.
void parts::addColl() {
    if (isPlaceholder()) return;
    for (const eng::Ref<parts>& s : connectedPart) {
        parts* support = s.get();
        if (!support) continue;
        if (support == this) {
            eng::Log::Error(BodySettings::LogSelfSupport, gameObject().name());
            break;
        }
        support->dependantPart.emplace_back(this);
    }
    partRobot* owner = ownerPart.get();
    const int count = owner ? owner->blockCount() : 0;
    // An equal share of the part's mass: 12 over 48 blocks gives 0.25 each. breakOff later takes
    // its deduction from this stored value, not from the shrinking mass.
    if (owner && owner->rb && count > 0) blockMass = owner->rb->mass() / static_cast<float>(count);
}

void parts::colorUpdate() {
    eng::render::SpriteRenderer* r = sp.get();
    if (!r || hp <= 0) return;
    // At 30 of 120 hit points k is 0.25, a quarter of the original brightness. The clamp holds the
    // tint at the original colour when hp exceeds baseHp.
    const float k = baseHp > 0 ? eng::Mathf::Clamp01(static_cast<float>(hp) / static_cast<float>(baseHp)) : 1.f;
    const eng::Color c = originalColor.toColor();
    r->setColor(eng::Color(c.r * k, c.g * k, c.b * k, 1.f));
}

void parts::stateUpdate() {
    if (state != BlockState::destroyed) return;
    if (eng::render::SpriteRenderer* r = sp.get()) r->setColor(eng::Color::black());
}

void parts::isConnected(eng::Vec2 velocity, eng::Transform* parent) {
    if (!connected || isPlaceholder() || hasAttachedSupport()) return;
    destroyPart(velocity, parent);
}

// Breaks this block, then everything left without support. If A holds B and B holds C, breaking A
// with no parent puts both B and C directly under A's transform, so the chunk moves with A's body.
// Had B a second attached support, B and C would stay.
void parts::destroyPart(eng::Vec2 velocity, eng::Transform* parent) {
    if (!connected || isPlaceholder()) return;
    breakOff(velocity, parent);
    // The cascade walks the dependants depth first, as a recursion through isConnected would,
    // with an explicit stack so a tall grid cannot exhaust the call stack. A block that falls
    // passes its parent on (its own transform when it broke loose by itself).
    struct Frame {
        parts* block;
        eng::Transform* passOn;
        size_t next;
    };
    // Kept on the call stack for the usual depths (a grid's height), on the heap beyond.
    constexpr size_t kInlineFrames = 64;
    alignas(std::max_align_t) std::byte room[kInlineFrames * sizeof(Frame) + 64];
    std::pmr::monotonic_buffer_resource arena(room, sizeof(room));
    std::pmr::vector<Frame> stack(&arena);
    stack.reserve(kInlineFrames);
    stack.push_back(Frame{this, parent ? parent : &transform(), 0});
    while (!stack.empty()) {
        // This reference can dangle once push_back grows the vector, so passOn is copied out and
        // top is not used after the push.
        Frame& top = stack.back();
        if (top.next >= top.block->dependantPart.size()) {
            stack.pop_back();
            continue;
        }
        parts* d = top.block->dependantPart[top.next++].get();
        eng::Transform* passOn = top.passOn;
        // Support is judged at the moment of the visit. A block skipped because another support
        // still holds is visited again through that support if it falls later in the same cascade.
        if (!d || d->isDestroying() || !d->connected || d->isPlaceholder() || d->hasAttachedSupport()) continue;
        d->breakOff(velocity, passOn);
        stack.push_back(Frame{d, passOn, 0});
    }
}

void parts::breakOff(eng::Vec2 /*velocity*/, eng::Transform* parent) {
    if (!connected) return;
    partRobot* owner = ownerPart.get();
    // 1. The fighter learns of the loss first.
    if (owner) {
        // Counted before the comparison: with blocActive 3 and blocToDestroy 2, this loss gives 2
        // and calls destroyBot.
        owner->blocActive -= 1;
        if (core::ROBOTCONT_CLASS* rc = owner->rc.get()) {
            rc->addPartRobot(-1);
            if (owner->blocActive <= owner->blocToDestroy) {
                try {
                    rc->destroyBot();
                } catch (const std::exception& e) {
                    // A kind that cannot be destroyed from outside; its parts keep the default
                    // threshold. The block still breaks.
                    eng::Log::Error(BodySettings::LogNoDestroyBot, e.what());
                }
            }
        }
    }
    // 2. Out of the grid.
    if (auto* tweens = engine().module<eng::tween::TweenRunner>()) tweens->kill(&transform());
    state = BlockState::destroyed;
    stateUpdate();
    // Several blocks can point at one merged collider, so a neighbour's break may already have
    // destroyed it. It leaves the owner's list before destruction, and RE_UPDATE_COLLIDER below
    // asks for a rebuild over the blocks that remain.
    if (eng::BoxCollider2D* c = bc.get(); c && !c->isDestroying()) {
        if (owner) std::erase_if(owner->cl, [c](const eng::Ref<eng::BoxCollider2D>& r) { return r.get() == c; });
        eng::Destroy(c);
    }
    // Detached before the part's listeners hear of it, so none of them can break it twice.
    connected = false;
    if (owner) {
        owner->RE_UPDATE_COLLIDER = true;
        owner->brokenPartEvent();
    }
    // 3. Off the part, counting as ground from now on.
    eng::render::SpriteRenderer* r = sp.get();
    if (r) {
        // Undoes the black that stateUpdate painted a moment ago.
        r->setColor(originalColor.toColor());
        r->setSortingOrder(-1);
    }
    gameObject().SetActive(false);
    gameObject().SetActive(true);
    transform().SetParent(parent, true);
    gameObject().setTag(std::string(BodySettings::GroundTag));
    // 4. Loose on its own, or hanging below the block it falls with.
    if (!parent) makeLoose();
    // The draw runs from 0 to 9, so DebrisChanceOfTen is the number of chances in ten.
    if (eng::Random::Range(0, 10) < DebrisChanceOfTen) DebrisPool::lendTo(transform());
    if (r) {
        const eng::Color c = originalColor.toColor();
        r->setColor(eng::Color(c.r, c.g, c.b, static_cast<float>(BrokenAlpha) / 255.f));
    }
    // 5. The part is lighter.
    if (owner)
        if (eng::RigidBody2D* body = owner->rb.get())
            body->setMass(eng::Mathf::Clamp(body->mass() - blockMass * MassLossShare, MinPartMass, MaxPartMass));
}

// Gives the block its own body, flung by the owner's vel. A block that already has a body is left
// as it is.
void parts::makeLoose() {
    if (GetComponent<eng::RigidBody2D>()) return;
    partRobot* owner = ownerPart.get();
    const eng::Vec2 ownerVel = owner ? owner->vel : eng::Vec2{};
    auto* body = gameObject().AddComponent<eng::RigidBody2D>();
    debrisBody = body;
    eng::Vec2 v = ownerVel;
    if (eng::Random::Range(0, 2) == 0) v = eng::Vec2::Rotate(v, randomTurn());
    body->AddForce(v, eng::ForceMode2D::Impulse);
    // Compares squared speed, so this catches debris slower than 10. It gets a random direction of
    // length up to 1 times 20 to 29, which can still come out slow.
    if (body->velocity().sqrMagnitude() < 100.f) {
        const eng::Vec2 dir = eng::Vec2::Rotate(eng::Random::insideUnitCircle(), randomTurn());
        body->setVelocity(dir * static_cast<float>(eng::Random::Range(20, 30)));
    }
    // Two times in three the spin follows the part's horizontal speed and its sign. Otherwise it
    // comes from the debris speed and is never negative: 20 gives 400 / 50 = 8.
    const float spin = eng::Random::Range(0, 3) < 2 ? ownerVel.x / 10.f : body->velocity().sqrMagnitude() / 50.f;
    body->AddTorque(spin, eng::ForceMode2D::Impulse);
    // The part's whole current mass, read before breakOff deducts this block's share. It is set
    // after the impulse, which therefore acts on the body's initial mass.
    if (owner && owner->rb) body->setMass(owner->rb->mass());
    if (owner && owner->debris) body->setSharedMaterial(owner->debris);
    body->setDrag(eng::Random::Range(0.1f, 1.f));
    body->setAngularDrag(eng::Random::Range(0.1f, 1.f));
    if (eng::render::SpriteRenderer* r = sp.get()) r->setColor(originalColor.toColor());
    Invoke(BodySettings::CallFreezeDebris, DebrisLifetime, [this] { freezeDebris(); });
}

// Ends the debris' simulation and hides it after DebrisLifetime, but leaves the object in place.
// Both references are checked because either may be gone by then.
void parts::freezeDebris() {
    if (eng::RigidBody2D* body = debrisBody.get()) body->setSimulated(false);
    if (eng::render::SpriteRenderer* r = sp.get()) r->setEnabled(false);
}

}  // namespace body
