/*
 * Folds bursts of effect requests into single playbacks. playSound keeps a clip, switches the
 * component on and starts the re-arm timer; the next FixedUpdate plays that clip at the summed
 * volume times the zoom factor, then switches the component off until a later request starts a new
 * cycle. The static helpers bypass this path and use the shared source directly.
 */
#include "core/SoundManager.h"

#include <string>

#include "core/ServicesSettings.h"
#include "core/cam.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"

namespace core {

eng::Ref<SoundManager> SoundManager::Instance;

namespace {
// Pending volumes at or below this start a new sum.
constexpr float kSilent = 0.001f;
// Each later request of a cycle adds this share of its volume.
constexpr float kLaterShare = 1.f / 5.f;
}  // namespace

void SoundManager::Awake() {
    eng::ClaimSingleInstance(Instance, this);
    if (!sfxSource) sfxSource = GetComponent<eng::AudioSource>();
    if (!cam) cam = core::cam::Instance;
}

void SoundManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

float SoundManager::zoomFactor() {
    if (!cam) cam = core::cam::Instance;
    const core::cam* c = cam.get();
    if (!c) return 1.f;
    const float size = c->orthographicSize;
    // At size 13 the factor is 6.5 / 13 = 0.5; a size of zero or less gives full volume instead of
    // a division by zero.
    return size > 0.f ? eng::Mathf::Clamp(FullVolumeZoom / size, 0.f, 1.f) : 1.f;
}

eng::AudioSource* SoundManager::effects() {
    SoundManager* sm = Instance.get();
    return sm ? sm->sfxSource.get() : nullptr;
}

void SoundManager::playOnce(const std::shared_ptr<const eng::AudioClip>& clip, float volume) {
    if (!clip) return;
    if (eng::AudioSource* source = effects()) source->PlayOneShot(clip, volume);
}

void SoundManager::playSound(std::shared_ptr<const eng::AudioClip> sound, float volume) {
    // Requests of 0.5, 0.5 and 1 before one physics step give 0.5 + 0.1 + 0.2 = 0.8.
    pending_ = pending_ <= kSilent ? volume : pending_ + volume * kLaterShare;
    if (!readySound) return;
    clip = std::move(sound);
    setEnabled(true);
    readySound = false;
    Invoke(ServicesSettings::CallSoundReady, timeRecup, [this] { soundReady(); });
}

void SoundManager::FixedUpdate() {
    if (clip) {
        if (eng::AudioSource* source = sfxSource.get())
            source->PlayOneShot(clip, eng::Mathf::Clamp(zoomFactor() * pending_, 0.f, 1.f));
        clip.reset();
    }
    setEnabled(false);
    pending_ = 0.f;
}

}  // namespace core
