/*
 * Renders sound patches to sample buffers and measures them instead of comparing them with stored
 * audio. Peak, sign changes and the largest step between neighbouring samples stand for loudness,
 * brightness and clicks. The first tests build small patches by hand to test one property of the
 * synthesizer each; the last ones run the game's own recipes through it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/SoundRecipes.h"
#include "content/SoundSynth.h"
#include "engine/audio/AudioClip.h"

using namespace content;

namespace {

constexpr int kRate = 44100;

float peakOf(const std::vector<float>& s) {
    float p = 0.f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Sign changes per second: a rough brightness measure.
float crossingRate(const std::vector<float>& s) {
    int n = 0;
    // Adds 1 for each pair of neighbours with different signs; zero counts as positive. A plain
    // tone crosses twice per cycle, so 441 Hz gives about 882 a second.
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.f) != (s[i] < 0.f);
    return static_cast<float>(n) * kRate / static_cast<float>(s.size());
}

float largestStep(const std::vector<float>& s) {
    float m = 0.f;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

SynthPatch tonePatch(bool loop) {
    SynthPatch p;
    p.length = 0.5f;
    p.loop = loop;
    SynthLayer l;
    l.duration = 0.5f;
    l.freqStart = l.freqEnd = 441.3f;  // 220.65 cycles in the loop unless tuned
    // Full level from the first sample to the last, so no fade can hide a jump at the seam.
    l.envelope = {0.f, 0.f, 1.f, 0.f};
    p.layers.push_back(l);
    return p;
}

TEST(SoundSynth, EnvelopeShape) {
    // Traced: 0.05 is halfway up the attack, 0.2 halfway down from 1 to the held 0.5, and 0.9
    // halfway through the release that ends at 1.
    const Envelope env{0.1f, 0.2f, 0.5f, 0.2f};
    struct Case { float t; float level; };
    for (Case c : {Case{-0.1f, 0.f}, {0.f, 0.f}, {0.05f, 0.5f}, {0.1f, 1.f}, {0.2f, 0.75f}, {0.5f, 0.5f},
                   {0.9f, 0.25f}, {1.f, 0.f}, {1.5f, 0.f}}) {
        EXPECT_NEAR(SoundSynth::envelope(env, c.t, 1.f), c.level, 1e-4f) << c.t;
    }
    // A layer too short for its release fades from where it stands, never jumping up.
    EXPECT_LE(SoundSynth::envelope({0.01f, 0.5f, 0.f, 0.3f}, 0.15f, 0.2f), 1.f);
}

TEST(SoundSynth, RendersDeterministicallyToThePeak) {
    SynthPatch p = SoundRecipes::explosion();
    auto a = SoundSynth::render(p, kRate);
    auto b = SoundSynth::render(p, kRate);
    ASSERT_EQ(a.size(), static_cast<size_t>(p.length * kRate));
    EXPECT_EQ(a, b);
    EXPECT_NEAR(peakOf(a), p.peak, 1e-4f);
    // Only the seed changes, so a different result shows that it drives the noise.
    p.seed = 99;
    EXPECT_NE(SoundSynth::render(p, kRate), a);
}

TEST(SoundSynth, LowpassDarkensNoise) {
    SynthPatch p;
    p.length = 0.3f;
    SynthLayer noise;
    noise.wave = Wave::Noise;
    noise.duration = 0.3f;
    noise.envelope = {0.f, 0.f, 1.f, 0.f};
    p.layers.push_back(noise);
    // Unfiltered noise changes sign at about every second sample, near 22000 times a second, far
    // above the limit below.
    const float raw = crossingRate(SoundSynth::render(p, kRate));
    p.layers[0].lowpassStart = 500.f;
    const float dark = crossingRate(SoundSynth::render(p, kRate));
    EXPECT_GT(raw, 10000.f);
    EXPECT_LT(dark, 1500.f);
}

TEST(SoundSynth, LoopsMeetThemselvesWithoutAClick) {
    auto open = SoundSynth::render(tonePatch(false), kRate);
    auto loop = SoundSynth::render(tonePatch(true), kRate);
    const float openSeam = std::fabs(open.front() - open.back());
    const float loopSeam = std::fabs(loop.front() - loop.back());
    EXPECT_GT(openSeam, 2.f * largestStep(open));  // untuned: a jump at the seam
    // In a tuned loop the seam is just one more step of the wave, so it may be no larger than the
    // steps inside; the 1% allows for rounding.
    EXPECT_LE(loopSeam, 1.01f * largestStep(loop));

    // What rings past the end of a loop comes back at its start.
    SynthPatch p;
    p.length = 0.2f;
    p.loop = true;
    SynthLayer late;
    // Sounds from 0.15 to 0.25 s in a loop of 0.2 s, so the last 0.05 s wrap round to the start.
    late.start = 0.15f;
    late.duration = 0.1f;
    late.envelope = {0.f, 0.f, 1.f, 0.f};
    p.layers.push_back(late);
    auto folded = SoundSynth::render(p, kRate);
    EXPECT_GT(peakOf(std::vector<float>(folded.begin(), folded.begin() + kRate / 50)), 0.1f);
    // Between the end of the wrapped part at 0.05 s and 0.1 s nothing sounds. The ten extra
    // samples keep rounding at the edge out of the check.
    EXPECT_EQ(peakOf(std::vector<float>(folded.begin() + kRate / 20 + 10, folded.begin() + kRate / 10)), 0.f);
}

TEST(SoundRecipes, HeavierHitsAreLongerLouderAndDarker) {
    using W = SoundRecipes::HitWeight;
    auto light = SoundSynth::render(SoundRecipes::hit(W::Light), kRate);
    auto medium = SoundSynth::render(SoundRecipes::hit(W::Medium), kRate);
    auto heavy = SoundSynth::render(SoundRecipes::hit(W::Heavy), kRate);
    EXPECT_LT(light.size(), medium.size());
    EXPECT_LT(medium.size(), heavy.size());
    EXPECT_LT(peakOf(light), peakOf(medium));
    EXPECT_LT(peakOf(medium), peakOf(heavy));
    EXPECT_GT(crossingRate(light), crossingRate(medium));
    EXPECT_GT(crossingRate(medium), crossingRate(heavy));
}

TEST(SoundRecipes, EverySoundMakesAPlayableClip) {
    const SynthPatch patches[] = {SoundRecipes::hit(SoundRecipes::HitWeight::Light), SoundRecipes::explosion(),
                                  SoundRecipes::beamLoop(), SoundRecipes::click(), SoundRecipes::click(1.5f),
                                  SoundRecipes::whoosh(), SoundRecipes::musicLoop(0), SoundRecipes::musicLoop(1)};
    for (const SynthPatch& p : patches) {
        auto clip = SoundSynth::makeClip(p);
        ASSERT_FALSE(clip->empty()) << p.name;
        EXPECT_EQ(clip->name(), p.name);
        EXPECT_NEAR(clip->length(), p.length, 1e-3f) << p.name;
        EXPECT_GT(peakOf(clip->samples()), 0.1f) << p.name;
        for (float s : clip->samples()) ASSERT_TRUE(std::isfinite(s)) << p.name;
    }
    // Four bars of four beats.
    EXPECT_NEAR(SoundRecipes::musicLoop(0).length, 16.f * 60.f / 132.f, 1e-4f);
    EXPECT_TRUE(SoundRecipes::musicLoop(0).loop);
    EXPECT_TRUE(SoundRecipes::beamLoop().loop);
}

}  // namespace
