/*
 * Makes sound clips from float, 16-bit or deferred samples. FromFloat is the common gate: the
 * other two makers go through it, so every clip has one or two channels and a positive rate.
 * Samples are brought into range there or, for a deferred clip, on the first read.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> interleaved, int channels,
                                                int frequency) {
    if (channels != 1 && channels != 2) {
        Log::Error("audio clip '", name, "': ", channels, " channels (1 or 2 expected); clip left empty");
        // The constructor divides by the channel count, so a refused count is replaced by 1; a 0
        // passed on would divide by zero.
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, 1, kDefaultFrequency));
    }
    if (frequency <= 0) {
        Log::Error("audio clip '", name, "': sample rate ", frequency, "; clip left empty");
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, channels, kDefaultFrequency));
    }
    // Each frame needs one sample per channel: 7 samples in stereo leave 7 % 2 = 1 over, so the
    // buffer is refused.
    if (interleaved.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("audio clip '", name, "': ", interleaved.size(), " samples do not fill ", channels,
                   " channels; clip left empty");
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, channels, frequency));
    }
    // Finiteness is tested first because a NaN would come through clamp unchanged.
    for (float& s : interleaved) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, size_t frames, std::function<std::vector<float>()> make,
                                                int channels, int frequency) {
    if (!make || frames == 0) return FromFloat(std::move(name), {}, channels, frequency);
    auto clip = FromFloat(std::move(name), {}, channels, frequency);
    // FromFloat replaces a refused value by a default, so a difference reveals bad input: 3
    // channels come back as 1. Such a clip stays empty and never gets its maker.
    if (clip->channels_ != channels || clip->frequency_ != frequency) return clip;  // bad input, logged
    clip->frames_ = frames;
    clip->make_ = std::move(make);
    return clip;
}

const std::vector<float>& AudioClip::samples() const {
    if (!make_) return samples_;
    // One thread makes the samples while others reading the clip wait. If the maker throws, the
    // flag stays unset and the next read tries again.
    std::call_once(once_, [this] {
        std::vector<float> s = make_();
        // Frames count per channel, so 100 stereo frames call for 200 samples.
        const size_t want = frames_ * static_cast<size_t>(channels_);
        if (s.size() != want) {
            Log::Error("audio clip '", name_, "': made ", s.size(), " samples of the ", want, " promised; fitted");
            s.resize(want, 0.f);
        }
        for (float& v : s) v = std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f;
        samples_ = std::move(s);
        // Set after the samples are stored, so samplesReady does not turn true too early.
        made_ = true;
    });
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, const std::vector<int16_t>& interleaved, int channels,
                                                int frequency) {
    std::vector<float> f(interleaved.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just below 1, so the clamp in
    // FromFloat changes nothing.
    std::transform(interleaved.begin(), interleaved.end(), f.begin(),
                   [](int16_t s) { return static_cast<float>(s) / 32768.f; });
    return FromFloat(std::move(name), std::move(f), channels, frequency);
}

}  // namespace eng
