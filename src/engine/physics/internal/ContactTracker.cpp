#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/object/ContactHandlerEpoch.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/World.h"

namespace eng::physics {

using detail::ColliderNative;
using detail::fromB2;

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const ColliderNative* a = World::colliderOf(fa);
    const ColliderNative* b = World::colliderOf(fb);
    if (!a || !b) return true;
    if (!world_.layersMeet(a->layer, b->layer)) return false;
    if (world_.hasIgnores() && world_.isIgnored(a->id, b->id)) return false;
    return true;
}

ContactTracker::ContactTracker(World& world) : world_(world) {
    // A running match keeps its touching pairs under this, so the step does not grow the lists.
    pairs_.reserve(kPairsReserved);
    index_.reserve(kPairsReserved);
    spareContacts_.reserve(kPairsReserved);
    events_.reserve(kPairsReserved);
    lookBits_.assign(kPairsReserved / 64, 0);
    walked_.reserve(kPairsReserved);
    manualKeys_.reserve(kFreshReserved);
    fresh_.reserve(kFreshReserved);
    // A part against a cut-up outline touches many of its pieces at once, each with up to two
    // manifold points.
    scratch_.reservePoints(kPointsReserved);
}

ContactTracker::Pair& ContactTracker::pairFor(Collider2D* a, Collider2D* b, uint32_t idA, uint32_t idB) {
    uint64_t k = key(idA, idB);
    // Whoever asks for a pair changes it.
    if (const size_t* at = index_.find(k)) {
        markForLook(*at);
        return pairs_[*at];
    }
    const size_t i = pairs_.size();
    index_[k] = i;
    Pair& p = pairs_.emplace_back();
    markForLook(i);
    if (!spareContacts_.empty()) {
        p.contacts = std::move(spareContacts_.back());
        spareContacts_.pop_back();
        p.contacts.clear();
    }
    p.a = Ref<Collider2D>(a);
    p.b = Ref<Collider2D>(b);
    p.idA = idA;
    p.idB = idB;
    return p;
}

void ContactTracker::removePair(size_t i) {
    uint64_t k = key(pairs_[i].idA, pairs_[i].idB);
    index_.erase(k);
    spareContacts_.push_back(std::move(pairs_[i].contacts));
    size_t last = pairs_.size() - 1;
    if (i != last) {
        pairs_[i] = std::move(pairs_[last]);
        index_[key(pairs_[i].idA, pairs_[i].idB)] = i;
        if (pairs_[i].look) lookBits_[i / 64] |= uint64_t{1} << (i % 64);
    }
    pairs_.pop_back();
}

void ContactTracker::growLookBits(size_t i) { lookBits_.resize(std::max(i / 64 + 1, 2 * lookBits_.size()), 0); }

void ContactTracker::BeginContact(b2Contact* c) {
    ColliderNative* a = World::colliderOf(c->GetFixtureA());
    ColliderNative* b = World::colliderOf(c->GetFixtureB());
    if (!a || !b || !a->owner || !b->owner) return;
    Pair& p = pairFor(a->owner, b->owner, a->id, b->id);
    ++p.touchingContacts;
    p.began = true;
    p.epoch = 0;  // a rebuilt collider touches again: look at both sides anew
    p.contacts.push_back(c);
    if (!c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor()) {
        fresh_[contactKey(c)] = FreshImpulse{};
        freshFilter_ |= filterBit(contactKey(c));
    }
}

void ContactTracker::PostSolve(b2Contact* c, const b2ContactImpulse* impulse) {
    // Called for every contact of every island: most are told apart by the filter alone.
    if (!(freshFilter_ & filterBit(contactKey(c)))) return;
    FreshImpulse* f = fresh_.find(contactKey(c));
    if (!f) return;
    for (int32 i = 0; i < impulse->count && i < b2_maxManifoldPoints; ++i) {
        f->normal[i] = std::max(f->normal[i], impulse->normalImpulses[i]);
        if (std::fabs(impulse->tangentImpulses[i]) > std::fabs(f->tangent[i])) f->tangent[i] = impulse->tangentImpulses[i];
    }
}

void ContactTracker::EndContact(b2Contact* c) {
    ColliderNative* a = World::colliderOf(c->GetFixtureA());
    ColliderNative* b = World::colliderOf(c->GetFixtureB());
    if (!a || !b) return;
    const size_t* at = index_.find(key(a->id, b->id));
    if (!at) return;
    markForLook(*at);
    Pair& p = pairs_[*at];
    if (p.touchingContacts > 0) --p.touchingContacts;
    p.epoch = 0;  // fixtures go when a collider is rebuilt (its trigger flag or body may change)
    std::erase(p.contacts, c);
    fresh_.erase(contactKey(c));
}

void ContactTracker::SayGoodbye(b2Joint* joint) {
    if (detail::JointNative* jn = World::jointOf(joint)) world_.jointLost(*jn);
}

void ContactTracker::SayGoodbye(b2Fixture* fixture) {
    if (ColliderNative* n = World::colliderOf(fixture)) std::erase(n->fixtures, fixture);
}

void ContactTracker::setManualOverlaps(const std::vector<std::pair<Collider2D*, Collider2D*>>& list) {
    for (uint64_t k : manualKeys_) {
        if (const size_t* at = index_.find(k)) {
            markForLook(*at);
            pairs_[*at].manual = false;
        }
    }
    manualKeys_.clear();
    for (const auto& [a, b] : list) {
        Pair& p = pairFor(a, b, a->colliderId(), b->colliderId());
        if (p.manual) continue;
        p.manual = true;
        manualKeys_.push_back(key(p.idA, p.idB));
    }
}

void ContactTracker::clear() {
    pairs_.clear();
    index_.clear();
    std::fill(lookBits_.begin(), lookBits_.end(), 0);
    walked_.clear();
    manualKeys_.clear();
    events_.clear();
    fresh_.clear();
    freshFilter_ = 0;
}

bool ContactTracker::touching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b) return false;
    const size_t* at = index_.find(key(a->colliderId(), b->colliderId()));
    if (!at) return false;
    const Pair& p = pairs_[*at];
    return p.touchingContacts > 0 || p.manual;
}

bool ContactTracker::knows(const Collider2D* a, const Collider2D* b) const {
    return index_.find(key(a->colliderId(), b->colliderId())) != nullptr;
}

bool ContactTracker::touchingLayers(const Collider2D* c, uint32_t mask) const {
    if (!c) return false;
    for (const Pair& p : pairs_) {
        if (p.touchingContacts <= 0 && !p.manual) continue;
        const Collider2D* other = nullptr;
        if (p.idA == c->colliderId()) other = p.b.get();
        else if (p.idB == c->colliderId()) other = p.a.get();
        if (other && ((mask >> other->gameObject().layer()) & 1u)) return true;
    }
    return false;
}

namespace {
// The contact callbacks handled on the objects that hear of this collider's contacts.
uint32_t handledBy(const Collider2D& c) {
    const GameObject& go = c.gameObject();
    uint32_t m = go.handledCallbacks();
    if (const RigidBody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &go) m |= rb->gameObject().handledCallbacks();
    return m;
}

uint32_t callbackBit(bool trigger, int kind) {
    return (trigger ? callbacks::TriggerEnter : callbacks::CollisionEnter) << kind;
}

bool asleep(const ColliderNative* n) {
    if (!n || n->fixtures.empty()) return true;
    return !n->fixtures.front()->GetBody()->IsAwake();  // scenery never wakes
}
}  // namespace

[[gnu::always_inline]] inline bool ContactTracker::lookAt(size_t i, uint64_t epoch, bool haveEpoch) {
    Pair& p = pairs_[i];
    const bool now = p.touchingContacts > 0 || p.manual;
    const bool current = haveEpoch && p.epoch == epoch && !p.manual;
    p.look = false;
    if (current && p.handled == 0) {
        p.wasTouching = now;
        p.began = false;
        return !now;
    }
    Collider2D* a = p.a.get();
    Collider2D* b = p.b.get();
    if (!a || !b || a->isDestroying() || b->isDestroying()) {
        // Events for something destroyed are skipped; the record goes once it ends.
        p.epoch = epoch;
        p.handled = 0;
        p.wasTouching = now;
        p.began = false;
        if (p.manual) markForLook(i);
        return !now;
    }
    const bool trig = a->isTrigger() || b->isTrigger();
    // Only events some component of either side handles are delivered at all.
    if (!current) {
        p.epoch = epoch;
        p.handled = (handledBy(*a) | handledBy(*b)) & callbacks::Contacts;
    }
    const uint32_t handled = p.handled;
    auto wanted = [&](Kind kind, bool t) { return (handled & callbackBit(t, static_cast<int>(kind))) != 0; };
    auto push = [&](Kind kind, bool t) {
        if (wanted(kind, t)) events_.push_back(Event{i, kind, t});
    };
    if (now && !p.wasTouching) {
        push(Kind::Enter, trig);
    } else if (now && p.wasTouching) {
        if (trig != p.wasTrigger) {
            push(Kind::Exit, p.wasTrigger);
            push(Kind::Enter, trig);
        } else if (wanted(Kind::Stay, trig) && !(asleep(World::nativeOf(*a)) && asleep(World::nativeOf(*b)))) {
            push(Kind::Stay, trig);
        }
    } else if (!now && p.wasTouching) {
        push(Kind::Exit, p.wasTrigger);
    } else if (!now && p.began) {
        push(Kind::Enter, trig);
        push(Kind::Exit, trig);
    }
    p.wasTouching = now;
    p.wasTrigger = trig;
    p.began = false;
    // A pair somebody hears may stay (and wake) at any step; one found by hand is looked at
    // each time.
    if (handled != 0 || p.manual) markForLook(i);
    return !now;
}

void ContactTracker::dispatch() {
    events_.clear();
    // Who hears of a pair changes only when some object starts or stops handling a contact
    // callback, or when a collider is rebuilt (its trigger flag or body may change with it),
    // which ends and begins its contacts: until then a pair nobody hears needs no look at its
    // colliders, and a pair somebody hears no new look at who. A side that went since is one
    // nobody hears either. Overlaps found by hand have no contacts to tell of a rebuild: they
    // are looked at each time.
    //
    // So a pair nobody hears that neither began, ended nor was found by hand since the last
    // dispatch has nothing to tell and nothing to change: only the pairs marked for a look
    // are walked (in index order, as the events go out), unless the epoch moved.
    const ContactHandlerEpoch* handlers = world_.engine().service<ContactHandlerEpoch>();
    const uint64_t epoch = handlers ? handlers->value : 0;
    const bool walkAll = !handlers || epoch != lastEpoch_;
    lastEpoch_ = epoch;
    walked_.clear();
    // Ended pairs are removed after delivery, so event indices stay valid. Only a pair that
    // touches nothing now can go then (delivery ends contacts but begins none).
    const size_t pairCount = pairs_.size();
    bool anyIdle = false;
    if (walkAll) {
        std::fill(lookBits_.begin(), lookBits_.end(), 0);
        for (size_t i = 0; i < pairs_.size(); ++i) anyIdle |= lookAt(i, epoch, handlers != nullptr);
    } else {
        for (size_t w = 0; w < lookBits_.size() && w * 64 < pairCount; ++w) {
            uint64_t bits = lookBits_[w];
            lookBits_[w] = 0;  // marks made while walking are for the next dispatch
            while (bits) {
                const size_t i = w * 64 + static_cast<size_t>(std::countr_zero(bits));
                bits &= bits - 1;
                if (i >= pairCount || !pairs_[i].look) continue;
                if (lookAt(i, epoch, true)) {
                    anyIdle = true;
                    walked_.push_back(i);
                }
            }
        }
    }
    delivering_ = true;
    lastEvents_ = events_.size();
    for (size_t k = 0; k < events_.size(); ++k) deliver(events_[k]);
    delivering_ = false;
    events_.clear();
    fresh_.clear();
    freshFilter_ = 0;
    if (!anyIdle && pairs_.size() == pairCount) return;
    // A pair that ended during delivery keeps its record: its exit comes next time.
    auto removable = [this](size_t i) {
        const Pair& p = pairs_[i];
        return p.touchingContacts <= 0 && !p.manual && !p.wasTouching;
    };
    if (walkAll) {
        for (size_t i = 0; i < pairs_.size();) {
            if (removable(i)) {
                removePair(i);
                continue;
            }
            ++i;
        }
        return;
    }
    // Pairs not walked were not idle (nothing of theirs changed since they were last kept),
    // and neither are pairs made during delivery: the same removals as a pass over all of
    // them, which at each index swaps the last pair in while the one there goes.
    for (size_t i = pairCount; i < pairs_.size(); ++i) walked_.push_back(i);
    for (size_t i : walked_)
        while (i < pairs_.size() && removable(i)) removePair(i);
}

void ContactTracker::deliver(const Event& e) {
    Collider2D* a = pairs_[e.pair].a.get();
    Collider2D* b = pairs_[e.pair].b.get();
    // A side destroyed by an earlier event hears nothing more, and neither does its partner.
    if (!a || !b || a->isDestroying() || b->isDestroying()) return;
    deliverSide(e, a, b);
    a = pairs_[e.pair].a.get();
    b = pairs_[e.pair].b.get();
    if (!a || !b) return;
    // The second side still hears of the contact when the first side's handler destroyed the
    // first side (a destroyed collider is only freed at the next flush); a side that handler
    // destroyed hears nothing.
    deliverSide(e, b, a);
}

void ContactTracker::fillPoints(const Collision2D& col, std::vector<ContactPoint2D>& out) {
    const auto* ctx = static_cast<const FillContext*>(col.source());
    if (!ctx || !ctx->tracker || ctx->pair >= ctx->tracker->pairs_.size()) return;
    const ContactTracker& t = *ctx->tracker;
    for (b2Contact* c : t.pairs_[ctx->pair].contacts) {
        const b2Manifold* m = c->GetManifold();
        if (m->pointCount <= 0) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        const ColliderNative* fa = World::colliderOf(c->GetFixtureA());
        // Box2D's normal points from fixture A to B; ours points toward the receiver.
        b2Vec2 n = (fa && fa->owner == ctx->self) ? -wm.normal : wm.normal;
        const FreshImpulse* fresh = t.fresh_.find(contactKey(c));
        for (int32 i = 0; i < m->pointCount; ++i) {
            ContactPoint2D cp;
            cp.point = fromB2(wm.points[i]);
            cp.normal = fromB2(n);
            cp.normalImpulse = m->points[i].normalImpulse;
            cp.tangentImpulse = m->points[i].tangentImpulse;
            if (fresh && i < b2_maxManifoldPoints) {
                cp.normalImpulse = std::max(cp.normalImpulse, fresh->normal[i]);
                if (std::fabs(fresh->tangent[i]) > std::fabs(cp.tangentImpulse)) cp.tangentImpulse = fresh->tangent[i];
            }
            cp.separation = wm.separations[i];
            out.push_back(cp);
        }
    }
}

void ContactTracker::fillCollision(Collision2D& out, Collider2D* self, Collider2D* other, const Event& e) {
    out.collider = other;
    out.rigidbody = other->attachedRigidbody();
    out.gameObject = &other->gameObject();
    out.ownCollider = self;
    out.ownRigidbody = self->attachedRigidbody();
    Vec2 vo = out.rigidbody && out.rigidbody->native_ ? fromB2(out.rigidbody->native_->preVelocity) : Vec2{};
    Vec2 vs = out.ownRigidbody && out.ownRigidbody->native_ ? fromB2(out.ownRigidbody->native_->preVelocity) : Vec2{};
    out.relativeVelocity = vo - vs;
    fill_ = FillContext{this, e.pair, self};
    if (e.kind == Kind::Exit) out.setSource(nullptr, nullptr);
    else out.setSource(&fill_, &ContactTracker::fillPoints);
}

void ContactTracker::deliverSide(const Event& e, Collider2D* self, Collider2D* other) {
    if (self->isDestroying()) return;
    const uint32_t bit = callbackBit(e.trigger, static_cast<int>(e.kind));
    GameObject* objects[2] = {&self->gameObject(), nullptr};
    if (RigidBody2D* rb = self->attachedRigidbody())
        if (&rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
    if (!(objects[0]->handledCallbacks() & bit) && !(objects[1] && (objects[1]->handledCallbacks() & bit))) return;
    Engine& engine = self->engine();
    if (!e.trigger) fillCollision(scratch_, self, other, e);
    const Ref<Collider2D>& otherRef = pairs_[e.pair].a.get() == other ? pairs_[e.pair].a : pairs_[e.pair].b;
    for (GameObject* go : objects) {
        if (!go || !(go->handledCallbacks() & bit)) continue;
        // Components added by a handler join at the next dispatch; removed ones stay in the
        // list until the destroy flush, marked as destroying.
        const size_t n = go->components().size();
        for (size_t i = 0; i < n && i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            if (!(c->handledCallbacks() & bit) || c->isDestroying()) continue;
            Collider2D* o = otherRef.get();
            if (!o) return;  // freed: nothing left to report
            if (e.trigger) {
                switch (e.kind) {
                    case Kind::Enter: engine.guarded(c, "OnTriggerEnter2D", [c, o] { c->OnTriggerEnter2D(o); }); break;
                    case Kind::Stay: engine.guarded(c, "OnTriggerStay2D", [c, o] { c->OnTriggerStay2D(o); }); break;
                    case Kind::Exit: engine.guarded(c, "OnTriggerExit2D", [c, o] { c->OnTriggerExit2D(o); }); break;
                }
            } else {
                const Collision2D& col = scratch_;
                switch (e.kind) {
                    case Kind::Enter: engine.guarded(c, "OnCollisionEnter2D", [c, &col] { c->OnCollisionEnter2D(col); }); break;
                    case Kind::Stay: engine.guarded(c, "OnCollisionStay2D", [c, &col] { c->OnCollisionStay2D(col); }); break;
                    case Kind::Exit: engine.guarded(c, "OnCollisionExit2D", [c, &col] { c->OnCollisionExit2D(col); }); break;
                }
            }
            if (self->isDestroying()) return;
        }
    }
}

}  // namespace eng::physics
