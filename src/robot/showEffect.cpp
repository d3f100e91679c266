/*
 * Activates an effect object and restarts its particle system, if it has one; null is ignored.
 */
#include "robot/showEffect.h"

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace robot {

void showEffect(eng::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* ps = effect->GetComponent<eng::render::ParticleSystem>()) {
        ps->Stop();
        ps->Play();
    }
}

}  // namespace robot
