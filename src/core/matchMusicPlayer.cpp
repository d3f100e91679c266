/*
 * Fetches a clip and holds it in clip_, then checks each frame whether the clip, the loaded map
 * and the audio source are all there. The first frame that finds them all starts the loop and sets
 * started, which ends the checking.
 */
#include "core/matchMusicPlayer.h"

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace core {

void matchMusicPlayer::LoadMusic() {
    if (!musicSource) musicSource = gameObject().AddComponent<eng::AudioSource>();
    if (musicReference.empty()) return;
    eng::Assets::Load<eng::AudioClip>(musicReference, this, [this](const eng::AssetResult<eng::AudioClip>& r) {
        if (r.succeeded()) clip_ = r.asset;
        else eng::Log::Warn("music: '", musicReference, "' did not load (", r.error, "); the match stays silent");
    });
}

void matchMusicPlayer::Update() {
    if (started || !clip_) return;
    GameManager* manager = GameManager::Instance.get();
    if (!manager || !manager->mapLoaded) return;
    eng::AudioSource* source = musicSource.get();
    if (!source) return;
    // Set only after the checks pass, so a frame that comes too early leaves the next one free to
    // try.
    started = true;
    source->setClip(clip_);
    source->setLoop(true);
    if (const GAME_STATE* state = GAME_STATE::instance.get()) source->setVolume(state->volMusic);
    source->Play();
}

}  // namespace core
