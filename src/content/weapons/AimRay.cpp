/*
 * Casts one ray along the object's up and turns the distance it finds into the object's local y
 * scale.
 */
#include "content/weapons/AimRay.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace content {

void AimRay::stretch() {
    eng::Transform& t = transform();
    eng::RayFilter filter;
    filter.layerMask = stopMask;
    filter.hitTriggers = false;
    // A muzzle already in the ground shows no line at all.
    filter.startInColliders = true;
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(t.position(), t.up(), length, filter);
    const float reach = hit ? hit.distance : length;
    const eng::Transform* parent = t.parent();
    const float parentScale = parent ? parent->lossyScale().y : 1.f;
    eng::Vec2 scale = t.localScale();
    // The parent's scale multiplies this one, so it is divided out: reach 3 under a parent scaled
    // 1.5 gives 2. A parent scale of zero would divide by zero.
    scale.y = parentScale != 0.f ? reach / parentScale : 0.f;
    t.setLocalScale(scale);
}

}  // namespace content
