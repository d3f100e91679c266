#include "core/mapSettings.h"

#include "core/GAME_STATE.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SingleInstance.h"
#include "engine/physics/Physics2D.h"

namespace core {

eng::Ref<mapSettings> mapSettings::Instance;

mapSettings::Values mapSettings::current() {
    const mapSettings* live = Instance.get();
    if (!live || live->isDestroying()) return {};
    return {live->gravity, live->minAreaItem, live->maxAreaItem, live->waterWorld};
}

void mapSettings::Start() {
    // A second settings object is a fault of the map; it must not override the first one's gravity.
    if (!eng::ClaimSingleInstance(Instance, this)) {
        eng::Log::Warn("mapSettings: a second map settings object on '", gameObject().name(), "'; the first one stays");
        return;
    }
    const GAME_STATE* state = GAME_STATE::instance.get();
    const float factor = state ? state->GRAVITY : 1.f;
    eng::Physics2D::setGravity(gravity * factor);
}

}  // namespace core
