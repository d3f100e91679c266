#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/InlineVector.h"
#include "engine/object/Component.h"

namespace eng {

// Plays clips: one main sound (Play/Stop, may loop, as music does) and any number of
// fire-and-forget one-shots. Volume and mute apply at once to everything it is playing; pitch
// applies to sounds started after it is set. A disabled or inactive source does not start sounds,
// and disabling or destroying it silences it.
// With no audio module installed it stays silent and says so once.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float v);
    bool mute() const { return mute_; }
    void setMute(bool m);
    float pitch() const { return pitch_; }
    void setPitch(float p) { pitch_ = p > 0.01f ? p : 0.01f; }
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    // Starts the clip each time the source is enabled.
    bool playOnAwake = false;

    // Restarts the main sound with the current clip (nothing without a clip).
    void Play();
    // Stops the main sound; one-shots play on.
    void Stop();
    // Plays a clip once over whatever is playing, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);
    // Whether the main sound is playing.
    bool isPlaying() const;
    int oneShotsPlaying() const;
    // Room for n one-shots sounding at once (a source that every fighter's hits go through).
    void reserveOneShots(int n) { oneShots_.reserve(n > 0 ? static_cast<size_t>(n) : 0); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice = 0;
        float scale = 1.f;
    };
    AudioBackend* backend() const;
    bool canPlay(const char* what) const;
    float effectiveVolume(float scale) const;
    void applyVolume();
    void silence();
    void prune() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    VoiceId voice_ = 0;
    // The one-shots still sounding, held inside the source (a part hit again and again has a dozen).
    mutable InlineVector<OneShot, 16> oneShots_;
    mutable bool warned_ = false;
};

}  // namespace eng
