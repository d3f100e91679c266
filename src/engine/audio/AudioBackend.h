#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

// A playing sound, as the back end knows it. 0 is no voice.
using VoiceId = uint64_t;

struct PlayRequest {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.f;  // 0..1
    float pitch = 1.f;   // playback speed, fixed for the voice's life
    bool loop = false;
};

// Where sound goes: SDL_mixer channels, or nowhere (headless, tests).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice; 0 when it cannot play (empty clip, no free channel).
    virtual VoiceId play(const PlayRequest& request) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Once a frame with the real time since the last: forgets finished voices.
    virtual void update(float unscaledDeltaSeconds) = 0;
    virtual const char* name() const = 0;
};

}  // namespace eng
