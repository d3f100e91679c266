#pragma once
#include "engine/object/Component.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/SystemLanguage.h"

namespace eng {
class Engine;
class RemoteConfiguration;
}  // namespace eng

namespace core {

class GAME_STATE;

// Starts the analytics service and takes the tuning constants of the set-up record from the
// remote configuration, once per application run: when it starts before the set-up record has
// marked its start-up done, and not with a Chinese system language. The dependency check is
// the only step that may run away from the main thread, and it never touches the set-up record;
// the fetched values are activated and copied on the main thread. The steps after its start need
// only the engine, so they finish even if this object's scene has gone meanwhile.
class analyticsInit : public eng::Component {
public:
    void Start() override;

    // True when the start-up has work to do.
    static bool shouldRun(const GAME_STATE* state, eng::SystemLanguage language);

    // Fetches the remote configuration with no cache age; the result is handled on the main
    // thread.
    static void CheckRemoveConfigValues(eng::Engine& engine);

    // Copies the fourteen tuning values into the set-up record in their fixed order. Only keys
    // the fetched configuration holds are read; a value that is not of its kind or out of its
    // field's range is logged and leaves the field as it was. Returns how many fields were set.
    static int applyRemoteConfig(const eng::RemoteConfiguration& config, GAME_STATE& state);

private:
    static void onDependencyStatus(eng::Engine& engine, eng::AnalyticsService::DependencyStatus status);
    static void onFetchCompleted(eng::Engine& engine, bool completed);
    static void applyRemoteConfig(eng::Engine& engine);
};

}  // namespace core
