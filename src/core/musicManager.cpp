/*
 * Claims the single instance, loads the clip and fades it in from silence. The clip and the map
 * may become ready in either order: onMusicLoaded starts the music at once if the map is in place,
 * else it enables the component so that FixedUpdate polls for the map. startMusic disables the
 * component again, which ends the polling.
 */
#include "core/musicManager.h"

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"
#include "engine/tween/Tweens.h"

namespace core {

eng::Ref<musicManager> musicManager::Instance;

void musicManager::Awake() {
    // A copy that loses the claim must stop here, or it would load and play the clip a second
    // time.
    if (!eng::ClaimSingleInstance(Instance, this)) return;
    eng::DontDestroyOnLoad(&gameObject());
    LoadMusic();
}

void musicManager::LoadMusic() {
    if (musicReference.empty()) {
        eng::Log::Warn("music: no clip address; the match stays silent");
        return;
    }
    // Owned by the player: a load that completes after a quick Home destroyed it is dropped.
    eng::Assets::Load<eng::AudioClip>(musicReference, this,
                                      [this](const eng::AssetResult<eng::AudioClip>& r) { onMusicLoaded(r); });
}

void musicManager::onMusicLoaded(const eng::AssetResult<eng::AudioClip>& result) {
    if (!result.succeeded()) {
        eng::Log::Warn("music: '", musicReference, "' did not load (", result.error, "); the match stays silent");
        return;
    }
    eng::AudioSource* source = musicSource.get();
    if (!source) {
        eng::Log::Warn("music: no audio source to play '", musicReference, "'");
        return;
    }
    source->setClip(result.asset);
    if (mapInPlace()) startMusic();
    else setEnabled(true);
}

bool musicManager::mapInPlace() {
    // With no match manager (a scene without a match) it waits.
    const GameManager* manager = GameManager::Instance.get();
    return manager && manager->mapLoaded;
}

void musicManager::FixedUpdate() {
    if (mapInPlace()) startMusic();
}

void musicManager::startMusic() {
    // Comes before the source check, so the wait ends even when the source is gone.
    setEnabled(false);
    eng::AudioSource* source = musicSource.get();
    if (!source) return;
    source->setVolume(0.f);
    source->Play();
    const GAME_STATE* state = GAME_STATE::instance.get();
    const float volume = state ? state->volMusic : 1.f;
    // The callback holds a bare pointer to the source, so the tween is given the source's lifetime
    // token.
    eng::tween::Float(0.f, volume, FadeTime, [source](float v) { source->setVolume(v); }, source->lifetimeToken(),
                      source);
}

}  // namespace core
