// The match scene's opening and what lasts across its reloads: the READY / FIGHT! banner, the
// victory counters over replays and a return to the menu, and the music that fades in once both
// its clip and the map are in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/MapTable.h"
#include "content/SceneIndex.h"
#include "content/SoundAddresses.h"
#include "content/fighter/testFighterCont.h"
#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/musicManager.h"
#include "core/victoryCount.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "menus/readyGo.h"
#include "support/MatchScenarioFixture.h"

namespace {

// The helpers look their objects up at each call and keep no pointer, because the tests reload the
// scene between calls. manager() dereferences GameManager::Instance, which is null in the menu, so
// they may be called only while a match scene is loaded.
class MatchOpening : public MatchScenarioFixture {
protected:
    std::vector<content::testFighterCont*> fighters() const { return fightersOf<content::testFighterCont>(); }
    static core::GameManager& manager() { return *core::GameManager::Instance; }
    // Labels are indexed by slot from 0: victAff[0] shows victoryPl1, victAff[1] shows victoryPl2.
    static std::string label(int i) { return manager().victAff[i]->text(); }
    static bool labelShown(int i) { return manager().victAff[i]->gameObject().activeSelf(); }
};

// ---- Banner -------------------------------------------------------------------------------------

TEST_F(MatchOpening, ReadySpringsInThenFightShowsAtOneSecondAndGoesAtTwoAndAHalf) {
    bootMatch();
    engine->runFrames(1, kFrame);  // the scene is built and the banner has started
    // Banner times count from here, one frame after its start, so the checks below stand 0.03 s or
    // more to either side of each change.
    const float t0 = eng::Time::time();
    auto banners = eng::FindObjectsOfType<menus::readyGo>();
    ASSERT_EQ(banners.size(), 1u);
    menus::readyGo* banner = banners[0];
    EXPECT_FLOAT_EQ(banner->fightappear, 1.f);
    EXPECT_FLOAT_EQ(banner->Fightremove, 2.f);
    eng::GameObject* ready = banner->ready.get();
    eng::GameObject* fight = banner->fight.get();
    ASSERT_TRUE(ready && fight);
    // Runs only the time still missing to t, measured on the game clock, so rounding to whole
    // frames does not add up from check to check. The times passed must rise: at(1.03f) after
    // at(0.97f) runs about 0.06 s.
    auto at = [&](float t) { engine->runSeconds(t0 + t - eng::Time::time(), kFrame); };
    auto scaleOf = [](eng::GameObject* go) { return go->transform().localScale().x; };

    EXPECT_FALSE(fight->activeSelf());
    EXPECT_LT(scaleOf(ready), 1.f);
    // By now the spring has come to rest at full size, exactly on the anchor.
    at(0.55f);
    EXPECT_FLOAT_EQ(scaleOf(ready), 1.f);
    EXPECT_EQ(eng::ui::RectTransform::Of(ready)->anchoredPosition(), (eng::Vec2{}));
    at(0.97f);
    EXPECT_FALSE(fight->activeSelf());
    at(1.03f);
    EXPECT_TRUE(fight->activeSelf());
    EXPECT_TRUE(ready->activeSelf());
    // This check and the next bracket READY's exit near 1.2 s: it shares the screen with FIGHT!
    // for about 0.2 s.
    at(1.17f);
    EXPECT_TRUE(ready->activeSelf());
    at(1.23f);
    EXPECT_FALSE(ready->activeSelf());
    at(1.97f);
    EXPECT_FLOAT_EQ(scaleOf(fight), 2.f);
    at(2.05f);
    EXPECT_NE(scaleOf(fight), 2.f) << "shrinking from 2 s";
    at(2.35f);
    EXPECT_FLOAT_EQ(scaleOf(fight), 0.f) << "shrunk in 0.3 s";
    // The scale has been zero since about 2.3 s, yet the object stays active until 2.5 s, so
    // activeSelf and scale have to be checked separately.
    at(2.47f);
    EXPECT_TRUE(fight->activeSelf());
    at(2.53f);
    EXPECT_FALSE(fight->activeSelf());
}

TEST_F(MatchOpening, APausedGameHoldsTheBanner) {
    bootMatch();
    engine->runFrames(1, kFrame);
    menus::readyGo* banner = eng::FindObjectsOfType<menus::readyGo>().at(0);
    // Stops READY before the 0.55 s at which the test above expects it settled, and well before
    // FIGHT! is due at 1 s.
    engine->runSeconds(0.2f, kFrame);
    eng::Time::setTimeScale(0.f);
    const eng::Vec2 scale = banner->ready->transform().localScale();
    const eng::Vec2 pos = eng::ui::RectTransform::Of(banner->ready.get())->anchoredPosition();
    engine->runFrames(180, kFrame);  // three seconds of frames, no game time
    EXPECT_EQ(banner->ready->transform().localScale(), scale);
    EXPECT_EQ(eng::ui::RectTransform::Of(banner->ready.get())->anchoredPosition(), pos);
    EXPECT_TRUE(banner->ready->activeSelf());
    EXPECT_FALSE(banner->fight->activeSelf());
    eng::Time::setTimeScale(1.f);
    // Game time is now about 1.2 s, when FIGHT! is up. Had the three paused seconds counted, it
    // would be about 4.2 s and FIGHT! would be gone again.
    engine->runSeconds(1.f, kFrame);
    EXPECT_TRUE(banner->fight->activeSelf()) << "it goes on where it stood";
}

// ---- Victory counters -----------------------------------------------------------------------------

TEST_F(MatchOpening, WinsShowAfterReplaysAndGoBackToZeroAfterTheMenu) {
    bootMatch();
    engine->runSeconds(1.f, kFrame);
    // Kept across the reloads so that its address can be compared with the instance found
    // afterwards.
    core::victoryCount* wins = core::victoryCount::instance.get();
    ASSERT_TRUE(wins);
    EXPECT_FALSE(labelShown(2)) << "two fighters: no third label";
    EXPECT_FALSE(labelShown(3));

    // Slot 0 wins twice, slot 1 once; each win is followed by a replay.
    for (int loser : {1, 1, 0}) {
        // The fighters are fetched anew each round, since every replay spawns a fresh pair. The
        // one left standing gets the win, so losers 1, 1, 0 give slot 0 two wins and slot 1 one.
        ASSERT_EQ(fighters().size(), 2u);
        fighters()[static_cast<size_t>(loser)]->destroyBot();
        // Gives the match time to end and book the win before the replay reloads the scene.
        engine->runSeconds(1.f, kFrame);
        manager().btnReplay();
        engine->runSeconds(1.f, kFrame);
    }
    EXPECT_EQ(core::victoryCount::instance.get(), wins) << "the copy each reload brings removes itself";
    EXPECT_EQ(eng::FindObjectsOfType<core::victoryCount>().size(), 1u);
    EXPECT_EQ(wins->victoryPl1, 2);
    EXPECT_EQ(wins->victoryPl2, 1);
    ASSERT_TRUE(labelShown(0) && labelShown(1));
    EXPECT_EQ(label(0), "2");
    EXPECT_EQ(label(1), "1");
    EXPECT_FALSE(labelShown(2));
    EXPECT_FALSE(labelShown(3));

    // The end screen's Menu, then a new match from the menu.
    fighters()[0]->destroyBot();
    // Slot 0 fell, so slot 1 also reaches two wins. Neither counter is at zero when the menu
    // opens, and the zeros expected below therefore prove a reset.
    engine->runSeconds(1.f, kFrame);
    manager().btnMenu();
    engine->runSeconds(1.f, kFrame);
    EXPECT_FALSE(core::GameManager::Instance) << "in the menu";
    engine->scenes().LoadScene(content::kMatchScene);
    engine->runSeconds(1.f, kFrame);
    ASSERT_TRUE(core::GameManager::Instance);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(labelShown(i)) << i;
        EXPECT_EQ(label(i), "0") << i;
    }
}

// ---- Music ----------------------------------------------------------------------------------------

class MatchMusic : public MatchOpening {
protected:
    // One physics step a frame, so "the step in which" is "the frame in which".
    static constexpr float kStep = 0.02f;

    // The base set-up comes first because the modules and the null audio backend are installed on
    // its engine. The backend's history stands in for sound, and the log sink keeps warnings and
    // anything more severe for musicWarnings().
    void SetUp() override {
        MatchOpening::SetUp();
        installModules();
        backend = eng::audio::install(*engine, true).backendAs<eng::NullAudioBackend>();
        engine->logger().setSink([this](eng::LogLevel level, const std::string& line) {
            if (level >= eng::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before the base tear-down and no later
        // log line can reach it.
        engine->logger().setSink({});
        MatchOpening::TearDown();
    }

    static core::musicManager* player() { return core::musicManager::Instance.get(); }
    // Null while there is no player, so watch() can poll it from the first frame on.
    static eng::AudioSource* source() { return player() ? player()->musicSource.get() : nullptr; }
    static float volMusic() { return core::GAME_STATE::instance->volMusic; }
    // Counts starts in the backend's history, not what is sounding now: a clip started, stopped
    // and started again counts twice.
    int plays() const {
        int n = 0;
        for (const auto& p : backend->history())
            if (p.clip.find("match") != std::string::npos) ++n;
        return n;
    }

    // Frames (from the scene's load) in which the clip reached the source, the map was placed and
    // the music began, within `frames`.
    struct Timeline {
        // -1 means not seen within the watched frames; frame 0 is the first one run.
        int clip = -1, map = -1, play = -1;
        float volumeAtPlay = -1.f;
    };
    // Each field is set once, at the end of the first frame in which its condition holds. The loop
    // runs all its frames even after the music has started, so the fade goes on meanwhile.
    Timeline watch(int frames) {
        Timeline t;
        for (int f = 0; f < frames; ++f) {
            engine->runFrames(1, kStep);
            eng::AudioSource* s = source();
            if (t.clip < 0 && s && s->clip()) t.clip = f;
            if (t.map < 0 && core::GameManager::Instance && manager().mapLoaded) t.map = f;
            if (t.play < 0 && s && s->isPlaying()) {
                t.play = f;
                // Read in the very frame in which playing is first seen, as later frames already
                // raise the volume.
                t.volumeAtPlay = s->volume();
            }
        }
        return t;
    }

    // The search is case-sensitive and matches "music" anywhere in the line.
    int musicWarnings() const {
        int n = 0;
        for (const std::string& w : warnings)
            if (w.find("music") != std::string::npos) ++n;
        return n;
    }

    eng::NullAudioBackend* backend = nullptr;
    std::vector<std::string> warnings;
};

struct MusicCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int clipFrames, mapFrames;
};

class MusicTimeline : public MatchMusic, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicTimeline, TheMusicStartsOnceTheClipAndTheMapAreInAndFadesInOverASecond) {
    const MusicCase& c = GetParam();
    bootMatch();
    // Every map row gets the same delay, so the order holds whichever map the match loads.
    eng::Assets::registry().setLoadFrames(content::SoundAddresses::kMatchMusic, c.clipFrames);
    for (const content::MapRow& map : content::mapTable())
        eng::Assets::registry().setLoadFrames(std::string(map.address), c.mapFrames);
    const Timeline t = watch(40);
    ASSERT_GE(t.clip, 0);
    ASSERT_GE(t.map, 0);
    // For delays 0 and 12 the clip must be strictly earlier; for 12 and 0 it must not be, though a
    // tie would pass.
    EXPECT_EQ(c.clipFrames < c.mapFrames, t.clip < t.map);
    EXPECT_EQ(t.play, std::max(t.clip, t.map)) << "in the step in which the later of the two came";
    // An even one-second fade rises by 2% of the target per 0.02 s step, so 5% leaves room for two
    // steps but not for a start at full volume.
    EXPECT_LT(t.volumeAtPlay, 0.05f * volMusic()) << "from silence";
    // The player switches itself off once the music has begun, which ends its polling.
    EXPECT_FALSE(player()->enabled()) << "the wait is over";
    engine->runSeconds(1.f, kStep);
    EXPECT_FLOAT_EQ(source()->volume(), volMusic());
    EXPECT_EQ(plays(), 1);

    // Home and a new match: a new player loads and fades in again.
    manager().btnMenu();
    engine->runSeconds(1.f, kStep);
    EXPECT_FALSE(player());
    engine->scenes().LoadScene(content::kMatchScene);
    const Timeline again = watch(40);
    ASSERT_GE(again.play, 0);
    EXPECT_LT(again.volumeAtPlay, 0.05f * volMusic());
    engine->runSeconds(1.f, kStep);
    EXPECT_FLOAT_EQ(source()->volume(), volMusic());
    // The history spans both matches, so the second start brings it to two.
    EXPECT_EQ(plays(), 2);
    EXPECT_EQ(musicWarnings(), 0);
}

INSTANTIATE_TEST_SUITE_P(Order, MusicTimeline,
                         ::testing::Values(MusicCase{"ClipBeforeTheMap", 0, 12}, MusicCase{"MapBeforeTheClip", 12, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchMusic, AReplayKeepsTheMusicPlayingWithoutASecondFade) {
    bootMatch();
    // Long enough for the load and the first fade; otherwise the rest of that fade would count as
    // a dip below.
    engine->runSeconds(2.f, kStep);
    core::musicManager* first = player();
    ASSERT_TRUE(first && source()->isPlaying());
    manager().btnReplay();
    bool dipped = false;
    // The volume is sampled in every frame for two seconds, because a short second fade would be
    // over by the final checks.
    for (int f = 0; f < 100; ++f) {
        engine->runFrames(1, kStep);
        if (source() && source()->volume() < volMusic()) dipped = true;
    }
    EXPECT_EQ(player(), first);
    EXPECT_EQ(eng::FindObjectsOfType<core::musicManager>().size(), 1u) << "the reloaded scene's copy removed itself";
    EXPECT_TRUE(source()->isPlaying());
    EXPECT_FALSE(dipped);
    EXPECT_EQ(plays(), 1);
}

TEST_F(MatchMusic, AFailedLoadLeavesTheMatchSilentAndSaysSo) {
    eng::Assets::registry().injectFailure(content::SoundAddresses::kMatchMusic, "no such clip");
    bootMatch();
    engine->runSeconds(2.f, kStep);
    ASSERT_TRUE(player());
    EXPECT_FALSE(source()->clip());
    EXPECT_FALSE(source()->isPlaying());
    EXPECT_FALSE(player()->enabled());
    EXPECT_EQ(plays(), 0);
    // Exactly one: the failure is reported once and not repeated over the 100 frames run.
    EXPECT_EQ(musicWarnings(), 1);
}

// A quick Home while the clip still loads: the load's completion finds no player and is dropped.
TEST_F(MatchMusic, AClipArrivingAfterAQuickHomeIsDropped) {
    bootMatch();
    eng::Assets::registry().setLoadFrames(content::SoundAddresses::kMatchMusic, 20);
    // The clip needs 20 frames, so it is still loading when Home is pressed after three.
    engine->runFrames(3, kStep);
    ASSERT_TRUE(player());
    manager().Pause();
    manager().btnMenu();  // paused: Home at once
    // Runs well past the remaining 17 or so frames, so the clip's arrival falls inside the test.
    engine->runFrames(40, kStep);
    EXPECT_FALSE(player());
    EXPECT_EQ(plays(), 0);
    EXPECT_EQ(musicWarnings(), 0);
}

// Without a match manager the player holds its clip and waits.
TEST_F(MatchMusic, WithNoMatchManagerThePlayerWaits) {
    // Registers the content without booting a match, so no GameManager exists to report a placed
    // map.
    content::registerContent(*engine);
    eng::GameObject* go = eng::GameObject::Create("music");
    auto* s = go->AddComponent<eng::AudioSource>();
    // The object stays inactive while it is wired up, so the player finds its source and clip
    // reference already set when it is switched on.
    go->SetActive(false);
    auto* music = go->AddComponent<core::musicManager>();
    music->musicSource = s;
    music->musicReference = content::SoundAddresses::kMatchMusic;
    // Starts disabled, so being enabled at the end shows that the player turned itself on to wait.
    music->setEnabled(false);
    go->SetActive(true);
    engine->runSeconds(1.f, kStep);
    EXPECT_TRUE(s->clip());
    EXPECT_TRUE(music->enabled()) << "checking each step";
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
