/*
 * Registers the sounds with a new asset module and asks for each listed address as an audio clip.
 * The checks sit in the load callbacks, which also count the clips.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/SoundAddresses.h"
#include "content/SoundLibrary.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "support/EngineFixture.h"

using SoundLibraryTest = EngineTest;

TEST_F(SoundLibraryTest, EveryAddressLoadsAClip) {
    content::registerSounds(eng::assets::install(*engine).registry());
    int loaded = 0;
    for (const char* address : content::SoundAddresses::kAll) {
        eng::Assets::Load<eng::AudioClip>(address, [&, address](const eng::AssetResult<eng::AudioClip>& r) {
            ASSERT_TRUE(r.succeeded()) << address << ": " << r.error;
            EXPECT_GT(r.asset->length(), 0.f) << address;
            // Loading renders nothing: the samples wait for a back end that plays them.
            EXPECT_FALSE(r.asset->samplesReady()) << address;
            ++loaded;
        });
    }
    steps(1);
    // A callback that never ran would fail no check of its own; comparing the count with the list
    // catches it.
    EXPECT_EQ(loaded, static_cast<int>(std::size(content::SoundAddresses::kAll)));
}
