/*
 * Registers the camera with the render system while enabled and builds its view afresh on each
 * call, from the object's position and the current viewport.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace eng::render {

// Null without a current engine or a render system.
Camera* Camera::main() {
    Engine* e = Engine::currentOrNull();
    RenderSystem* rs = e ? e->module<RenderSystem>() : nullptr;
    return rs ? rs->mainCamera() : nullptr;
}

OrthoView Camera::view() const {
    OrthoView v;
    v.position = transform().position();
    v.orthographicSize = orthographicSize_;
    if (RenderSystem* rs = engine().module<RenderSystem>()) v.viewport = rs->viewportSize();
    return v;
}

void Camera::OnEnable() {
    if (RenderSystem* rs = engine().module<RenderSystem>()) rs->addCamera(this);
}

void Camera::OnDisable() {
    if (system_) system_->removeCamera(this);
}

void Camera::OnDestroy() { OnDisable(); }

// Within a destructor the call runs Camera's own OnDisable, which works from the stored system_
// and needs no engine lookup.
Camera::~Camera() { OnDisable(); }

}  // namespace eng::render
