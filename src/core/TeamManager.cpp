#include "core/TeamManager.h"

#include "core/GAME_STATE.h"
#include "core/Settings.h"

namespace core {

eng::Ref<TeamManager> TeamManager::instance;

void TeamManager::Awake() { instance = this; }

void TeamManager::Start() {
    // In team mode a short step follows the start; it has nothing to do, the match manager
    // makes the markers.
    GAME_STATE* state = GAME_STATE::instance.get();
    if (state && state->teamFight) Invoke(Settings::CallTeamManagerStart, StartDelay, [] {});
}

}  // namespace core
