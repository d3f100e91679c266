/*
 * Looks up the engine or the match singletons afresh on every call and stores nothing, so answers
 * follow whatever instance exists at that moment.
 */
#include "body/MatchRules.h"

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "engine/core/Engine.h"

namespace body::MatchRules {

bool matchOver() {
    const eng::Engine* e = eng::Engine::currentOrNull();
    return e && core::GameManager::matchOver(*e);
}

int difficulty() {
    const core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    return gs ? gs->difficultySetting : 0;
}

int numBot() {
    const core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    return gs ? gs->numBot : 0;
}

// The fallback is 1 because the value is a factor; 0 would cancel whatever it multiplies.
float humanDefence() {
    const core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    return gs ? gs->HUMAN_DEF : 1.f;
}

void blockBroken(int strikerLayer, int victimLayer) {
    if (core::GameManager* gm = core::GameManager::Instance.get()) gm->blockBroken(strikerLayer, victimLayer);
}

}  // namespace body::MatchRules
