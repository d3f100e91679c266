#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

// Sound through SDL_mixer: every voice (music or effect) plays a chunk on a mixer channel; a
// looping voice repeats until stopped. A clip is converted once per pitch to the device's rate,
// channels and sample format, and the converted copy is kept while the clip lives. When every
// channel is taken, a new sound takes the channel of the quietest sound that does not loop, if
// that one is quieter than it, so a flood of soft knocks cannot keep a blast from being heard.
class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Whether the audio device opened; when it did not, nothing plays.
    bool ok() const { return ok_; }

    VoiceId play(const PlayRequest& request) override;
    void stop(VoiceId voice) override;
    void stopAll() override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void update(float unscaledDeltaSeconds) override;
    const char* name() const override { return "sdl_mixer"; }

    size_t cachedChunkCount() const { return cache_.size(); }

private:
    struct Chunk {
        std::vector<unsigned char> pcm;  // owned here; the mixer chunk points into it
        Mix_Chunk* chunk = nullptr;
        ~Chunk();
    };
    struct CacheEntry {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<Chunk> chunk;
    };
    struct Voice {
        int channel = -1;
        std::shared_ptr<Chunk> chunk;
        bool loop = false;
    };

    std::shared_ptr<Chunk> chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    std::shared_ptr<Chunk> convert(const AudioClip& clip, float pitch) const;
    // The channel of the quietest sound that does not loop, freed, when it is quieter than
    // `mixerVolume`; -1 otherwise.
    int freeQuieterChannel(int mixerVolume);

    bool ok_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    unsigned short format_ = 0;
    std::map<std::pair<const AudioClip*, int>, CacheEntry> cache_;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoice_;
    VoiceId next_ = 1;
};

}  // namespace eng
