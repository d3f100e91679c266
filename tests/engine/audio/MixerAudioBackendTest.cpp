// SDL_mixer under the dummy audio driver: voices start, report playing, change volume and stop.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSettings.h"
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

TEST(MixerAudioBackend, WithEveryChannelTakenALouderSoundTakesTheQuietestThatDoesNotLoop) {
    MixerAudioBackend mixer;
    if (!mixer.ok()) GTEST_SKIP() << "no audio device, not even the dummy one";
    auto clip = AudioClip::FromFloat("knock", std::vector<float>(44100 * 4, 0.2f));
    std::vector<VoiceId> knocks;
    VoiceId softest = 0;
    for (int i = 0; i < AudioSettings::kMixerVoices; ++i) {
        const bool loop = i < 2;  // the music and a hum
        const float volume = i == 5 ? 0.05f : (loop ? 0.01f : 0.3f);
        VoiceId v = mixer.play({clip, volume, 1.f, loop});
        ASSERT_NE(v, 0u) << "channel " << i;
        if (i == 5) softest = v;
        knocks.push_back(v);
    }
    // As soft as the softest sound that does not loop: nothing to give way.
    EXPECT_EQ(mixer.play({clip, 0.05f, 1.f, false}), 0u);

    VoiceId blast = mixer.play({clip, 0.9f, 1.f, false});
    ASSERT_NE(blast, 0u);
    EXPECT_TRUE(mixer.isPlaying(blast));
    EXPECT_FALSE(mixer.isPlaying(softest));
    EXPECT_TRUE(mixer.isPlaying(knocks[0]));  // the loops, though softer, play on
    EXPECT_TRUE(mixer.isPlaying(knocks[1]));

    // Next the quietest of the rest (0.3) gives way to a louder one.
    VoiceId second = mixer.play({clip, 0.5f, 1.f, false});
    ASSERT_NE(second, 0u);
    int stopped = 0;
    for (VoiceId v : knocks) stopped += mixer.isPlaying(v) ? 0 : 1;
    EXPECT_EQ(stopped, 2);
    EXPECT_TRUE(mixer.isPlaying(blast));
    mixer.stopAll();
}
