#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// A sound as PCM made in code: interleaved float samples in [-1, 1], mono or stereo.
// Immutable once made; sources share it through std::shared_ptr. A deferred clip knows its
// length at once and makes its samples the first time they are read (a back end that plays
// nothing never reads them).
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // Bad input (not 1 or 2 channels, a rate of 0, a stereo buffer of odd length) gives an empty
    // clip and a log line; samples outside [-1, 1] are clamped and non-finite ones silenced.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, std::vector<float> interleaved, int channels = 1,
                                                int frequency = kDefaultFrequency);
    static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<int16_t>& interleaved,
                                                int channels = 1, int frequency = kDefaultFrequency);
    // `make` gives `frames` frames of interleaved samples when first asked (a buffer of another
    // length is cut or padded with silence, with a log line).
    static std::shared_ptr<AudioClip> Deferred(std::string name, size_t frames, std::function<std::vector<float>()> make,
                                               int channels = 1, int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Samples per channel.
    size_t frames() const { return frames_; }
    // Length in seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency_) : 0.f; }
    // Makes a deferred clip's samples on the first call (safe from any thread).
    const std::vector<float>& samples() const;
    bool empty() const { return frames_ == 0; }
    // False while a deferred clip's samples are still to be made.
    bool samplesReady() const { return !make_ || made_; }

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
        : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency),
          frames_(samples_.size() / static_cast<size_t>(channels)) {}

    std::string name_;
    mutable std::vector<float> samples_;
    int channels_ = 1;
    int frequency_ = kDefaultFrequency;
    size_t frames_ = 0;
    std::function<std::vector<float>()> make_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_{false};
};

}  // namespace eng
