/*
 * Turns play, stop and volume calls on a component into voices of the engine's audio back end. The
 * source holds voice ids, 0 meaning none: one for the main sound and a list for one-shots, each
 * stored with its scale so that a later volume or mute change can be worked out again. The audio
 * module is looked up anew when it is needed, and ended one-shots stay listed until prune or
 * silence runs.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

AudioBackend* AudioSource::backend() const {
    AudioModule* m = engine().module<AudioModule>();
    if (!m && !warned_) {
        warned_ = true;
        Log::Warn("audio source on '", gameObject().name(), "': no audio module installed; silent");
    }
    return m ? &m->backend() : nullptr;
}

// The product is clamped, not the scale: volume 0.5 at scale 3 gives 1, and lowering the volume to
// 0.2 later gives 0.6.
float AudioSource::effectiveVolume(float scale) const { return mute_ ? 0.f : std::clamp(volume_ * scale, 0.f, 1.f); }

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    applyVolume();
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    applyVolume();
}

void AudioSource::applyVolume() {
    AudioBackend* b = backend();
    if (!b) return;
    if (voice_) b->setVolume(voice_, effectiveVolume(1.f));
    for (const auto& s : oneShots_) b->setVolume(s.voice, effectiveVolume(s.scale));
}

bool AudioSource::canPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warn("audio source on '", gameObject().name(), "': ", what, " while disabled or inactive; ignored");
    return false;
}

void AudioSource::Play() {
    if (!canPlay("Play")) return;
    AudioBackend* b = backend();
    if (!b) return;
    // The old voice stops before the clip is checked, so Play without a clip still ends the
    // current sound.
    if (voice_) b->stop(voice_);
    voice_ = 0;
    if (!clip_) {
        Log::Debug("audio source on '", gameObject().name(), "': Play without a clip");
        return;
    }
    voice_ = b->play(PlayRequest{clip_, effectiveVolume(1.f), pitch_, loop_});
}

void AudioSource::Stop() {
    if (!voice_) return;
    if (AudioBackend* b = backend()) b->stop(voice_);
    voice_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warn("audio source on '", gameObject().name(), "': PlayOneShot without a clip");
        return;
    }
    if (!canPlay("PlayOneShot")) return;
    AudioBackend* b = backend();
    if (!b) return;
    prune();
    const float scale = std::max(volumeScale, 0.f);
    // Mute is left out of this test: a muted source still starts the sound, at volume 0, and
    // unmuting brings it up. Volume 0.5 at scale 0.005 gives 0.0025, below 1/256, so nothing
    // starts.
    if (volume_ * scale < AudioSettings::kInaudibleVolume) return;
    if (VoiceId v = b->play(PlayRequest{std::move(clip), effectiveVolume(scale), pitch_, false}))
        oneShots_.push_back({v, scale});
}

bool AudioSource::isPlaying() const {
    if (!voice_) return false;
    AudioModule* m = engine().module<AudioModule>();
    return m && m->backend().isPlaying(voice_);
}

void AudioSource::prune() const {
    AudioModule* m = engine().module<AudioModule>();
    if (!m) {
        oneShots_.clear();
        return;
    }
    oneShots_.eraseIf([m](const OneShot& s) { return !m->backend().isPlaying(s.voice); });
}

int AudioSource::oneShotsPlaying() const {
    prune();
    return static_cast<int>(oneShots_.size());
}

void AudioSource::silence() {
    // Asks the engine directly instead of calling backend(), so silencing a source without a
    // module logs no warning.
    AudioModule* m = engine().module<AudioModule>();
    if (m) {
        if (voice_) m->backend().stop(voice_);
        for (const auto& s : oneShots_) m->backend().stop(s.voice);
    }
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { silence(); }

void AudioSource::OnDestroy() { silence(); }

}  // namespace eng
