/*
 * Ties the asset registry to an engine: install returns the module already present or adds one,
 * and exceptions from load callbacks go to the engine's report.
 */
#include "engine/assets/AssetModule.h"

#include "engine/core/Engine.h"

namespace eng {

AssetModule::AssetModule(Engine& engine) {
    // The handler keeps a reference to the engine, so the engine must outlive the registry.
    registry_.setErrorHandler([&engine](const std::string& address, std::exception_ptr e) {
        const std::string where = "asset callback for '" + address + "'";
        engine.reportException(nullptr, where.c_str(), e);
    });
}

namespace assets {

AssetModule& install(Engine& engine) {
    if (AssetModule* existing = engine.module<AssetModule>()) return *existing;
    return *engine.addModule(std::make_unique<AssetModule>(engine));
}

}  // namespace assets

}  // namespace eng
