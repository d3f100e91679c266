/*
 * Fills the engine's empty service slots with local implementations and hands the services out.
 * Each accessor looks up its slot and, when that is empty, runs installStandIns, which fills every
 * empty slot and not just the one asked for. A service created here has two owners: the engine's
 * slot, through which callers reach it, and the module that ticks it once a frame.
 */
#include "engine/platform/StandIns.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalAdvertProvider.h"
#include "engine/platform/LocalAnalyticsService.h"
#include "engine/platform/LocalRemoteConfiguration.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInModule.h"
#include "engine/platform/StandInSettings.h"

namespace eng::platform {

namespace {
StandInModule& tickModule(Engine& engine) {
    if (StandInModule* m = engine.module<StandInModule>()) return *m;
    return *engine.addModule(std::make_unique<StandInModule>(engine));
}
}  // namespace

// Each slot is tested on its own, so a service set beforehand stays in place and is not added to
// the tick module. A second call finds the slots filled and adds nothing that would tick twice.
void installStandIns(Engine& engine) {
    DataFolder& folder = dataFolder(engine);
    StandInModule& module = tickModule(engine);
    if (!engine.service<AdvertProvider>()) {
        auto ads = std::make_shared<LocalAdvertProvider>(engine);
        module.add(ads);
        engine.setService<AdvertProvider>(ads);
    }
    if (!engine.service<AnalyticsService>()) {
        auto a = std::make_shared<LocalAnalyticsService>(folder.path(StandInSettings::AnalyticsFileName));
        module.add(a);
        engine.setService<AnalyticsService>(a);
    }
    if (!engine.service<RemoteConfiguration>()) {
        auto rc = std::make_shared<LocalRemoteConfiguration>(folder.path(StandInSettings::RemoteConfigFileName));
        module.add(rc);
        engine.setService<RemoteConfiguration>(rc);
    }
}

AdvertProvider& adverts(Engine& engine) {
    if (!engine.service<AdvertProvider>()) installStandIns(engine);
    return *engine.service<AdvertProvider>();
}

AnalyticsService& analytics(Engine& engine) {
    if (!engine.service<AnalyticsService>()) installStandIns(engine);
    return *engine.service<AnalyticsService>();
}

RemoteConfiguration& remoteConfiguration(Engine& engine) {
    if (!engine.service<RemoteConfiguration>()) installStandIns(engine);
    return *engine.service<RemoteConfiguration>();
}

}  // namespace eng::platform
