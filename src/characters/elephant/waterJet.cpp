/*
 * Runs one burst per activation of its object: enabling it starts the spray, the sound and a timer
 * that deactivates the object again.
 */
#include "characters/elephant/waterJet.h"

#include "characters/common/CreatureSettings.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace characters {

using CreatureSettings::call;

void waterJet::Start() {
    eng::Assets::LoadInto(sprayAddress, this, sprayClip, typeName(), "spray sound");
}

void waterJet::OnEnable() {
    Invoke(CreatureSettings::CallJetOff, lifeTime, [this] { switchOff(); });
    if (eng::render::ParticleSystem* ps = spray.get()) ps->Play();
    core::SoundManager::playOnce(sprayClip, volume);
}

// Without this, a jet switched off early would leave its old timer running, and that could cut the
// next burst short.
void waterJet::OnDisable() { CancelInvoke(CreatureSettings::CallJetOff); }

void waterJet::switchOff() { gameObject().SetActive(false); }

}  // namespace characters
