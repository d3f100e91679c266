/*
 * Claims the single map bounds instance on waking and logs a warning when another object already
 * holds it.
 */
#include "core/mapBounds.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SingleInstance.h"

namespace core {

eng::Ref<mapBounds> mapBounds::Instance;

void mapBounds::Awake() {
    if (!eng::ClaimSingleInstance(Instance, this))
        eng::Log::Warn("mapBounds: a second map bounds object on '", gameObject().name(), "'; the first one stays");
}

}  // namespace core
