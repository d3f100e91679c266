/*
 * Checks that a sound source turns its play, stop, volume, mute and enable calls into the right
 * voices, using a silent back end that keeps a record of plays. In the fixture time moves through
 * frames(), a tenth of a second per frame, so clip lengths translate into frame counts. Tests
 * compare what the source reports with the back end's history, which still lists finished plays,
 * and with its list of sounding voices. Separate tests without an engine cover how clips clean or
 * defer their samples and how long the history grows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Builds a one-channel sine at half amplitude. Seconds times the default frequency gives the
// sample count, and the cast drops any fraction of a sample.
std::shared_ptr<AudioClip> tone(const char* name, float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * AudioClip::kDefaultFrequency));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    return AudioClip::FromFloat(name, std::move(s));
}

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio::install(*engine, true);
        null = engine->module<AudioModule>()->backendAs<NullAudioBackend>();
        // Tests read through this pointer, and a fatal failure in set-up keeps the test body from
        // running with a null one.
        ASSERT_NE(null, nullptr);
        source = engine->createObject("speaker", false)->AddComponent<AudioSource>();
    }
    void frames(int n) { engine->runFrames(n, 0.1f); }

    // Both pointers are borrowed: the audio module holds the back end and the speaker object holds
    // the source.
    NullAudioBackend* null = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRunsForTheClipLengthUnlessLooping) {
    source->setClip(tone("beep", 0.25f));
    source->setVolume(0.6f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(null->history().size(), 1u);
    EXPECT_EQ(null->history()[0].clip, "beep");
    EXPECT_FLOAT_EQ(null->history()[0].volume, 0.6f);
    // Two frames make 0.2 s, short of the 0.25 s clip; the third reaches 0.3 s and ends it.
    frames(2);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->setLoop(true);
    source->Play();
    // Two seconds, eight times the clip's length, so only looping can keep it playing.
    frames(20);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(null->sounding().empty());

    // Double pitch halves the time.
    source->setLoop(false);
    // At pitch 2 the 0.25 s clip lasts 0.125 s and is over within two frames.
    source->setPitch(2.f);
    source->Play();
    frames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsScaleVolumeAndOutliveStop) {
    source->setClip(tone("music", 1.f));
    source->setLoop(true);
    source->setVolume(0.5f);
    source->Play();
    source->PlayOneShot(tone("hit", 0.15f), 0.4f);
    ASSERT_EQ(null->history().size(), 2u);
    EXPECT_EQ(null->history()[1].clip, "hit");
    // The source's volume times the shot's own scale: 0.5 * 0.4 = 0.2. The shot does not take over
    // the source's looping either.
    EXPECT_FLOAT_EQ(null->history()[1].volume, 0.2f);
    EXPECT_FALSE(null->history()[1].loop);
    EXPECT_EQ(source->oneShotsPlaying(), 1);

    // Stop ends the source's clip but not its one-shots; the 0.15 s hit runs out by itself within
    // the next two frames.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 1);
    frames(2);
    EXPECT_EQ(source->oneShotsPlaying(), 0);

    source->PlayOneShot(nullptr);  // logged, nothing plays
    EXPECT_EQ(null->history().size(), 2u);

    // Too quiet to hear: it takes no voice; just above the mixer's smallest step, it plays.
    source->setVolume(1.f);
    source->PlayOneShot(tone("rub", 0.15f), 0.001f);
    EXPECT_EQ(null->history().size(), 2u);
    source->PlayOneShot(tone("tap", 0.15f), 0.005f);
    ASSERT_EQ(null->history().size(), 3u);
    EXPECT_EQ(null->history()[2].clip, "tap");
}

TEST_F(AudioSourceTest, VolumeAndMuteReachPlayingSounds) {
    source->setClip(tone("music", 1.f));
    source->setLoop(true);
    source->Play();
    source->PlayOneShot(tone("hit", 1.f), 0.5f);
    // The history is in play order, so the clip's voice comes first and the one-shot's second.
    const VoiceId music = null->history()[0].voice, hit = null->history()[1].voice;
    source->setVolume(0.8f);
    EXPECT_FLOAT_EQ(null->volumeOf(music), 0.8f);
    // A one-shot keeps its own scale when the source's volume changes: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(null->volumeOf(hit), 0.4f);
    source->setMute(true);
    EXPECT_FLOAT_EQ(null->volumeOf(music), 0.f);
    EXPECT_TRUE(source->isPlaying());  // muted, still running
    source->setMute(false);
    // Mute leaves the set volume alone, so unmuting brings back 0.8.
    EXPECT_FLOAT_EQ(null->volumeOf(music), 0.8f);
    // Volumes above 1 are clamped to 1.
    source->setVolume(3.f);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingSilences) {
    source->setClip(tone("music", 1.f));
    source->setLoop(true);
    // Lets the later setEnabled(true) start the clip without a call to Play.
    source->playOnAwake = true;
    source->Play();
    source->PlayOneShot(tone("hit", 1.f));
    // Unlike Stop, disabling silences the one-shot as well as the clip.
    source->setEnabled(false);
    EXPECT_TRUE(null->sounding().empty());
    source->Play();  // disabled: ignored
    EXPECT_TRUE(null->sounding().empty());
    source->setEnabled(true);  // plays on enable
    EXPECT_TRUE(source->isPlaying());
    // The source goes with its object, so the check after this asks the back end and leaves the
    // source pointer alone.
    Destroy(&source->gameObject());
    frames(1);
    EXPECT_TRUE(null->sounding().empty());
}

TEST(AudioClipTest, MadeFromPcmWithBadInputSafe) {
    // Four samples in two channels make 2 frames. Samples are divided by 32768, so 16384 becomes
    // 0.5 and -32768 exactly -1.
    auto stereo = AudioClip::FromInt16("s", {16384, -16384, 32767, -32768}, 2);
    EXPECT_EQ(stereo->frames(), 2u);
    EXPECT_FLOAT_EQ(stereo->samples()[0], 0.5f);
    EXPECT_FLOAT_EQ(stereo->samples()[3], -1.f);
    EXPECT_NEAR(AudioClip::FromFloat("t", std::vector<float>(22050))->length(), 0.5f, 1e-6f);
    // Input that cannot form a clip gives an empty one, not null: three samples do not fill stereo
    // frames, and six channels or a rate of 0 are refused.
    EXPECT_TRUE(AudioClip::FromFloat("odd", {0.f, 0.f, 0.f}, 2)->empty());
    EXPECT_TRUE(AudioClip::FromFloat("six", {0.f}, 6)->empty());
    EXPECT_TRUE(AudioClip::FromFloat("rate", {0.f}, 1, 0)->empty());
    // Values beyond 1 are clamped, while NaN and infinities become silence, so -INFINITY gives 0
    // and not -1.
    auto wild = AudioClip::FromFloat("wild", {2.f, NAN, -INFINITY});
    EXPECT_EQ(wild->samples(), (std::vector<float>{1.f, 0.f, 0.f}));
}

// A deferred clip has its length at once and makes its samples on the first read only, fitted
// to the length it promised.
TEST(AudioClipTest, DeferredSamplesAreMadeOnFirstReadOnly) {
    struct Case {
        const char* name;
        size_t frames;
        // What the maker returns. A short result is padded with zeros, a long one is cut, and
        // values are cleaned as in FromFloat.
        std::vector<float> made;
        std::vector<float> expected;
    } cases[] = {
        {"exact", 3, {0.1f, 2.f, NAN}, {0.1f, 1.f, 0.f}},
        {"short", 4, {0.5f}, {0.5f, 0.f, 0.f, 0.f}},
        {"long", 2, {0.1f, 0.2f, 0.3f}, {0.1f, 0.2f}},
    };
    for (const Case& c : cases) {
        int makes = 0;
        // One channel at a rate of 10, so 3 promised frames last 0.3 s.
        auto clip = AudioClip::Deferred(c.name, c.frames, [&] {
            ++makes;
            return c.made;
        }, 1, 10);
        // These questions are answered from the promised frame count, so asking them must not run
        // the maker.
        EXPECT_EQ(clip->frames(), c.frames) << c.name;
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / 10.f) << c.name;
        EXPECT_FALSE(clip->empty()) << c.name;
        EXPECT_FALSE(clip->samplesReady()) << c.name;
        EXPECT_EQ(makes, 0) << c.name;
        EXPECT_EQ(clip->samples(), c.expected) << c.name;
        // The second read returns the stored samples, and makes stays at 1.
        EXPECT_EQ(clip->samples(), c.expected) << c.name;
        EXPECT_EQ(makes, 1) << c.name;
        EXPECT_TRUE(clip->samplesReady()) << c.name;
    }
    EXPECT_TRUE(AudioClip::Deferred("none", 0, [] { return std::vector<float>{1.f}; })->empty());
}

TEST_F(AudioSourceTest, TheSilentBackEndPlaysADeferredClipWithoutMakingIt) {
    bool made = false;
    source->setClip(AudioClip::Deferred("later", AudioClip::kDefaultFrequency / 4, [&] {
        made = true;
        return std::vector<float>(AudioClip::kDefaultFrequency / 4);
    }));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_TRUE(source->isPlaying());
    frames(3);
    EXPECT_FALSE(source->isPlaying());  // over after its quarter second
    // The silent back end times the sound by the clip's length and does not read its samples.
    EXPECT_FALSE(made);
}

}  // namespace

TEST(NullAudioBackendTest, RecordKeepsTheLastPlaysWithTheirNamesOnceTheClipsAreGone) {
    NullAudioBackend backend;
    // Three plays over the limit push out entries 0, 1 and 2, so the oldest one left is number 3.
    const size_t plays = NullAudioBackend::kHistoryLimit + 3;
    for (size_t i = 0; i < plays; ++i) {
        // Each clip is dropped by its caller at once; names longer than a short string's buffer.
        auto clip = AudioClip::FromFloat("a clip with a long name " + std::to_string(i), std::vector<float>(64, 0.f));
        backend.play(PlayRequest{clip, 0.5f, 1.f, false});
    }
    const auto& h = backend.history();
    ASSERT_EQ(h.size(), NullAudioBackend::kHistoryLimit);
    EXPECT_EQ(h.front().clip, "a clip with a long name 3");
    EXPECT_EQ(h.back().clip, "a clip with a long name " + std::to_string(plays - 1));
    // Voice ids rise by one per play, so the last minus the first is one less than the number of
    // entries.
    EXPECT_EQ(h.back().voice - h.front().voice, NullAudioBackend::kHistoryLimit - 1);
    backend.clearHistory();
    EXPECT_TRUE(backend.history().empty());
}
