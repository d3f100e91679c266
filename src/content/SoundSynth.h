#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
}

namespace content {

// A small synthesiser: layers of oscillators or noise, each with a pitch glide, an ADSR
// envelope and optional low- and high-pass filters, mixed, softly clipped and scaled to a peak.
// The game's sounds are patches of these layers (SoundRecipes), so no sound file is needed.
enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Envelope {
    float attack = 0.005f;  // s to full level
    float decay = 0.1f;     // s from full to the sustain level
    float sustain = 0.f;    // level held until the release
    float release = 0.05f;  // s to silence at the end of the layer
};

struct SynthLayer {
    Wave wave = Wave::Sine;
    float start = 0.f;     // s from the start of the sound
    float duration = 0.2f; // s, release included
    float freqStart = 440.f, freqEnd = 440.f;  // Hz, glided exponentially over the duration
    float gain = 1.f;
    float duty = 0.5f;     // square waves: share of the period spent high
    float vibratoRate = 0.f, vibratoDepth = 0.f;  // Hz, semitones
    float lowpassStart = 0.f, lowpassEnd = 0.f;   // cutoff in Hz over the duration; 0 = off
    float highpass = 0.f;                         // cutoff in Hz; 0 = off
    Envelope envelope;
};

struct SynthPatch {
    std::string name;
    float length = 0.5f;   // s; for a loop, the loop length
    std::vector<SynthLayer> layers;
    float peak = 0.9f;     // the loudest sample after mixing
    float drive = 0.f;     // soft clipping before the peak scaling; 0 = clean
    uint32_t seed = 1;     // noise seed: the same patch always renders the same samples
    // A loop folds what rings past its end back onto its start, and tunes steady tones to whole
    // cycles of the loop, so it repeats without a click.
    bool loop = false;
};

// A note of a sequence, in beats.
struct SynthNote {
    float beat = 0.f;
    float beats = 1.f;
    int midi = 60;
    float velocity = 1.f;
};

namespace SoundSynth {

// Mono samples at the given rate.
std::vector<float> render(const SynthPatch& patch, int rate = 44100);
// Frames render makes of the patch at the rate.
size_t frameCount(const SynthPatch& patch, int rate = 44100);
std::shared_ptr<eng::AudioClip> makeClip(const SynthPatch& patch);
// The same clip with its samples rendered the first time they are read.
std::shared_ptr<eng::AudioClip> makeDeferredClip(SynthPatch patch);

// Building blocks, exposed for tests and recipes.
// One sample of a wave at phase in [0, 1); noise draws from `noise`.
float oscillator(Wave wave, double phase, float duty, uint32_t& noise);
// The envelope level t seconds into a layer of the given duration.
float envelope(const Envelope& env, float t, float duration);
float midiToHz(float midi);
// Layers for a sequence of notes played by one voice (a copy of `voice` per note).
void addSequence(SynthPatch& patch, const SynthLayer& voice, const std::vector<SynthNote>& notes, float bpm);

}  // namespace SoundSynth

}  // namespace content
