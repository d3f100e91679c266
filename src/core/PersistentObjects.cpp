#include "core/PersistentObjects.h"

#include <utility>

#include "core/GAME_STATE.h"
#include "core/SaveManager.h"
#include "core/adsManager.h"
#include "core/analyticsInit.h"
#include "core/victoryCount.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace core {

void createPersistentObjects() { createPersistentObjects(RewardTrack{}); }

void createPersistentObjects(RewardTrack rewards) {
    // One batch, so every Awake runs in this order once all of them exist.
    eng::Instantiate([&rewards]() -> eng::GameObject* {
        eng::GameObject* state = eng::GameObject::Create("GAME_STATE");
        state->AddComponent<GAME_STATE>();
        eng::GameObject::Create("SaveManager")->AddComponent<SaveManager>()->rewardTrack = std::move(rewards);
        eng::GameObject::Create("victoryCount")->AddComponent<victoryCount>();
        eng::GameObject::Create("adsManager")->AddComponent<adsManager>();
        // Belongs to the scene that makes the objects above: it starts before the set-up record
        // marks its start-up done.
        eng::GameObject::Create("analyticsInit")->AddComponent<analyticsInit>();
        return state;
    });
}

}  // namespace core
