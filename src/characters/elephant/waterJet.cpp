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
    if (sprayClip || sprayAddress.empty()) return;
    eng::Assets::Load<eng::AudioClip>(sprayAddress, this, [this](const eng::AssetResult<eng::AudioClip>& r) {
        if (r.succeeded()) sprayClip = r.asset;
        else eng::Log::Warn(typeName(), ": no spray sound at '", sprayAddress, "': ", r.error);
    });
}

void waterJet::OnEnable() {
    Invoke(CreatureSettings::CallJetOff, lifeTime, [this] { switchOff(); });
    if (eng::render::ParticleSystem* ps = spray.get()) ps->Play();
    core::SoundManager* sm = core::SoundManager::Instance.get();
    eng::AudioSource* source = sm ? sm->sfxSource.get() : nullptr;
    if (source && sprayClip) source->PlayOneShot(sprayClip, volume);
}

void waterJet::OnDisable() { CancelInvoke(CreatureSettings::CallJetOff); }

void waterJet::switchOff() { gameObject().SetActive(false); }

}  // namespace characters
