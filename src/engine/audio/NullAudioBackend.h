#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing but keeps track of what would play: each voice runs for its clip's length (at
// its pitch) in the real time given to update(), and loops until stopped. Tests read the
// record of the last plays and the voices still sounding. The record keeps the last
// kHistoryLimit plays (the oldest go first), so a long headless run does not grow without end,
// and it is made in place: playing allocates nothing once the voices have grown.
class NullAudioBackend final : public AudioBackend {
public:
    static constexpr size_t kHistoryLimit = 256;
    // Voices made room for at once (a match's brawl of hits fits).
    static constexpr size_t kVoicesReserved = 256;

    struct Played {
        VoiceId voice = 0;
        // The clip's name, kept valid by the clip the record holds.
        std::string_view clip;
        std::shared_ptr<const AudioClip> source;
        float volume = 0.f;
        float pitch = 1.f;
        bool loop = false;
    };
    struct Sounding {
        VoiceId voice = 0;
        std::string clip;
        float volume = 0.f;
        bool loop = false;
    };

    NullAudioBackend();

    VoiceId play(const PlayRequest& request) override;
    void stop(VoiceId voice) override;
    void stopAll() override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void update(float unscaledDeltaSeconds) override;
    const char* name() const override { return "null"; }

    // The last plays, oldest first (at most kHistoryLimit).
    const std::vector<Played>& history() const { return history_; }
    std::vector<Sounding> sounding() const;
    float volumeOf(VoiceId voice) const;
    int stopCount() const { return stops_; }
    void clearHistory() { history_.clear(); }

private:
    struct Voice {
        VoiceId id = 0;
        PlayRequest request;
        double elapsed = 0.0;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    // By rising id (ids only grow), in one array, so playing allocates nothing once it has grown.
    std::vector<Voice> voices_;
    std::vector<Played> history_;
    VoiceId next_ = 1;
    int stops_ = 0;
};

}  // namespace eng
