// The query half of World: casts, overlaps, distances and the debug view.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/World.h"

#include <box2d/b2_distance.h>

namespace eng::physics {

using detail::ColliderNative;
using detail::fromB2;
using detail::toB2;
using detail::toDeg;

namespace {

// The one filter that the ray, point and shape queries share. A fixture with no record, or one
// whose record has no owner, is refused before any other field is read. A null ignore refuses
// nothing, so colliders without a body still pass.
bool passes(const ColliderNative* n, uint32_t mask, bool triggers, const b2Fixture* f, const RigidBody2D* ignore = nullptr) {
    if (!n || !n->owner) return false;
    if (ignore && n->body == ignore) return false;
    // The range test must stay ahead of the shift, because shifting a 32-bit mask by a negative
    // amount or by 32 and more is undefined. With mask 5 (layers 0 and 2), layer 2 gives 5 >> 2 =
    // 1 and passes, while layer 1 gives 5 >> 1 = 2, whose lowest bit is 0, and is refused.
    if (n->layer < 0 || n->layer > 31 || !((mask >> n->layer) & 1u)) return false;
    if (f->IsSensor() && !triggers) return false;
    return true;
}

// length is that of the whole cast, not the way to the hit: a fraction of 0.25 on a cast of length
// 8 gives a distance of 2. Hits for a start inside a collider pass fraction 0 and so get distance
// 0.
RaycastHit2D makeHit(const ColliderNative* n, b2Vec2 point, b2Vec2 normal, float fraction, float length) {
    RaycastHit2D h;
    h.collider = n->owner;
    h.rigidbody = n->body;
    h.point = fromB2(point);
    h.normal = fromB2(normal);
    h.fraction = fraction;
    h.distance = fraction * length;
    return h;
}

struct PointQuery : b2QueryCallback {
    b2Vec2 p;
    uint32_t mask = kAllLayers;
    bool triggers = true;
    const RigidBody2D* ignore = nullptr;
    std::vector<const ColliderNative*> found;
    // The tree only offers candidates by their bounds, so TestPoint makes the exact decision.
    // Returning true keeps the query going; false would end it at the first fixture. Edge and
    // chain shapes have no inside, so Box2D never reports a point as held by them.
    bool ReportFixture(b2Fixture* f) override {
        const ColliderNative* n = World::colliderOf(f);
        if (!passes(n, mask, triggers, f, ignore) || !f->TestPoint(p)) return true;
        // A collider may own several fixtures that hold the same point, and it is listed once, at
        // the place where it was first found.
        if (std::find(found.begin(), found.end(), n) == found.end()) found.push_back(n);
        return true;
    }
};

// The margin of 1e-4 only widens the choice of candidates. It cannot let in a near miss, since
// each candidate still has to hold the exact point.
b2AABB pointBox(b2Vec2 p) {
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    return box;
}

}  // namespace

const std::vector<const ColliderNative*>& World::collidersHolding(b2Vec2 p, const RayFilter& f) {
    PointQuery q;
    q.p = p;
    q.mask = f.layerMask;
    q.triggers = f.hitTriggers;
    q.ignore = f.ignoreBody;
    q.found.swap(pointScratch_);  // its buffer is kept between casts
    // The swapped-in buffer still carries the last cast's entries. Clearing drops them but keeps
    // the capacity; without it, old records would be returned as if found now.
    q.found.clear();
    world_->QueryAABB(&q, pointBox(p));
    q.found.swap(pointScratch_);
    return pointScratch_;
}

// Finds the nearest hit, except that with startInColliders a collider holding the start wins over
// anything further along. Settling comes first so that waiting bodies and colliders are in the
// tree before it is walked. A miss returns a default hit.
RaycastHit2D World::raycast(Vec2 a, Vec2 b, const RayFilter& f) {
    settle();
    const b2Vec2 p1 = toB2(a), p2 = toB2(b);
    const b2Vec2 d = p2 - p1;
    const float len = d.Length();
    if (!p1.IsValid() || !p2.IsValid()) return {};
    // The tree's ray cast normalizes the direction, which a ray of almost no length does not have.
    // Such a cast is answered as a point query when starts inside count, and as a miss otherwise.
    if (len <= 1e-6f) {
        if (f.startInColliders) {
            const std::vector<const ColliderNative*>& inside = collidersHolding(p1, f);
            if (!inside.empty()) {
                // The length can be exactly 0 here, so the division is guarded and the normal is
                // then the zero vector.
                b2Vec2 n = len > 0.f ? -(1.f / len) * d : b2Vec2(0.f, 0.f);
                return makeHit(inside.front(), p1, n, 0.f, len);
            }
        }
        return {};
    }
    // Told of every proxy the ray reaches, in the tree's order, as the world's own cast is. A
    // shape that holds the start lies well inside its proxy's enlarged bounds and those of every
    // node above it, so the ray reaches it whatever it has hit by then, and the first of them
    // it reaches is the first a query at the start would find: one walk answers both.
    struct Cast {
        const b2BroadPhase* broadPhase = nullptr;
        uint32_t mask;
        bool triggers;
        const RigidBody2D* ignore = nullptr;
        float len = 0.f;
        bool startInside = false;
        b2Vec2 start;
        const ColliderNative* inside = nullptr;
        bool rayDone = false;  // the ray stopped at its start; only what holds it is looked for
        RaycastHit2D best;
        // The return value steers the walk: 0 ends it, a positive value becomes the ray's new
        // maximum fraction, and a negative one leaves the ray as it was.
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* fx = proxy->fixture;
            const ColliderNative* n = World::colliderOf(fx);
            // This comes before the shape's own ray test because circles and polygons report no
            // hit for a ray that starts inside them. A match ends the walk and outranks a hit
            // already stored in best.
            if (startInside && passes(n, mask, triggers, fx, ignore) && fx->TestPoint(start)) {
                inside = n;
                return 0.f;
            }
            if (rayDone) return input.maxFraction;
            b2RayCastOutput out;
            if (!fx->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
            const float fraction = out.fraction;
            const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            // A filtered collider must not shorten the ray, or it would hide what lies behind it.
            if (!passes(n, mask, triggers, fx, ignore)) return -1.f;
            // No comparison with the old best is needed, since the ray has been clipped to it.
            // After a hit at 0.6, a shape reports a hit only at 0.6 or less, so one at 0.3 simply
            // replaces it.
            best = makeHit(n, point, out.normal, fraction, len);
            if (fraction == 0.f && startInside) {
                // The ray alone would end here; the walk goes on for a shape holding the start.
                rayDone = true;
                return input.maxFraction;
            }
            // Clips the ray to this hit, so shapes beyond it are no longer reported. A fraction of
            // 0 gets here only when starts inside do not count, and then it rightly ends the walk.
            return fraction;
        }
    } cast;
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    cast.broadPhase = &broadPhase;
    cast.mask = f.layerMask;
    cast.triggers = f.hitTriggers;
    cast.ignore = f.ignoreBody;
    cast.len = len;
    cast.startInside = f.startInColliders;
    cast.start = p1;
    b2RayCastInput input;
    input.maxFraction = 1.0f;
    input.p1 = p1;
    input.p2 = p2;
    broadPhase.RayCast(&cast, input);
    // The normal of a start inside points back along the ray: from (0, 0) to (3, 4) the length is
    // 5 and the normal is (-0.6, -0.8).
    if (cast.inside) return makeHit(cast.inside, p1, -(1.f / len) * d, 0.f, len);
    return cast.best;
}

std::vector<RaycastHit2D> World::raycastAll(Vec2 a, Vec2 b, const RayFilter& f) {
    std::vector<RaycastHit2D> hits;
    raycastAllInto(a, b, f, hits);
    return hits;
}

// Gives one hit per collider, the nearest of its fixtures, sorted by fraction. The list is cleared
// before the points are checked, so an invalid point leaves it empty and not holding old hits.
void World::raycastAllInto(Vec2 a, Vec2 b, const RayFilter& f, std::vector<RaycastHit2D>& hits) {
    settle();
    hits.clear();
    const b2Vec2 p1 = toB2(a), p2 = toB2(b);
    if (!p1.IsValid() || !p2.IsValid()) return;
    const b2Vec2 d = p2 - p1;
    const float len = d.Length();
    if (f.startInColliders) {
        b2Vec2 n = len > 0.f ? -(1.f / len) * d : b2Vec2(0.f, 0.f);
        // These entries go in first with fraction 0. A later ray hit on another fixture of the
        // same collider cannot be smaller, so it never replaces them.
        for (const ColliderNative* c : collidersHolding(p1, f)) hits.push_back(makeHit(c, p1, n, 0.f, len));
    }
    if (len > 1e-6f) {
        struct Cast : b2RayCastCallback {
            uint32_t mask;
            bool triggers;
            float len = 0.f;
            const RigidBody2D* ignore = nullptr;
            std::vector<RaycastHit2D>* out;
            float ReportFixture(b2Fixture* fx, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                const ColliderNative* n = World::colliderOf(fx);
                if (!passes(n, mask, triggers, fx, ignore)) return -1.f;
                for (RaycastHit2D& h : *out)
                    if (h.collider == n->owner) {
                        // Fixtures arrive in tree order, not by distance. If one collider is met
                        // at 0.7 and then at 0.4, its entry becomes the one at 0.4.
                        if (fraction < h.fraction) h = makeHit(n, point, normal, fraction, len);
                        return 1.f;
                    }
                out->push_back(makeHit(n, point, normal, fraction, len));
                // Returning 1 keeps the ray at full length so that colliders further on are met
                // too; returning the fraction would cut them off.
                return 1.f;
            }
        } cast;
        cast.mask = f.layerMask;
        cast.triggers = f.hitTriggers;
        cast.len = len;
        cast.ignore = f.ignoreBody;
        cast.out = &hits;
        world_->RayCast(&cast, p1, p2);
    }
    // Nearest first, ties in the order found: an insertion sort (a cast meets a few colliders,
    // and std::stable_sort would take a buffer from the heap).
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t j = i; j > 0 && hits[j].fraction < hits[j - 1].fraction; --j) std::swap(hits[j], hits[j - 1]);
}

std::vector<Collider2D*> World::overlapShape(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& f,
                                             const Collider2D* exclude) {
    settle();
    std::vector<Collider2D*> out;
    overlapShapeInto(shape, xf, f, exclude, out);
    return out;
}

// Does not settle and does not clear out: callers settle first, and what out already holds counts
// as found. That lets several shapes be gathered into one list without duplicates.
void World::overlapShapeInto(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& f,
                             const Collider2D* exclude, std::vector<Collider2D*>& out) {
    struct Q : b2QueryCallback {
        const b2Shape* shape;
        b2Transform xf;
        int32 child = 0;
        ContactFilter2D filter;
        const Collider2D* exclude;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* g) override {
            const ColliderNative* n = World::colliderOf(g);
            if (!passes(n, filter.layerMask, filter.useTriggers, g) || n->owner == exclude) return true;
            // Tested before the costlier overlap test. It also covers a fixture reported more than
            // once, as a chain has one proxy per child and each can match the box.
            if (std::find(out->begin(), out->end(), n->owner) != out->end()) return true;
            for (int32 k = 0; k < g->GetShape()->GetChildCount(); ++k)
                if (b2TestOverlap(shape, child, g->GetShape(), k, xf, g->GetBody()->GetTransform())) {
                    out->push_back(n->owner);
                    break;
                }
            return true;
        }
    } q;
    q.shape = &shape;
    q.xf = xf;
    q.filter = f;
    q.exclude = exclude;
    q.out = &out;
    for (int32 k = 0; k < shape.GetChildCount(); ++k) {
        b2AABB box;
        shape.ComputeAABB(&box, xf, k);
        // Must be set before the query, because the callback tests only this child of the shape
        // against what its box meets.
        q.child = k;
        world_->QueryAABB(&q, box);
    }
}

// Uses a query of its own and leaves pointScratch_ alone, so a list from collidersHolding stays
// valid across this call.
std::vector<Collider2D*> World::overlapPoint(Vec2 p, const ContactFilter2D& f) {
    settle();
    PointQuery q;
    q.p = toB2(p);
    q.mask = f.layerMask;
    q.triggers = f.useTriggers;
    world_->QueryAABB(&q, pointBox(q.p));
    std::vector<Collider2D*> out;
    for (const ColliderNative* n : q.found) out.push_back(n->owner);
    return out;
}

std::vector<Collider2D*> World::overlapCollider(const Collider2D& c, const ContactFilter2D& f) {
    std::vector<Collider2D*> out;
    overlapColliderInto(c, f, out);
    return out;
}

// The collider itself is passed as the one to exclude, since its own fixtures would otherwise
// overlap themselves. A collider without a record gives an empty list.
void World::overlapColliderInto(const Collider2D& c, const ContactFilter2D& f, std::vector<Collider2D*>& out) {
    settle();
    out.clear();
    if (!c.native_) return;
    // Each fixture adds what the earlier ones did not find.
    for (b2Fixture* fx : c.native_->fixtures) overlapShapeInto(*fx->GetShape(), fx->GetBody()->GetTransform(), f, &c, out);
}

// One fixture holding the point is enough. A collider made only of edges or chains contains
// nothing.
bool World::colliderContains(const Collider2D& c, Vec2 p) {
    settle();
    if (!c.native_) return false;
    for (b2Fixture* f : c.native_->fixtures)
        if (f->TestPoint(toB2(p))) return true;
    return false;
}

// Compares each child shape of a with each one of b and keeps the closest pair. If either collider
// has no record or no fixtures, the result keeps its default state and isValid is never set here.
ColliderDistance2D World::distance(const Collider2D& a, const Collider2D& b) {
    settle();
    ColliderDistance2D best;
    if (!a.native_ || !b.native_) return best;
    for (b2Fixture* fa : a.native_->fixtures)
        for (int32 ka = 0; ka < fa->GetShape()->GetChildCount(); ++ka)
            for (b2Fixture* fb : b.native_->fixtures)
                for (int32 kb = 0; kb < fb->GetShape()->GetChildCount(); ++kb) {
                    b2DistanceInput in;
                    in.proxyA.Set(fa->GetShape(), ka);
                    in.proxyB.Set(fb->GetShape(), kb);
                    in.transformA = fa->GetBody()->GetTransform();
                    in.transformB = fb->GetBody()->GetTransform();
                    // Counts the shapes' radii, so two circles of radius 1 with centres 3 apart
                    // are at distance 1, not 3.
                    in.useRadii = true;
                    b2SimplexCache cache;
                    // b2Distance reads the cache as a starting guess, so the count must be zeroed
                    // for a fresh pair; left unset it would be garbage.
                    cache.count = 0;
                    b2DistanceOutput o;
                    b2Distance(&o, &cache, &in);
                    if (best.isValid && o.distance >= best.distance) continue;
                    best.isValid = true;
                    best.distance = o.distance;
                    best.pointA = fromB2(o.pointA);
                    best.pointB = fromB2(o.pointB);
                    // b2TestOverlap draws its line at the same tolerance, about 1.2e-6, so tiny
                    // rounding gaps count as touching. The final distance is then set to exactly
                    // 0.
                    best.isOverlapped = o.distance <= 10.f * b2_epsilon;
                    best.normal = (best.pointB - best.pointA).normalized();
                }
    if (best.isOverlapped) best.distance = 0.f;
    return best;
}

// Returns p itself when the collider has no fixtures or already holds the point. Otherwise it
// takes the nearest surface point over all child shapes.
Vec2 World::closestPoint(Vec2 p, const Collider2D& c) {
    settle();
    if (!c.native_ || c.native_->fixtures.empty()) return p;
    if (colliderContains(c, p)) return p;
    float bestD = 1e30f;
    Vec2 best = p;
    for (b2Fixture* f : c.native_->fixtures)
        for (int32 k = 0; k < f->GetShape()->GetChildCount(); ++k) {
            b2DistanceInput in;
            // Builds a proxy of a single point by hand, with its vertices pointing at its own
            // buffer. The point is already in world space, hence the identity transform for A.
            in.proxyA.m_buffer[0] = toB2(p);
            in.proxyA.m_vertices = in.proxyA.m_buffer;
            in.proxyA.m_count = 1;
            in.proxyA.m_radius = 0.f;
            in.proxyB.Set(f->GetShape(), k);
            in.transformA.SetIdentity();
            in.transformB = f->GetBody()->GetTransform();
            in.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput o;
            b2Distance(&o, &cache, &in);
            if (o.distance < bestD) {
                bestD = o.distance;
                // With radii counted, pointB lies on the surface: for p at (3, 0) and a circle of
                // radius 1 at the origin it is (1, 0).
                best = fromB2(o.pointB);
            }
        }
    return best;
}

// The three functions capture this and read the live lists when they are called, so the view must
// not outlive the World and shows the state at the time of each call. Nothing is settled here.
PhysicsDebugView World::debugView() {
    PhysicsDebugView v;
    v.forEachShape = [this](const std::function<void(const DebugShape&)>& fn) {
        for (Collider2D* c : colliders_) {
            const ColliderNative& n = *c->native_;
            for (b2Fixture* f : n.fixtures) {
                const b2Body* b = f->GetBody();
                const b2Transform& xf = b->GetTransform();
                DebugShape s;
                s.collider = c;
                s.layer = n.layer;
                s.isTrigger = f->IsSensor();
                s.isStatic = b->GetType() == b2_staticBody;
                s.isKinematic = b->GetType() == b2_kinematicBody;
                s.isAwake = b->IsAwake();
                s.angle = toDeg(b->GetAngle());
                const b2Shape* shape = f->GetShape();
                switch (shape->GetType()) {
                    case b2Shape::e_polygon: {
                        auto* p = static_cast<const b2PolygonShape*>(shape);
                        s.kind = DebugShape::Kind::Polygon;
                        // Box2D keeps vertices relative to the body; the transform brings them to
                        // world space.
                        for (int32 i = 0; i < p->m_count; ++i) s.points.push_back(fromB2(b2Mul(xf, p->m_vertices[i])));
                        break;
                    }
                    case b2Shape::e_circle: {
                        auto* p = static_cast<const b2CircleShape*>(shape);
                        s.kind = DebugShape::Kind::Circle;
                        s.center = fromB2(b2Mul(xf, p->m_p));
                        s.radius = p->m_radius;
                        break;
                    }
                    case b2Shape::e_edge: {
                        auto* p = static_cast<const b2EdgeShape*>(shape);
                        s.kind = DebugShape::Kind::Segment;
                        s.points = {fromB2(b2Mul(xf, p->m_vertex1)), fromB2(b2Mul(xf, p->m_vertex2))};
                        break;
                    }
                    // Other shape types, chains among them, are skipped: this continue belongs to
                    // the fixture loop, so fn is not called for them.
                    default: continue;
                }
                fn(s);
            }
        }
    };
    v.forEachJoint = [this](const std::function<void(const DebugJoint&)>& fn) {
        for (Joint2D* j : joints_) {
            b2Joint* bj = j->native_->joint;
            // A joint can be registered while it has no Box2D joint, for instance after that went
            // with a body.
            if (!bj) continue;
            DebugJoint d;
            d.joint = j;
            d.anchor = fromB2(bj->GetAnchorA());
            d.connectedAnchor = fromB2(bj->GetAnchorB());
            d.bodyPosition = fromB2(bj->GetBodyA()->GetPosition());
            d.connectedPosition = fromB2(bj->GetBodyB()->GetPosition());
            fn(d);
        }
    };
    v.forEachContact = [this](const std::function<void(const DebugContact&)>& fn) {
        for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
            // The contact list also holds pairs whose bounds overlap while the shapes do not
            // touch.
            if (!c->IsTouching()) continue;
            bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
            if (trigger) {
                DebugContact d;
                // Sensor contacts carry no manifold points, so the marker is put midway between
                // the centres of the two bounds: (0, 0) and (2, 4) give (1, 2). The normal keeps
                // its default.
                d.point = fromB2(0.5f * (c->GetFixtureA()->GetAABB(0).GetCenter() + c->GetFixtureB()->GetAABB(0).GetCenter()));
                d.isTrigger = true;
                fn(d);
                continue;
            }
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            // The count comes from the contact's own manifold, because the world manifold has room
            // for two points whether or not both are in use.
            for (int32 i = 0; i < c->GetManifold()->pointCount; ++i) {
                DebugContact d;
                d.point = fromB2(wm.points[i]);
                d.normal = fromB2(wm.normal);
                fn(d);
            }
        }
    };
    return v;
}

}  // namespace eng::physics
