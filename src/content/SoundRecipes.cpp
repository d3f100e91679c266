/*
 * Describes every sound as data: each function fills a SynthPatch with a name, a length, a seed
 * and a stack of layers, and renders nothing itself. Most effects combine filtered noise for the
 * attack or the air with pitched waves that glide up or down for the body. The layer helper sets
 * the fields that all layers need, and a recipe then adds filters, a start time or a duty before
 * pushing the layer. The music goes another way: it collects notes by beat and lets
 * SoundSynth::addSequence add them to the patch. The functions share no state, so each call gives
 * the same patch for the same argument.
 */
#include "content/SoundRecipes.h"

namespace content::SoundRecipes {

namespace {

// Fills in the common fields only. Start time, duty, filters and vibrato keep SynthLayer's
// defaults, so a caller must set them on the result before pushing it. The two frequencies are the
// ends of a glide; equal values hold the pitch, and the effects pass 0 for noise.
SynthLayer layer(Wave wave, float duration, float f0, float f1, float gain, Envelope env) {
    SynthLayer l;
    l.wave = wave;
    l.duration = duration;
    l.freqStart = f0;
    l.freqEnd = f1;
    l.gain = gain;
    l.envelope = env;
    return l;
}

}  // namespace

// All three weights share one construction, a noise crack over a falling sine thump. Heavier hits
// are longer, lower and duller: the thump glides from 420 to 180 Hz for light and from 140 to 45
// Hz for heavy.
SynthPatch hit(HitWeight weight) {
    struct Shape { const char* name; float length, thumpFrom, thumpTo, crackCutoff, peak; uint32_t seed; };
    static constexpr Shape kShapes[] = {
        {"hit_light", 0.12f, 420.f, 180.f, 5200.f, 0.55f, 11},
        {"hit_medium", 0.22f, 240.f, 90.f, 3200.f, 0.75f, 12},
        {"hit_heavy", 0.38f, 140.f, 45.f, 1800.f, 0.95f, 13},
    };
    // The weight is used directly as the row index, so the rows must follow the values of
    // HitWeight.
    const Shape& s = kShapes[static_cast<int>(weight)];
    SynthPatch p;
    p.name = s.name;
    p.length = s.length;
    p.peak = s.peak;
    p.seed = s.seed;
    p.drive = weight == HitWeight::Heavy ? 0.4f : 0.15f;
    // Crack times scale with the length of the hit. The heavy one lasts 0.38 * 0.45 = 0.171 s, and
    // its low-pass falls from 1800 to 720 Hz.
    SynthLayer crack = layer(Wave::Noise, s.length * 0.45f, 0.f, 0.f, 0.7f, {0.001f, s.length * 0.3f, 0.f, 0.01f});
    crack.lowpassStart = s.crackCutoff;
    crack.lowpassEnd = s.crackCutoff * 0.4f;
    crack.highpass = 150.f;
    p.layers.push_back(crack);
    p.layers.push_back(layer(Wave::Sine, s.length, s.thumpFrom, s.thumpTo, 1.f, {0.002f, s.length * 0.6f, 0.f, 0.03f}));
    return p;
}

// Three layers of different lengths: a 0.12 s crack marks the start, a 0.9 s sine sinks from 90 to
// 28 Hz, and the noise rumble fills the whole 1.6 s.
SynthPatch explosion() {
    SynthPatch p;
    p.name = "explosion";
    p.length = 1.6f;
    p.peak = 0.95f;
    p.seed = 21;
    p.drive = 0.6f;
    SynthLayer rumble = layer(Wave::Noise, 1.6f, 0.f, 0.f, 1.f, {0.01f, 0.5f, 0.35f, 0.9f});
    // The closing low-pass makes the rumble grow darker as it goes on.
    rumble.lowpassStart = 2400.f;
    rumble.lowpassEnd = 160.f;
    p.layers.push_back(rumble);
    SynthLayer crack = layer(Wave::Noise, 0.12f, 0.f, 0.f, 0.6f, {0.001f, 0.08f, 0.f, 0.02f});
    crack.highpass = 1200.f;
    p.layers.push_back(crack);
    p.layers.push_back(layer(Wave::Sine, 0.9f, 90.f, 28.f, 1.2f, {0.005f, 0.4f, 0.2f, 0.4f}));
    return p;
}

// Made to repeat without a seam. Each layer lasts exactly the patch's 1 s, and the pitches are
// whole numbers of hertz, so each wave completes whole cycles (55, 110 and 221) and meets its own
// start. A change to the length or a pitch has to keep that.
SynthPatch beamLoop() {
    SynthPatch p;
    p.name = "beam_loop";
    p.length = 1.f;
    p.peak = 0.6f;
    p.seed = 31;
    p.loop = true;
    // Shared by all four layers. A fade at either end would be heard as a pulse at each repeat.
    const Envelope steady{0.f, 0.f, 1.f, 0.f};
    SynthLayer body = layer(Wave::Saw, 1.f, 110.f, 110.f, 0.8f, steady);
    body.lowpassStart = 1800.f;
    p.layers.push_back(body);
    // 221 Hz lies 1 Hz above the saw's second harmonic at 220, which gives a slow beat of one
    // cycle per loop.
    SynthLayer edge = layer(Wave::Square, 1.f, 221.f, 221.f, 0.35f, steady);
    edge.duty = 0.3f;
    edge.lowpassStart = 2600.f;
    p.layers.push_back(edge);
    SynthLayer hum = layer(Wave::Sine, 1.f, 55.f, 55.f, 0.5f, steady);
    p.layers.push_back(hum);
    SynthLayer hiss = layer(Wave::Noise, 1.f, 0.f, 0.f, 0.08f, steady);
    hiss.highpass = 3000.f;
    p.layers.push_back(hiss);
    return p;
}

// The pitch factor scales only the square tick; the 0.01 s noise layer is the same for every
// click.
SynthPatch click(float pitch) {
    SynthPatch p;
    p.name = "click";
    p.length = 0.05f;
    p.peak = 0.5f;
    p.seed = 41;
    SynthLayer tick = layer(Wave::Square, 0.03f, 1800.f * pitch, 1500.f * pitch, 1.f, {0.0005f, 0.02f, 0.f, 0.005f});
    tick.lowpassStart = 6000.f;
    p.layers.push_back(tick);
    p.layers.push_back(layer(Wave::Noise, 0.01f, 0.f, 0.f, 0.3f, {0.0005f, 0.008f, 0.f, 0.001f}));
    return p;
}

// A value other than 1 gives the higher clang, though the seed still follows the number passed in.
SynthPatch clang(int variant) {
    // Inharmonic partials of a struck bar over a short noise tick; variant 1 is a little lower.
    const float base = variant == 1 ? 620.f : 760.f;
    SynthPatch p;
    p.name = variant == 1 ? "clang_low" : "clang";
    p.length = 0.6f;
    p.peak = 0.7f;
    p.seed = 51 + static_cast<uint32_t>(variant);
    SynthLayer tick = layer(Wave::Noise, 0.05f, 0.f, 0.f, 0.6f, {0.001f, 0.03f, 0.f, 0.01f});
    tick.highpass = 2000.f;
    p.layers.push_back(tick);
    // The ratios are not whole numbers, which makes the tone metallic instead of a clear note.
    // From a base of 760 Hz the partials start at 760, about 2098 and 4104 Hz.
    constexpr float kRatios[] = {1.f, 2.76f, 5.4f};
    constexpr float kGains[] = {1.f, 0.55f, 0.3f};
    // Higher partials are quieter and end sooner (0.6, 0.45 and 0.3 s), so the ring mellows as it
    // fades. Each one sinks by 1 percent on the way.
    for (int k = 0; k < 3; ++k)
        p.layers.push_back(layer(Wave::Sine, 0.6f - 0.15f * static_cast<float>(k), base * kRatios[k], base * kRatios[k] * 0.99f,
                                 kGains[k], {0.001f, 0.4f - 0.1f * static_cast<float>(k), 0.f, 0.05f}));
    return p;
}

// The noise pop is the bang, darkening from 6000 to 900 Hz, and the falling sine gives it weight.
// The high-pass at 300 Hz leaves the low range mostly to the sine.
SynthPatch shot() {
    SynthPatch p;
    p.name = "shot";
    p.length = 0.25f;
    p.peak = 0.8f;
    p.seed = 41;
    p.drive = 0.5f;
    SynthLayer pop = layer(Wave::Noise, 0.18f, 0.f, 0.f, 1.f, {0.001f, 0.06f, 0.1f, 0.1f});
    pop.lowpassStart = 6000.f;
    pop.lowpassEnd = 900.f;
    pop.highpass = 300.f;
    p.layers.push_back(pop);
    p.layers.push_back(layer(Wave::Sine, 0.2f, 180.f, 60.f, 0.9f, {0.001f, 0.12f, 0.f, 0.05f}));
    return p;
}

// Two waves fall together, the square from 1500 to 320 Hz and the sine from 900 to 200 Hz, while a
// very short hiss sharpens the start.
SynthPatch laserShot() {
    SynthPatch p;
    p.name = "laser_shot";
    p.length = 0.18f;
    p.peak = 0.7f;
    p.seed = 43;
    SynthLayer zap = layer(Wave::Square, 0.16f, 1500.f, 320.f, 0.8f, {0.001f, 0.1f, 0.f, 0.05f});
    zap.duty = 0.35f;
    zap.lowpassStart = 7000.f;
    zap.lowpassEnd = 2000.f;
    p.layers.push_back(zap);
    p.layers.push_back(layer(Wave::Sine, 0.12f, 900.f, 200.f, 0.6f, {0.001f, 0.08f, 0.f, 0.03f}));
    SynthLayer hiss = layer(Wave::Noise, 0.06f, 0.f, 0.f, 0.25f, {0.001f, 0.04f, 0.f, 0.01f});
    hiss.highpass = 3000.f;
    p.layers.push_back(hiss);
    return p;
}

// Reaches higher and lasts longer than laserShot: a 0.05 s crack, a saw falling from 2400 to 180
// Hz with a sine below it, and a hiss that outlasts both as a tail.
SynthPatch sniperShot() {
    SynthPatch p;
    p.name = "sniper_shot";
    p.length = 0.45f;
    p.peak = 0.8f;
    p.seed = 47;
    SynthLayer crack = layer(Wave::Noise, 0.05f, 0.f, 0.f, 0.9f, {0.f, 0.03f, 0.f, 0.02f});
    crack.highpass = 1500.f;
    p.layers.push_back(crack);
    SynthLayer zap = layer(Wave::Saw, 0.3f, 2400.f, 180.f, 0.7f, {0.001f, 0.12f, 0.2f, 0.15f});
    zap.lowpassStart = 9000.f;
    zap.lowpassEnd = 1200.f;
    p.layers.push_back(zap);
    p.layers.push_back(layer(Wave::Sine, 0.25f, 1200.f, 90.f, 0.5f, {0.001f, 0.1f, 0.1f, 0.1f}));
    SynthLayer hiss = layer(Wave::Noise, 0.4f, 0.f, 0.f, 0.2f, {0.005f, 0.1f, 0.3f, 0.2f});
    hiss.highpass = 4000.f;
    p.layers.push_back(hiss);
    return p;
}

// A steady band of hiss carries the sound, and the faint sine near 3 kHz adds a whistle at gain
// 0.06.
SynthPatch fuse() {
    SynthPatch p;
    p.name = "fuse";
    p.length = 1.5f;
    p.peak = 0.5f;
    p.seed = 81;
    SynthLayer hiss = layer(Wave::Noise, 1.5f, 0.f, 0.f, 1.f, {0.02f, 0.2f, 0.7f, 0.15f});
    hiss.highpass = 2500.f;
    hiss.lowpassStart = 9000.f;
    hiss.lowpassEnd = 6000.f;
    p.layers.push_back(hiss);
    // Crackles: short bright bursts along the burn.
    for (int i = 0; i < 7; ++i) {
        SynthLayer crackle = layer(Wave::Noise, 0.03f, 0.f, 0.f, 0.8f, {0.001f, 0.02f, 0.f, 0.005f});
        // The bursts start at 0.1, 0.29 and so on up to 1.24 s. The last ends at 1.27 s, inside
        // the 1.5 s patch; more or wider steps need that checked again.
        crackle.start = 0.1f + 0.19f * static_cast<float>(i);
        crackle.highpass = 1500.f;
        p.layers.push_back(crackle);
    }
    p.layers.push_back(layer(Wave::Sine, 1.5f, 3100.f, 3300.f, 0.06f, {0.1f, 0.2f, 0.8f, 0.2f}));
    return p;
}

// A short pop leads into a roar and a whine that both run the full 0.9 s.
SynthPatch turboStart() {
    SynthPatch p;
    p.name = "turbo_start";
    p.length = 0.9f;
    p.peak = 0.75f;
    p.seed = 91;
    p.drive = 0.3f;
    SynthLayer pop = layer(Wave::Noise, 0.08f, 0.f, 0.f, 0.9f, {0.001f, 0.05f, 0.f, 0.02f});
    pop.lowpassStart = 3000.f;
    p.layers.push_back(pop);
    SynthLayer roar = layer(Wave::Noise, 0.9f, 0.f, 0.f, 1.f, {0.06f, 0.3f, 0.6f, 0.3f});
    // Noise has no pitch to glide, so the rise comes from the low-pass opening from 600 to 4000
    // Hz, alongside the saw's climb from 180 to 520 Hz.
    roar.lowpassStart = 600.f;
    roar.lowpassEnd = 4000.f;
    roar.highpass = 120.f;
    p.layers.push_back(roar);
    SynthLayer whine = layer(Wave::Saw, 0.9f, 180.f, 520.f, 0.25f, {0.08f, 0.3f, 0.5f, 0.3f});
    whine.lowpassStart = 1500.f;
    p.layers.push_back(whine);
    return p;
}

SynthPatch rocketStart() {
    SynthPatch p;
    p.name = "rocket_start";
    p.length = 0.6f;
    p.peak = 0.7f;
    p.seed = 101;
    p.drive = 0.2f;
    // A sharp ignition crack, then the hiss of the motor rising in pitch.
    SynthLayer crack = layer(Wave::Noise, 0.05f, 0.f, 0.f, 0.9f, {0.001f, 0.03f, 0.f, 0.01f});
    crack.highpass = 800.f;
    p.layers.push_back(crack);
    SynthLayer hiss = layer(Wave::Noise, 0.6f, 0.f, 0.f, 0.8f, {0.02f, 0.15f, 0.6f, 0.25f});
    // The opening low-pass is what makes the hiss seem to rise; the saw below it does climb, from
    // 260 to 900 Hz.
    hiss.lowpassStart = 1200.f;
    hiss.lowpassEnd = 6000.f;
    hiss.highpass = 300.f;
    p.layers.push_back(hiss);
    SynthLayer whine = layer(Wave::Saw, 0.6f, 260.f, 900.f, 0.18f, {0.04f, 0.2f, 0.5f, 0.2f});
    whine.lowpassStart = 2500.f;
    p.layers.push_back(whine);
    return p;
}

SynthPatch beaconShot() {
    SynthPatch p;
    p.name = "beacon_shot";
    p.length = 0.35f;
    p.peak = 0.6f;
    p.seed = 111;
    // A soft pneumatic pop and two short beeps as the beacon arms.
    SynthLayer pop = layer(Wave::Noise, 0.08f, 0.f, 0.f, 0.8f, {0.001f, 0.05f, 0.f, 0.02f});
    pop.lowpassStart = 1800.f;
    pop.lowpassEnd = 600.f;
    p.layers.push_back(pop);
    p.layers.push_back(layer(Wave::Sine, 0.09f, 180.f, 90.f, 0.7f, {0.001f, 0.06f, 0.f, 0.02f}));
    for (int i = 0; i < 2; ++i) {
        SynthLayer beep = layer(Wave::Square, 0.05f, 1760.f, 1760.f, 0.22f, {0.002f, 0.01f, 0.8f, 0.01f});
        // The beeps start at 0.12 and 0.22 s, after the pop has ended at 0.08 s, and the second is
        // over at 0.27 s, before the patch ends.
        beep.start = 0.12f + 0.1f * static_cast<float>(i);
        beep.lowpassStart = 5000.f;
        p.layers.push_back(beep);
    }
    return p;
}

// Built like shot but longer and lower: the sine sinks from 110 to 38 Hz, and a dark rumble
// continues for 0.65 s after the crack has gone.
SynthPatch tankShot() {
    SynthPatch p;
    p.name = "tank_shot";
    p.length = 0.7f;
    p.peak = 0.9f;
    p.seed = 47;
    p.drive = 0.7f;
    SynthLayer crack = layer(Wave::Noise, 0.12f, 0.f, 0.f, 1.f, {0.001f, 0.04f, 0.1f, 0.07f});
    crack.lowpassStart = 8000.f;
    crack.lowpassEnd = 1200.f;
    crack.highpass = 400.f;
    p.layers.push_back(crack);
    p.layers.push_back(layer(Wave::Sine, 0.45f, 110.f, 38.f, 1.f, {0.001f, 0.2f, 0.3f, 0.25f}));
    SynthLayer rumble = layer(Wave::Noise, 0.65f, 0.f, 0.f, 0.5f, {0.01f, 0.2f, 0.3f, 0.4f});
    rumble.lowpassStart = 600.f;
    rumble.lowpassEnd = 120.f;
    p.layers.push_back(rumble);
    return p;
}

// The triangle climbs to three times its pitch, 110 to 330 Hz, while a quieter sine rises one
// octave above it.
SynthPatch grow() {
    SynthPatch p;
    p.name = "grow";
    p.length = 0.8f;
    p.peak = 0.7f;
    p.seed = 121;
    p.layers.push_back(layer(Wave::Triangle, 0.8f, 110.f, 330.f, 0.9f, {0.05f, 0.3f, 0.7f, 0.3f}));
    SynthLayer shimmer = layer(Wave::Sine, 0.7f, 880.f, 1760.f, 0.25f, {0.1f, 0.2f, 0.5f, 0.3f});
    // Starting at 0.1 s, the 0.7 s shimmer ends together with the patch at 0.8 s.
    shimmer.start = 0.1f;
    p.layers.push_back(shimmer);
    return p;
}

// A single noise layer does all the work: its low-pass opens from 500 to 3500 Hz, so the air
// brightens as it passes.
SynthPatch whoosh() {
    SynthPatch p;
    p.name = "whoosh";
    p.length = 0.45f;
    p.peak = 0.6f;
    p.seed = 51;
    SynthLayer air = layer(Wave::Noise, 0.45f, 0.f, 0.f, 1.f, {0.18f, 0.1f, 0.5f, 0.17f});
    air.lowpassStart = 500.f;
    air.lowpassEnd = 3500.f;
    air.highpass = 250.f;
    p.layers.push_back(air);
    return p;
}

// Two waves sweep upward together. The triangle starts an octave above the sine, at 840 against
// 420 Hz, and stops sooner, while high-passed noise adds the fizz.
SynthPatch blink() {
    SynthPatch p;
    p.name = "blink";
    p.length = 0.35f;
    p.peak = 0.6f;
    p.seed = 63;
    p.layers.push_back(layer(Wave::Sine, 0.25f, 420.f, 1900.f, 1.f, {0.004f, 0.12f, 0.2f, 0.1f}));
    p.layers.push_back(layer(Wave::Triangle, 0.2f, 840.f, 3200.f, 0.35f, {0.004f, 0.1f, 0.f, 0.06f}));
    SynthLayer fizz = layer(Wave::Noise, 0.3f, 0.f, 0.f, 0.4f, {0.01f, 0.12f, 0.2f, 0.15f});
    fizz.highpass = 3000.f;
    p.layers.push_back(fizz);
    return p;
}

SynthPatch biteSnap() {
    // Two quick clacks of teeth meeting over a low snap of the jaw.
    SynthPatch p;
    p.name = "bite_snap";
    p.length = 0.22f;
    p.peak = 0.8f;
    p.seed = 61;
    p.drive = 0.25f;
    // The second clack starts 5 ms after the first 0.04 s burst ends, so the two stay separate.
    // The exact comparison with 0 works because the value is copied straight from this list.
    for (float at : {0.f, 0.045f}) {
        SynthLayer clack = layer(Wave::Noise, 0.04f, 0.f, 0.f, at == 0.f ? 0.8f : 0.6f, {0.001f, 0.02f, 0.f, 0.01f});
        clack.start = at;
        clack.highpass = 1500.f;
        clack.lowpassStart = 7000.f;
        clack.lowpassEnd = 3500.f;
        p.layers.push_back(clack);
    }
    SynthLayer jaw = layer(Wave::Sine, 0.16f, 210.f, 70.f, 1.f, {0.002f, 0.08f, 0.f, 0.03f});
    p.layers.push_back(jaw);
    return p;
}

// Two noise bands make the water: a bright hiss above 1800 Hz, and below it a gush held between 80
// Hz and a low-pass that falls from 600 to 300 Hz.
SynthPatch waterSpray() {
    SynthPatch p;
    p.name = "water_spray";
    p.length = 0.9f;
    p.peak = 0.55f;
    p.seed = 57;
    SynthLayer hiss = layer(Wave::Noise, 0.9f, 0.f, 0.f, 1.f, {0.06f, 0.2f, 0.7f, 0.35f});
    hiss.highpass = 1800.f;
    hiss.lowpassStart = 9000.f;
    hiss.lowpassEnd = 5000.f;
    p.layers.push_back(hiss);
    SynthLayer gush = layer(Wave::Noise, 0.8f, 0.f, 0.f, 0.6f, {0.04f, 0.25f, 0.5f, 0.3f});
    gush.lowpassStart = 600.f;
    gush.lowpassEnd = 300.f;
    gush.highpass = 80.f;
    p.layers.push_back(gush);
    return p;
}

SynthPatch fanfare(int variant) {
    // Three rising notes and a held chord, on square and saw voices.
    struct Tune { const char* name; int notes[3]; int chord[3]; uint32_t seed; };
    // Notes are MIDI numbers. Each held chord is its three rising notes an octave up (72 + 12 =
    // 84), and the second tune is the first raised by two semitones.
    static constexpr Tune kTunes[] = {
        {"reward_fanfare_a", {72, 76, 79}, {84, 88, 91}, 71},  // C major
        {"reward_fanfare_b", {74, 78, 81}, {86, 90, 93}, 72},  // D major
    };
    // Any variant other than 1 plays the first tune, so the index stays inside the table.
    const Tune& tune = kTunes[variant == 1 ? 1 : 0];
    constexpr float kStep = 0.11f;
    constexpr float kHeld = 0.7f;
    SynthPatch p;
    p.name = tune.name;
    // Three steps and the held chord: 0.33 + 0.7 = 1.03 s.
    p.length = 3.f * kStep + kHeld;
    p.peak = 0.7f;
    p.seed = tune.seed;
    for (int i = 0; i < 3; ++i) {
        const float f = SoundSynth::midiToHz(static_cast<float>(tune.notes[i]));
        // Each note lasts 0.132 s against a step of 0.11 s, so it overlaps the next by 0.022 s and
        // the run sounds joined.
        SynthLayer note = layer(Wave::Square, kStep * 1.2f, f, f, 0.5f, {0.004f, 0.05f, 0.6f, 0.03f});
        note.start = kStep * static_cast<float>(i);
        note.duty = 0.35f;
        note.lowpassStart = 5000.f;
        p.layers.push_back(note);
    }
    for (int i = 0; i < 3; ++i) {
        const float f = SoundSynth::midiToHz(static_cast<float>(tune.chord[i]));
        SynthLayer held = layer(Wave::Saw, kHeld, f, f, 0.3f, {0.01f, 0.2f, 0.5f, 0.3f});
        // The chord enters where a fourth step would begin and lasts to the end of the patch.
        held.start = 3.f * kStep;
        held.vibratoRate = 6.f;
        held.vibratoDepth = 0.15f;
        held.lowpassStart = 4000.f;
        held.lowpassEnd = 1800.f;
        p.layers.push_back(held);
    }
    return p;
}

SynthPatch musicLoop(int variant) {
    // Four bars, one chord a bar (roots as MIDI notes, minor triads above them).
    struct Song { const char* name; float bpm; int roots[4]; uint32_t seed; };
    static constexpr Song kSongs[] = {
        {"music_match", 132.f, {45, 41, 36, 43}, 61},  // Am F C G
        {"music_menu", 104.f, {38, 46, 41, 45}, 62},   // Dm Bb F A
    };
    const Song& song = kSongs[variant == 1 ? 1 : 0];
    constexpr int kBeatsPerBar = 4;
    constexpr int kBars = 4;
    SynthPatch p;
    p.name = song.name;
    // Sixteen beats in seconds: about 7.27 s at 132 bpm and 9.23 s at 104. The loop point must
    // fall on the bar line, so the length is derived from the tempo.
    p.length = kBars * kBeatsPerBar * 60.f / song.bpm;
    p.peak = 0.7f;
    p.seed = song.seed;
    p.loop = true;

    // Notes are gathered by voice first, because each voice is added below with its own layer as
    // the template.
    std::vector<SynthNote> kicks, hats, bass, arp;
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = song.roots[bar];
        const bool major = bar >= 1;  // the first chord is the minor home chord
        const int third = major ? 4 : 3;
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            // Time counts in beats from the start of the loop, so bar 2, beat 1 is 9. The last
            // off-beat notes start at 15.5.
            const float at = static_cast<float>(bar * kBeatsPerBar + beat);
            kicks.push_back({at, 0.5f, 36, 1.f});
            // Half a beat later than the kick, so kick and hat alternate.
            hats.push_back({at + 0.5f, 0.25f, 90, 0.6f});
            // The bass plays an octave below the root and moves up a fifth on the last beat of the
            // bar: root 45 gives 33, 33, 33, 40. The weaker off-beat note below stays on the root.
            bass.push_back({at, 0.45f, root - 12 + (beat == 3 ? 7 : 0), 0.9f});
            bass.push_back({at + 0.5f, 0.45f, root - 12, 0.6f});
            // Root, third, fifth and octave, all an octave above the table's root. Bar 0 with root
            // 45 gives 57, 60, 64, 69; in later bars the third lies four semitones up instead of
            // three.
            const int chord[4] = {root + 12, root + 12 + third, root + 19, root + 24};
            // Two notes a beat walk through the chord: beat 0 takes entries 0 and 1, beat 1 takes
            // 2 and 3, and the modulo starts again on beat 2.
            for (int k = 0; k < 2; ++k)
                arp.push_back({at + 0.5f * static_cast<float>(k), 0.4f, chord[(beat * 2 + k) % 4], 0.5f});
        }
    }
    // The voices are templates with a duration of 0, since the lengths come with the notes.
    // Filters and duty must be set before addSequence is called with the layer.
    SynthLayer kick = layer(Wave::Sine, 0.f, 150.f, 40.f, 1.f, {0.002f, 0.25f, 0.f, 0.05f});
    SoundSynth::addSequence(p, kick, kicks, song.bpm);
    SynthLayer hat = layer(Wave::Noise, 0.f, 1.f, 1.f, 0.25f, {0.001f, 0.05f, 0.f, 0.02f});
    hat.highpass = 6000.f;
    SoundSynth::addSequence(p, hat, hats, song.bpm);
    SynthLayer bassVoice = layer(Wave::Saw, 0.f, 1.f, 1.f, 0.45f, {0.005f, 0.15f, 0.5f, 0.05f});
    bassVoice.lowpassStart = 700.f;
    SoundSynth::addSequence(p, bassVoice, bass, song.bpm);
    SynthLayer lead = layer(Wave::Square, 0.f, 1.f, 1.f, 0.18f, {0.005f, 0.1f, 0.4f, 0.08f});
    lead.duty = 0.25f;
    lead.lowpassStart = 3000.f;
    SoundSynth::addSequence(p, lead, arp, song.bpm);
    return p;
}

}  // namespace content::SoundRecipes
