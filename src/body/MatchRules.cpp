#include "body/MatchRules.h"

#include "core/GAME_STATE.h"
#include "core/GameManager.h"

namespace body::MatchRules {

bool matchOver() { return core::GameManager::endGame; }

int difficulty() {
    const core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    return gs ? gs->difficultySetting : 0;
}

int numBot() {
    const core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    return gs ? gs->numBot : 0;
}

float humanDefence() {
    const core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    return gs ? gs->HUMAN_DEF : 1.f;
}

}  // namespace body::MatchRules
