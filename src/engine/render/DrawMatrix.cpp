/*
 * Builds a renderer's matrix by walking up the parent chain, and takes the plain world matrix when
 * no level has a yaw.
 */
#include "engine/render/DrawMatrix.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace eng::render {

namespace {
bool anyYaw(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent())
        if (p->localYaw() != 0.f) return true;
    return false;
}

Affine2 withYaw(const Transform& t) {
    Affine2 local = Affine2::TRS({0.f, 0.f}, t.localRotation(), t.localScale());
    if (t.localYaw() != 0.f) {
        // Yaw is in degrees: 60 halves the width and 180 mirrors it.
        float k = std::cos(t.localYaw() * 0.017453292519943295f);
        // Squash along the parent's x axis, after the rotation.
        local.a *= k;
        local.c *= k;
    }
    // The position is set after the squash, so a yaw narrows the object without moving its origin.
    local.tx = t.localPosition().x;
    local.ty = t.localPosition().y;
    return t.parent() ? withYaw(*t.parent()) * local : local;
}
}  // namespace

Affine2 DrawMatrix(const Transform& t) { return anyYaw(t) ? withYaw(t) : t.worldMatrix(); }

}  // namespace eng::render
