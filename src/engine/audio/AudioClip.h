#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A sound as PCM made in code: interleaved float samples in [-1, 1], mono or stereo.
// Immutable once made; sources share it through std::shared_ptr.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // Bad input (not 1 or 2 channels, a rate of 0, a stereo buffer of odd length) gives an empty
    // clip and a log line; samples outside [-1, 1] are clamped and non-finite ones silenced.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, std::vector<float> interleaved, int channels = 1,
                                                int frequency = kDefaultFrequency);
    static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<int16_t>& interleaved,
                                                int channels = 1, int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Samples per channel.
    size_t frames() const { return channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0; }
    // Length in seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency_) : 0.f; }
    const std::vector<float>& samples() const { return samples_; }
    bool empty() const { return samples_.empty(); }

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
        : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency) {}

    std::string name_;
    std::vector<float> samples_;
    int channels_ = 1;
    int frequency_ = kDefaultFrequency;
};

}  // namespace eng
