/*
 * Takes the object out of its parent at start, then rewrites its world pose from the part each
 * physics step; without a part the pose is left alone.
 */
#include "body/forceFieldAttached.h"

#include "engine/object/GameObject.h"

namespace body {

void forceFieldAttached::Start() {
    if (transform().parent()) transform().SetParent(nullptr, true);
}

void forceFieldAttached::FixedUpdate() {
    const eng::GameObject* part = attachedPart.get();
    if (!part) return;
    const eng::Transform& t = part->transform();
    transform().setPositionAndRotation(t.position() + t.up() * localPos, t.rotation());
}

}  // namespace body
