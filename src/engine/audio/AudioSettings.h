#pragma once

namespace eng::AudioSettings {

// The mixer's output and how many sounds may play at once.
inline constexpr int kMixerFrequency = 44100;
inline constexpr int kMixerOutputChannels = 2;
inline constexpr int kMixerChunkSize = 1024;
inline constexpr int kMixerVoices = 32;
// A one-shot quieter than this (half the mixer's smallest volume step) is not started: it could
// not be heard and would only hold a channel.
inline constexpr float kInaudibleVolume = 1.f / 256.f;
// Pitches closer than this share one converted copy of a clip.
inline constexpr float kPitchStep = 0.01f;

}  // namespace eng::AudioSettings
