/*
 * Fills the debris pool one slot per physics step, which spreads out the cost of creation. Awake
 * disables the component until the delayed init enables it, and FixedUpdate disables it again once
 * num reaches the pool's size.
 */
#include "world/prefabManag.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/SingleInstance.h"
#include "world/WorldSettings.h"

namespace world {

void prefabManag::Awake() {
    eng::ClaimSingleInstance<body::DebrisPool>(Instance, this);
    Invoke(WorldSettings::CallPoolInit, InitDelay, [this] { init(); });
    setEnabled(false);
}

void prefabManag::OnDestroy() {
    // Another instance being destroyed must not clear the registered one.
    if (Instance.get() == this) Instance.reset();
}

void prefabManag::FixedUpdate() {
    if (debris.empty() || prefabDebris.empty()) {
        eng::Log::Error(WorldSettings::LogPoolEmpty, gameObject().name());
        setEnabled(false);
        return;
    }
    if (num >= 0 && num < static_cast<int>(debris.size())) {
        const std::string& pick = prefabDebris[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(prefabDebris.size())))];
        eng::GameObject* go = eng::Instantiate(pick);
        if (go && go->activeSelf()) go->SetActive(false);  // idle objects wait switched off
        debris[static_cast<size_t>(num)] = go;
        // Advances even when nothing was created, so a failed template leaves its slot null
        // instead of being retried.
        ++num;
    }
    if (num >= static_cast<int>(debris.size())) setEnabled(false);
}

}  // namespace world
