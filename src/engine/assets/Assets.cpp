/*
 * Looks up the current engine on each call, so callers follow whichever engine is current, and
 * installs the asset module if it is absent.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetModule.h"
#include "engine/core/Engine.h"

namespace eng::Assets {

AssetRegistry& registry() {
    Engine& engine = Engine::current();
    if (AssetModule* m = engine.module<AssetModule>()) return m->registry();
    return assets::install(engine).registry();
}

}  // namespace eng::Assets
