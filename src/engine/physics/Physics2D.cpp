/*
 * Forwards static physics calls to the physics module of the current engine. Each call looks the
 * module up anew through module(), so no pointer is kept here and a switch of the current engine
 * takes effect at the next call. Without a module the calls do nothing or return a neutral result,
 * such as an empty hit or list. The ray and line casts that take a mask have the module turn it
 * into a filter, while those that take a filter pass it on as it is.
 */
#include "engine/physics/Physics2D.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2DModule.h"

namespace eng {

namespace {
// An empty marker type: its presence among the engine's services records that the missing module
// was already reported.
struct MissingFacadeReported {};
}  // namespace

// Without a current engine this returns null silently. With an engine but no module, the error is
// logged once for that engine, because the marker is stored before the message and found on later
// calls; a query made every frame would otherwise flood the log.
Physics2DModule* Physics2D::module() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    if (auto* m = e->module<Physics2DModule>()) return m;
    if (!e->service<MissingFacadeReported>()) {
        e->setService(std::make_shared<MissingFacadeReported>());
        Log::Error("Physics2D used without a physics module (eng::physics::install)");
    }
    return nullptr;
}

Vec2 Physics2D::gravity() {
    Physics2DModule* m = module();
    return m ? m->gravity() : Vec2{};
}

void Physics2D::setGravity(Vec2 g) {
    if (Physics2DModule* m = module()) m->setGravity(g);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    Physics2DModule* m = module();
    // The filter comes from the same module that runs the cast, and is built only after the null
    // test.
    return m ? m->Raycast(origin, direction, distance, m->rayFilter(layerMask)) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter) {
    Physics2DModule* m = module();
    return m ? m->Raycast(origin, direction, distance, filter) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    Physics2DModule* m = module();
    return m ? m->RaycastAll(origin, direction, distance, m->rayFilter(layerMask)) : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, uint32_t layerMask) {
    Physics2DModule* m = module();
    return m ? m->Linecast(start, end, m->rayFilter(layerMask)) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, const RayFilter& filter) {
    Physics2DModule* m = module();
    return m ? m->Linecast(start, end, filter) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, uint32_t layerMask) {
    Physics2DModule* m = module();
    return m ? m->LinecastAll(start, end, m->rayFilter(layerMask)) : std::vector<RaycastHit2D>{};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    // Runs the full query and keeps its first entry, so it costs as much as OverlapPointAll and
    // follows that list's order.
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    Physics2DModule* m = module();
    // The module's trigger setting is read at each call, so changing it affects the next query.
    return m ? m->OverlapPointAll(point, {layerMask, m->queriesHitTriggers()}) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    Physics2DModule* m = module();
    return m ? m->OverlapCircleAll(center, radius, {layerMask, m->queriesHitTriggers()}) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, uint32_t layerMask) {
    Physics2DModule* m = module();
    return m ? m->OverlapBoxAll(center, size, angle, {layerMask, m->queriesHitTriggers()}) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter) {
    Physics2DModule* m = module();
    return m ? m->OverlapCollider(collider, filter) : std::vector<Collider2D*>{};
}

int Physics2D::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::span<Collider2D*> results) {
    Physics2DModule* m = module();
    // Without a module the count is 0 and the span is left untouched, so read entries by the
    // returned count.
    return m ? m->OverlapCollider(collider, filter, results) : 0;
}

ColliderDistance2D Physics2D::Distance(const Collider2D* a, const Collider2D* b) {
    Physics2DModule* m = module();
    return m ? m->Distance(a, b) : ColliderDistance2D{};
}

Vec2 Physics2D::ClosestPoint(Vec2 point, const Collider2D* collider) {
    Physics2DModule* m = module();
    // With no module the point itself comes back, so a distance measured to the result is 0.
    return m ? m->ClosestPoint(point, collider) : point;
}

void Physics2D::IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore) {
    if (Physics2DModule* m = module()) m->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    Physics2DModule* m = module();
    // Without a module no pair reads as ignored.
    return m && m->GetIgnoreCollision(a, b);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (Physics2DModule* m = module()) m->IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    Physics2DModule* m = module();
    return m && m->GetIgnoreLayerCollision(a, b);
}

void Physics2D::SyncTransforms() {
    if (Physics2DModule* m = module()) m->SyncTransforms();
}

}  // namespace eng
