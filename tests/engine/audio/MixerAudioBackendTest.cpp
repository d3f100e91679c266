// SDL_mixer under the dummy audio driver: voices start, report playing, change volume and stop.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/MixerAudioBackend.h"

using namespace eng;

TEST(MixerAudioBackend, PlaysLoopsAndStopsOnTheDummyDevice) {
    MixerAudioBackend mixer;
    if (!mixer.ok()) GTEST_SKIP() << "no audio device, not even the dummy one";
    std::vector<float> pcm(4410);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
    auto clip = AudioClip::FromFloat("buzz", pcm);

    VoiceId loop = mixer.play({clip, 0.5f, 1.f, true});
    ASSERT_NE(loop, 0u);
    EXPECT_TRUE(mixer.isPlaying(loop));
    mixer.setVolume(loop, 0.1f);
    VoiceId high = mixer.play({clip, 1.f, 1.5f, true});
    ASSERT_NE(high, 0u);
    EXPECT_EQ(mixer.cachedChunkCount(), 2u);  // one converted copy per pitch
    mixer.update(0.f);
    EXPECT_TRUE(mixer.isPlaying(loop));
    mixer.stop(loop);
    EXPECT_FALSE(mixer.isPlaying(loop));
    EXPECT_TRUE(mixer.isPlaying(high));
    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(high));

    EXPECT_EQ(mixer.play({AudioClip::FromFloat("empty", {}), 1.f, 1.f, false}), 0u);
    EXPECT_EQ(mixer.play({nullptr, 1.f, 1.f, false}), 0u);
    clip.reset();
    mixer.update(0.f);
    EXPECT_EQ(mixer.cachedChunkCount(), 0u);
}
