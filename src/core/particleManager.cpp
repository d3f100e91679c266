/*
 * Builds a pool of inactive effects at start, then moves a free one to each hit and sets its speed
 * and lifetime from the strength. ready_ gates the hits: it is false until the pool is built and
 * again for BusyTime after each effect, so a burst of contacts plays one effect, not many.
 */
#include "core/particleManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/ParticleSystem.h"

namespace core {

eng::Ref<particleManager> particleManager::instance;

void particleManager::Awake() { instance = this; }

void particleManager::OnDestroy() {
    // A later instance may have taken the slot, so only the holder clears it.
    if (instance.get() == this) instance.reset();
}

void particleManager::Start() {
    for (int i = 0; i < numParticle; ++i) {
        eng::GameObject* copy = eng::Instantiate(prefabParticle);
        if (!copy) break;  // unknown template: logged by Instantiate; the pool stays smaller
        auto* system = copy->GetComponentInChildren<eng::render::ParticleSystem>(true);
        if (!system) {
            eng::Log::Warn("particleManager: template '", prefabParticle, "' has no particle system");
            eng::Destroy(copy);
            continue;
        }
        // Pooled effects wait inactive until they are played.
        system->gameObject().SetActive(false);
        ps.emplace_back(system);
    }
    ready_ = true;
}

void particleManager::hitpsActivateAtPos(float x, float y, float strength) {
    if (strength < MinStrength || !ready_) return;
    eng::render::ParticleSystem* free = nullptr;
    for (const auto& r : ps) {
        eng::render::ParticleSystem* s = r.get();
        if (s && !s->gameObject().activeInHierarchy()) {
            free = s;
            break;
        }
    }
    // With the whole pool playing, the hit is dropped and ready_ stays true, so the next hit can
    // try at once.
    if (!free) return;

    eng::GameObject& go = free->gameObject();
    go.transform().setPosition({x, y});
    go.SetActive(true);
    float s = std::min(strength, StrengthCap);
    // Strength 7 stays 7, while 8 becomes 5.6 with a lifetime of 0.14, and 10 or more becomes 7
    // with 0.175.
    if (s > StrongAbove) s *= StrongScale;
    free->main.startSpeed = s;
    free->main.startLifetime = s / LifetimeDivisor;

    ready_ = false;
    Invoke(ServicesSettings::CallHitPoolReady, BusyTime, [this] { ready_ = true; });
}

}  // namespace core
