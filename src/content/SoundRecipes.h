#pragma once
#include "content/SoundSynth.h"

// The game's sounds as synthesiser patches.
namespace content::SoundRecipes {

enum class HitWeight { Light, Medium, Heavy };

// A blow: a noise crack over a falling thump; heavier blows are lower, longer and louder.
SynthPatch hit(HitWeight weight);
// A long low rumble with a bright crack at the start.
SynthPatch explosion();
// A looping electric buzz for beams (one second, seamless).
SynthPatch beamLoop();
// A short interface tick; pitch scales its tone (selection, slider and button clicks).
SynthPatch click(float pitch = 1.f);
// A gunshot: a sharp noise pop over a short falling thump.
SynthPatch shot();
// A laser shot: a bright zap falling fast in pitch, with a little hiss.
SynthPatch laserShot();
// A sniper laser's shot: a hard crack over a bright zap that rings down, with a long hiss.
SynthPatch sniperShot();
// A burning fuse: a crackling hiss with a faint whistle, about a second and a half.
SynthPatch fuse();
// A jet lighting up: a pop, then a roar that rises in pitch.
SynthPatch turboStart();
// A rocket motor lighting: an ignition crack, then a hiss rising in pitch.
SynthPatch rocketStart();
// A beacon fired from a remote: a soft pop and two short beeps.
SynthPatch beaconShot();
// A struck piece of metal ringing out; variant 1 is a little lower.
SynthPatch clang(int variant = 0);
// A cannon shot: a deep boom under a sharp crack, with a rumbling tail.
SynthPatch tankShot();
// A fighter swelling up: a deep tone sliding up with a shimmer over it.
SynthPatch grow();
// Air rushing past: filtered noise that swells and fades.
SynthPatch whoosh();
// A short jump through space: a quick rising chirp over a bright fizz.
SynthPatch blink();
// A bite: two quick clacks of teeth over a low snap of the jaw.
SynthPatch biteSnap();
// A jet of water: a hissing spray over a low gush, swelling in and fading out.
SynthPatch waterSpray();
// A bright rising fanfare for a reward; variant 1 climbs a different chord.
SynthPatch fanfare(int variant = 0);
// A short seamless music loop: kick, hats, bass and an arpeggio over four chords.
// Variant 0 is the match music, 1 the menu music.
SynthPatch musicLoop(int variant = 0);

}  // namespace content::SoundRecipes
