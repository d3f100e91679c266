#include "engine/platform/Platform.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformModule.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/PlayerPrefsStore.h"

namespace eng::platform {

namespace {
PlatformModule& module(Engine& engine) {
    if (PlatformModule* m = engine.module<PlatformModule>()) return *m;
    return *engine.addModule(std::make_unique<PlatformModule>(engine));
}
}  // namespace

void install(Engine& engine, const std::string& dataDirOverride) {
    auto folder = std::make_shared<DataFolder>(dataDirOverride);
    // A store already installed saves its changes to its own folder as it is replaced.
    engine.setService<PlayerPrefsStore>(nullptr);
    PlatformModule& platform = module(engine);
    platform.lockDataFolder(folder->path(PlatformSettings::LockFileName));
    engine.setService(std::make_shared<PlayerPrefsStore>(folder->path(PlatformSettings::PrefsFileName),
                                                         platform.lock()->held()));
    engine.setService(std::move(folder));
    if (!engine.service<ApplicationServices>()) engine.setService(std::make_shared<ApplicationServices>());
}

DataFolder& dataFolder(Engine& engine) {
    if (DataFolder* f = engine.service<DataFolder>()) return *f;
    return *engine.setService(std::make_shared<DataFolder>());
}

bool ownsDataFolder(Engine& engine) {
    const PlatformModule* m = engine.module<PlatformModule>();
    return m && m->lock() && m->lock()->held();
}

std::string dataFolderProblem(Engine& engine) {
    const PlatformModule* m = engine.module<PlatformModule>();
    if (!m || !m->lock()) return "the data folder was never installed";
    return m->lock()->problem();
}

PlayerPrefsStore& prefs(Engine& engine) {
    if (PlayerPrefsStore* p = engine.service<PlayerPrefsStore>()) return *p;
    return *engine.setService(std::make_shared<PlayerPrefsStore>(dataFolder(engine).path(PlatformSettings::PrefsFileName)));
}

ApplicationServices& application(Engine& engine) {
    if (ApplicationServices* a = engine.service<ApplicationServices>()) return *a;
    return *engine.setService(std::make_shared<ApplicationServices>());
}

}  // namespace eng::platform
