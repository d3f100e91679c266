/*
 * Connects each sound address with the recipe that describes it. A local helper wraps the recipe
 * in a loader and hands that to the asset registry; when the loader runs, the recipe builds a
 * patch and SoundSynth turns it into a deferred clip. Recipes that take a weight, pitch or variant
 * serve several addresses.
 */
#include "content/SoundLibrary.h"

#include <functional>

#include "content/SoundAddresses.h"
#include "content/SoundRecipes.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"

namespace content {

void registerSounds(eng::AssetRegistry& assets) {
    using R = SoundRecipes::HitWeight;
    // Every recipe goes through this helper, so the way a clip is made is decided in one place.
    auto add = [&assets](const char* address, std::function<SynthPatch()> recipe) {
        // The recipe is moved into the loader because the parameter ends with this call, while the
        // loader is kept for later.
        assets.registerAsset<eng::AudioClip>(address, [recipe = std::move(recipe)] {
            return SoundSynth::makeDeferredClip(recipe());
        });
    };
    add(SoundAddresses::kHitLight, [] { return SoundRecipes::hit(R::Light); });
    add(SoundAddresses::kHitMedium, [] { return SoundRecipes::hit(R::Medium); });
    add(SoundAddresses::kHitHeavy, [] { return SoundRecipes::hit(R::Heavy); });
    add(SoundAddresses::kExplosion, [] { return SoundRecipes::explosion(); });
    add(SoundAddresses::kBeamLoop, [] { return SoundRecipes::beamLoop(); });
    add(SoundAddresses::kWhoosh, [] { return SoundRecipes::whoosh(); });
    add(SoundAddresses::kShot, [] { return SoundRecipes::shot(); });
    add(SoundAddresses::kLaserShot, [] { return SoundRecipes::laserShot(); });
    add(SoundAddresses::kSniperShot, [] { return SoundRecipes::sniperShot(); });
    add(SoundAddresses::kFuse, [] { return SoundRecipes::fuse(); });
    add(SoundAddresses::kTurboStart, [] { return SoundRecipes::turboStart(); });
    add(SoundAddresses::kRocketStart, [] { return SoundRecipes::rocketStart(); });
    add(SoundAddresses::kBeaconShot, [] { return SoundRecipes::beaconShot(); });
    add(SoundAddresses::kWaterSpray, [] { return SoundRecipes::waterSpray(); });
    add(SoundAddresses::kBiteSnap, [] { return SoundRecipes::biteSnap(); });
    add(SoundAddresses::kTankShot, [] { return SoundRecipes::tankShot(); });
    add(SoundAddresses::kGrow, [] { return SoundRecipes::grow(); });
    add(SoundAddresses::kBlink, [] { return SoundRecipes::blink(); });
    // One click recipe at three pitches: the tick starts at 1800 Hz here, at 2430 Hz for 1.35 and
    // at 1350 Hz for 0.75.
    add(SoundAddresses::kButtonClick, [] { return SoundRecipes::click(1.f); });
    add(SoundAddresses::kSelectClick, [] { return SoundRecipes::click(1.35f); });
    add(SoundAddresses::kSliderClick, [] { return SoundRecipes::click(0.75f); });
    add(SoundAddresses::kRewardFanfareA, [] { return SoundRecipes::fanfare(0); });
    add(SoundAddresses::kRewardFanfareB, [] { return SoundRecipes::fanfare(1); });
    // Variant 0 is the match song and 1 the menu song; swapping the numbers would swap the music.
    add(SoundAddresses::kMatchMusic, [] { return SoundRecipes::musicLoop(0); });
    add(SoundAddresses::kMenuMusic, [] { return SoundRecipes::musicLoop(1); });
}

}  // namespace content
