/*
 * Turns a patch of layers into mono float samples and hands them to audio clips. Rendering takes
 * the layers one at a time: each sample goes from oscillator through low-pass and high-pass to
 * envelope and gain, then is added into one shared buffer. Drive and peak scaling run once over
 * the finished mix. A clip is rendered at once or on demand, and sequences merely append layers to
 * a patch beforehand.
 */
#include "content/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace content::SoundSynth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

uint32_t nextNoise(uint32_t& s) {
    // xorshift32: our own generator, so a seed renders the same samples everywhere.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Exponential glide from a to b (linear when either end is not positive).
float glide(float a, float b, float t) {
    // Equal steps in t give equal pitch ratios: 400 to 100 Hz passes 200 at the halfway point,
    // where a straight line would give 250.
    if (a > 0.f && b > 0.f) return a * std::pow(b / a, t);
    return a + (b - a) * t;
}

float onePoleCoefficient(float cutoff, int rate) {
    return 1.f - std::exp(static_cast<float>(-kTwoPi) * cutoff / static_cast<float>(rate));
}

}  // namespace

float midiToHz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

float oscillator(Wave wave, double phase, float duty, uint32_t& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Square: return p < duty ? 1.f : -1.f;
    case Wave::Saw: return static_cast<float>(2.0 * p - 1.0);
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    // The top 24 bits fit a float exactly and map to [-1, 1).
    case Wave::Noise: return static_cast<float>(nextNoise(noise) >> 8) / 8388608.f - 1.f;
    }
    return 0.f;
}

float envelope(const Envelope& env, float t, float duration) {
    if (t < 0.f || t >= duration) return 0.f;
    float level;
    // The strict comparisons skip a stage of zero length, so a zero attack or decay never divides
    // by zero.
    if (t < env.attack) level = t / env.attack;
    else if (t < env.attack + env.decay) level = 1.f + (env.sustain - 1.f) * (t - env.attack) / env.decay;
    else level = env.sustain;
    const float releaseStart = duration - env.release;
    if (env.release > 0.f && t > releaseStart) {
        // Fade from wherever the envelope stands when the release begins.
        const float at = envelope(Envelope{env.attack, env.decay, env.sustain, 0.f}, releaseStart, duration);
        level = std::min(level, at * (duration - t) / env.release);
    }
    return std::clamp(level, 0.f, 1.f);
}

size_t frameCount(const SynthPatch& patch, int rate) {
    return static_cast<size_t>(std::max(0.f, patch.length) * static_cast<float>(rate));
}

std::vector<float> render(const SynthPatch& patch, int rate) {
    const size_t total = frameCount(patch, rate);
    std::vector<float> out(total, 0.f);
    if (total == 0) return out;
    // Xorshift never leaves zero, so a zero seed becomes 1. The state runs on through all layers,
    // so adding or reordering noise layers changes the noise of later ones.
    uint32_t noise = patch.seed ? patch.seed : 1u;

    for (const SynthLayer& layer : patch.layers) {
        const auto first = static_cast<long>(layer.start * static_cast<float>(rate));
        const auto count = static_cast<long>(layer.duration * static_cast<float>(rate));
        float f0 = layer.freqStart, f1 = layer.freqEnd;
        if (patch.loop && f0 == f1 && layer.vibratoDepth == 0.f && layer.duration >= patch.length) {
            // Whole cycles per loop, so the steady tone meets itself at the seam.
            f0 = f1 = std::max(1.f, std::round(f0 * patch.length)) / patch.length;
        }
        double phase = 0.0;
        float lp1 = 0.f, lp2 = 0.f, hp = 0.f;
        const float hpA = layer.highpass > 0.f ? onePoleCoefficient(layer.highpass, rate) : 0.f;
        const bool lpSweeps = layer.lowpassEnd > 0.f && layer.lowpassEnd != layer.lowpassStart;
        const float lpA = layer.lowpassStart > 0.f ? onePoleCoefficient(layer.lowpassStart, rate) : 0.f;
        for (long i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
            float freq = glide(f0, f1, u);
            if (layer.vibratoDepth != 0.f)
                freq *= std::pow(2.f, layer.vibratoDepth / 12.f *
                                          static_cast<float>(std::sin(kTwoPi * layer.vibratoRate * t)));
            float s = oscillator(layer.wave, phase, layer.duty, noise);
            // Phase is accumulated rather than computed from time, so glides and vibrato bend the
            // pitch without jumps in the wave.
            phase += static_cast<double>(freq) / rate;
            if (layer.lowpassStart > 0.f) {
                const float a = lpSweeps ? onePoleCoefficient(glide(layer.lowpassStart, layer.lowpassEnd, u), rate) : lpA;
                // Two one-pole stages in series cut highs more steeply than one.
                lp1 += a * (s - lp1);
                lp2 += a * (lp1 - lp2);
                s = lp2;
            }
            if (hpA > 0.f) {
                // The filter follows the low part of the signal; subtracting it leaves the highs.
                hp += hpA * (s - hp);
                s -= hp;
            }
            s *= layer.gain * envelope(layer.envelope, t, layer.duration);
            long at = first + i;
            if (patch.loop) at %= static_cast<long>(total);
            if (at >= 0 && at < static_cast<long>(total)) out[static_cast<size_t>(at)] += s;
        }
    }

    if (patch.drive > 0.f) {
        const float k = 1.f + patch.drive * 4.f;
        for (float& s : out) s = std::tanh(s * k);
    }
    float peak = 0.f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // A silent mix is left alone instead of being divided by zero.
    if (peak > 1e-9f) {
        const float scale = patch.peak / peak;
        for (float& s : out) s *= scale;
    }
    return out;
}

std::shared_ptr<eng::AudioClip> makeClip(const SynthPatch& patch) {
    return eng::AudioClip::FromFloat(patch.name, render(patch, eng::AudioClip::kDefaultFrequency), 1,
                                     eng::AudioClip::kDefaultFrequency);
}

std::shared_ptr<eng::AudioClip> makeDeferredClip(SynthPatch patch) {
    constexpr int rate = eng::AudioClip::kDefaultFrequency;
    // Frame count and name are read before the patch is moved into the callback, which then owns
    // it. The count matches the later render because both use the same function and rate.
    const size_t frames = frameCount(patch, rate);
    std::string name = patch.name;
    return eng::AudioClip::Deferred(std::move(name), frames, [patch = std::move(patch)] { return render(patch, rate); }, 1,
                                    rate);
}

void addSequence(SynthPatch& patch, const SynthLayer& voice, const std::vector<SynthNote>& notes, float bpm) {
    const float beat = 60.f / bpm;
    for (const SynthNote& n : notes) {
        SynthLayer l = voice;
        l.start = n.beat * beat;
        // The release is added after the note's length, so a note can overlap the next one.
        l.duration = n.beats * beat + voice.envelope.release;
        // The voice's own glide (a falling kick drum) is kept as a ratio.
        const float ratio = voice.freqStart > 0.f ? voice.freqEnd / voice.freqStart : 1.f;
        l.freqStart = midiToHz(static_cast<float>(n.midi));
        // A voice falling from 150 to 50 Hz keeps its ratio of one third at every note.
        l.freqEnd = l.freqStart * ratio;
        l.gain = voice.gain * n.velocity;
        patch.layers.push_back(l);
    }
}

}  // namespace content::SoundSynth
