/*
 * Makes one builder reachable by the same address through both the engine's template registry and
 * its asset registry.
 */
#include "content/creature/FighterRegistration.h"

#include <memory>

#include "engine/assets/AssetModule.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"

namespace content::creature {

void registerFighter(eng::Engine& engine, const std::string& address, const eng::TemplateRegistry::Builder& build) {
    engine.templates().registerTemplate(address, build);
    // The loader keeps its own copies of the address and builder, outliving the caller's
    // references, and each run makes a new asset.
    eng::assets::install(engine).registry().registerAsset<eng::TemplateAsset>(address, [address, build] {
        auto t = std::make_shared<eng::TemplateAsset>();
        t->name = address;
        t->build = build;
        return t;
    });
}

}  // namespace content::creature
