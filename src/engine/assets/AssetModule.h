#pragma once
#include "engine/assets/AssetRegistry.h"
#include "engine/object/EngineModule.h"

namespace eng {

class Engine;

// The asset phase of the frame (after input and a pending scene load, before the Starts).
class AssetModule final : public EngineModule {
public:
    explicit AssetModule(Engine& engine);
    AssetRegistry& registry() { return registry_; }
    void onAssets() override { registry_.update(); }

private:
    AssetRegistry registry_;
};

namespace assets {
// Installs the asset registry; content registers its addresses after this.
AssetModule& install(Engine& engine);
}  // namespace assets

}  // namespace eng
