// The match manager: the end of a match, experience and victories, the random pick, template
// loading with its fall-backs, the map choice, victory labels, the rate offer, advert counting,
// pause, replay and home.
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <limits>
#include <set>

#include "core/InGameReward.h"
#include "core/LaunchOptions.h"
#include "core/Settings.h"
#include "core/SpriteCacheHook.h"
#include "core/adsManager.h"
#include "engine/core/RunReport.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/object/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/MatchFixture.h"

namespace {

using core::GameManager;
using core::MechaControl;
using core::PlayerSlotState;
using testing_support::MatchStubFighter;

// Each test shapes the scene first, either through setUp and start, which let the manager spawn
// its own fighters, or through listed, which adds hand-made fighters to a manager that spawns
// none. It then kills fighters or calls the manager directly and reads the outcome from the
// manager, camera, victory counters, state and save. A test that needs several scenes calls
// restart and startScene and sets manager to null, so that nothing reaches through the earlier
// scene's pointer.
class MatchManager : public MatchTest {
protected:
    // Fighters of the given teams, listed as the match would have them (no templates needed).
    std::vector<MatchStubFighter*> listed(std::vector<int> teams) {
        setUp(0, 0);  // the manager itself spawns nobody
        manager = &makeManager();
        // The manager gets a frame to itself before any fighter exists, so it is already running
        // when their Start puts them on its list.
        engine->runFrames(1, kFrame);
        std::vector<MatchStubFighter*> out;
        for (size_t i = 0; i < teams.size(); ++i) {
            auto* f = eng::GameObject::Create("f" + std::to_string(i))->AddComponent<MatchStubFighter>();
            // The index i is the fighter's slot and decides which victory counter it earns: with
            // teams {0, 0, 1}, f[0] counts for victoryPl1 and f[1] for victoryPl2.
            f->initClass(std::make_shared<core::MECHA_DATA_CLASS>(MechaControl::cpu, static_cast<int>(i), 0, teams[i], 1, 1,
                                                                  1, 1.f, 1));
            out.push_back(f);
        }
        engine->runFrames(1, kFrame);  // their Start lists them
        return out;
    }
    // Reads the save afresh at each call, so the same expression can be compared before and after
    // a death.
    float xp() { return save().Data.progression.xp; }
};

// The death of f[2] leaves two fighters but a single team, so the end depends on teams and not on
// heads. Both survivors gain a victory, while experience is booked once for the match: 2 in all,
// not 2 for each survivor.
TEST_F(MatchManager, OneTeamLeftEndsTheMatchAndEverySurvivorGetsAVictory) {
    auto f = listed({0, 0, 1});
    ASSERT_EQ(manager->robotInMatch.size(), 3u);
    f[2]->die();
    EXPECT_TRUE(GameManager::matchOver(*engine));
    EXPECT_TRUE(camera->endGame);
    EXPECT_EQ(wins().victoryPl1, 1);
    EXPECT_EQ(wins().victoryPl2, 1);
    EXPECT_EQ(wins().victoryPl3, 0);
    EXPECT_FLOAT_EQ(xp(), 2.f);

    // A death after the end books nothing more.
    f[1]->die();
    // The list keeps the two fighters that survived the deciding death. A death handled after the
    // end would shorten it to one and could book a second result.
    EXPECT_EQ(manager->robotInMatch.size(), 2u);
    EXPECT_EQ(wins().victoryPl1, 1);
    EXPECT_EQ(wins().victoryPl2, 1);
    EXPECT_FLOAT_EQ(xp(), 2.f);

    // The replay button slides in half a second later.
    engine->runSeconds(0.6f, kFrame);
    EXPECT_TRUE(manager->replayBtn->activeSelf());
}

TEST_F(MatchManager, TwoTeamsLeftDoNotEndTheMatchAndAnEmptyListEndsItAsADraw) {
    // The report is installed before the match is built, so it is there to take the winner when
    // the end comes.
    auto report = engine->setService(std::make_shared<eng::RunReport>());
    auto f = listed({0, 1, 2});
    f[0]->die();
    EXPECT_FALSE(GameManager::matchOver(*engine));
    EXPECT_FLOAT_EQ(xp(), 0.f);

    // The last two die in the same step: while the end is held, each death only leaves the list.
    manager->holdMatchEnd(true);
    f[1]->die();
    f[2]->die();
    EXPECT_FALSE(GameManager::matchOver(*engine));
    // Letting go makes the manager judge the list as it now stands. It is empty, so the match ends
    // here without another death to set it off.
    manager->holdMatchEnd(false);
    EXPECT_TRUE(manager->robotInMatch.empty());
    EXPECT_TRUE(GameManager::matchOver(*engine));
    EXPECT_TRUE(camera->endGame);
    EXPECT_FLOAT_EQ(xp(), 2.f);  // booked as at every end
    EXPECT_EQ(wins().victoryPl1 + wins().victoryPl2 + wins().victoryPl3, 0);
    std::string winner;
    // If the field is missing, winner stays empty and the comparison below fails, so this also
    // proves that the draw was reported.
    for (const auto& [k, v] : report->fields())
        if (k == "winner_team") winner = v;
    EXPECT_EQ(winner, "draw");
    engine->runSeconds(0.6f, kFrame);
    EXPECT_TRUE(manager->replayBtn->activeSelf());
}

TEST_F(MatchManager, AWonMatchBooksTwiceTheClampedExperienceRatioWhileBelowTheCeiling) {
    struct Case {
        float ratio;
        float startXp;
        float booked;
    };
    // The booking is twice the ratio held within 1 to 2: 0.5 counts as 1 and gives 2, 1.5 gives 3,
    // and 5 counts as 2 and gives 4. The last two cases test the ceiling against the experience
    // held before the match: 290 still gains its full 2 and reaches 292, while 291 gains nothing.
    const Case cases[] = {{0.5f, 0.f, 2.f}, {1.5f, 0.f, 3.f}, {5.f, 0.f, 4.f}, {1.f, 291.f, 0.f}, {1.f, 290.f, 2.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        SCOPED_TRACE(c.startXp);
        restart();
        startScene();
        manager = nullptr;
        // The start values go in after the restart and before the match exists, so a case begins
        // from them and not from what the previous case booked.
        save().Data.progression.xp = c.startXp;
        state().EXP_RATIO = c.ratio;
        auto f = listed({0, 1});
        f[1]->die();
        EXPECT_TRUE(GameManager::matchOver(*engine));
        EXPECT_FLOAT_EQ(xp() - c.startXp, c.booked);
        // The victory is counted in every case, also in the one that starts at 291 and books no
        // experience.
        EXPECT_EQ(wins().victoryPl1, 1);
    }
}

TEST_F(MatchManager, TheRandomPickDrawsOnlyOwnedTypesThatHaveATemplate) {
    makeManager();
    engine->runFrames(1, kFrame);
    save().debugOwnedCharacterIds = {"char_mechas"};
    std::set<int> drawn;
    // Were both types equally likely, forty draws would miss one of them about twice in 2^40 runs,
    // so the exact set can be expected from a random pick.
    for (int i = 0; i < 40; ++i) drawn.insert(manager->selectRandomRobot());
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));  // types 0..2 are owned; only 0 and 1 have a template
    EXPECT_EQ(manager->randomRobots, (std::vector<int>{0, 1}));

    manager->robotAdress = {"nowhere/a", "nowhere/b"};
    // With no address leading to a template there is nothing to draw from, and -1 says so. Callers
    // must check for it before using the result as an index.
    EXPECT_EQ(manager->selectRandomRobot(), -1);
}

TEST_F(MatchManager, SlotsAreSpawnedAtTheirStartPointsOnTheirTeamLayersAndWired) {
    setUp(1, 2);
    // The third slot is moved to team 3 so that its layer has to follow the team. The expected
    // layers 6, 9 and 15 are unevenly spaced, which a layer worked out from the slot index would
    // not give.
    state().mechas[2]->team = 3;
    start();
    ASSERT_EQ(manager->robotInMatch.size(), 3u);
    const auto& points = GameManager::StartPoints3;
    const int layers[3] = {6, 9, 15};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* f = dynamic_cast<MatchStubFighter*>(manager->fighters[i].get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->transform().position(), points[i]);
        EXPECT_EQ(f->gameObject().layer(), layers[i]);
        EXPECT_EQ(f->getClass(), state().mechas[i]);
        auto* life = f->GetComponent<testing_support::StubLife>();
        EXPECT_EQ(life->control, manager->contBot[i].get());
        // Slots are counted from one here but from zero in the manager's arrays: the fighter in
        // fighters[0] is given slot 1.
        EXPECT_EQ(life->initSlot, i + 1);
        EXPECT_EQ(life->initStep, 15);
        EXPECT_EQ(manager->contBot[i]->rc.get(), f);
        // setUp(1, 2) makes one human and two computer fighters, and the human takes the first
        // slot. Only that one has a coefficient of 1.
        EXPECT_EQ(f->getHuman(), i == 0);
        EXPECT_FLOAT_EQ(f->getCoeff(), i == 0 ? 1.f : 0.f);
    }
    EXPECT_EQ(manager->playerState[0], PlayerSlotState::player);
    EXPECT_EQ(manager->playerState[1], PlayerSlotState::bot);
    // The slot arrays hold four entries whatever the number of fighters, so the unused fourth must
    // be marked empty and its control left off.
    EXPECT_EQ(manager->playerState[3], PlayerSlotState::empty);
    EXPECT_TRUE(manager->contBot[0]->enabled());
    EXPECT_FALSE(manager->contBot[1]->enabled());
    EXPECT_FALSE(manager->contBot[3]->enabled());
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->rcCam.size(), 3u);
    EXPECT_TRUE(manager->mapLoaded);
    EXPECT_FALSE(manager->blackScreen->activeSelf());
    // Computer slots take distinct colour sets, unlike the first.
    EXPECT_NE(state().ColorPlayer2, state().ColorPlayer1);
    EXPECT_NE(state().ColorPlayer3, state().ColorPlayer1);
    EXPECT_NE(state().ColorPlayer3, state().ColorPlayer2);
}

TEST_F(MatchManager, VictoryLabelsFollowTheNumberOfFightersAndHideAfterTwoSeconds) {
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        restart();
        startScene();
        registerStubs(3);
        manager = nullptr;
        // Set before the start, because the labels take their text then. The value 5 can be seen
        // only from three fighters up, since the third label stays hidden with two.
        wins().victoryPl3 = 5;
        setUp(0, n);
        start();
        EXPECT_TRUE(manager->victAff[1]->gameObject().activeSelf());
        EXPECT_EQ(manager->victAff[1]->sortingOrder(), 100);
        EXPECT_EQ(manager->victAff[2]->gameObject().activeSelf(), n >= 3);
        EXPECT_EQ(manager->victAff[3]->gameObject().activeSelf(), n >= 4);
        if (n >= 3) {
            EXPECT_EQ(manager->victAff[2]->text(), "5");
        }
        // Each shown counter stands over its own slot's start point.
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(manager->victAff[i]->transform().position(),
                      GameManager::startPoint(n, i) + GameManager::VictoryLabelRise);
        // The labels go after two seconds; the extra 0.05 keeps the check off the exact boundary.
        engine->runSeconds(2.05f, kFrame);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(manager->victAff[i]->gameObject().activeSelf());
    }
}

// A counter whose start point is off screen (the camera frames the humans only) is drawn just
// inside the view's edge; the others stay over their start points.
TEST_F(MatchManager, StartCountersOutsideTheViewAreKeptInsideItsEdges) {
    restart();
    startScene();
    registerStubs(1);
    manager = nullptr;
    eng::GameObject* camObject = eng::GameObject::Create("MainCamera");
    // The view is centred on x = 1 instead of 0, so a clamp that forgot the camera's position
    // would put labels at the wrong edges. The limits checked below are therefore 1 - reach and 1
    // + reach.
    camObject->transform().setPosition({1.f, 6.f});
    auto* view = camObject->AddComponent<eng::render::Camera>();
    setUp(0, 4);
    start();
    // A narrow view held still, so start points lie beyond both its edges.
    camera->setEnabled(false);
    // The manager finds the view through camera1. With the camera script switched off, nothing
    // reframes it after its size is set to 2.
    camera->camera1 = view;
    view->setOrthographicSize(2.f);
    // Half the width of an orthographic view is its size times its aspect, and the margin comes
    // off that. With an aspect of 1.5, a size of 2 would give 3 minus the margin on each side.
    const float reach = view->orthographicSize() * view->aspect() - GameManager::StartLabelEdgeMargin;
    ASSERT_GT(reach, 0.f);
    engine->runFrames(1, kFrame);
    int moved = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const eng::Vec2 home = GameManager::startPoint(4, i) + GameManager::VictoryLabelRise;
        const eng::Vec2 at = manager->victAff[i]->transform().position();
        // The small tolerance allows for float rounding when a label sits exactly on the limit.
        // Only x is limited: the next check wants the height unchanged.
        EXPECT_LE(std::fabs(at.x - 1.f), reach + 1e-4f);
        EXPECT_FLOAT_EQ(at.y, home.y);
        if (std::fabs(home.x - 1.f) <= reach) EXPECT_FLOAT_EQ(at.x, home.x);
        else ++moved;
    }
    // If every start point lay inside the view, the loop would pass without testing the clamp at
    // all, so at least one label must have been moved.
    EXPECT_GT(moved, 0) << "no start point lies outside this narrow view";
}

TEST_F(MatchManager, AFailedTemplateFallsBackAndWithNothingLeftTheMatchGoesHome) {
    eng::Assets::registry().injectFailure("stub/a", "test failure");
    setUp(0, 2, 1);  // both want type 0, whose template fails
    start();
    ASSERT_EQ(manager->robotInMatch.size(), 2u);
    // A template that fails to load is replaced by the test fighter, stub/plain, and not by
    // another type from the list. The match still gets both its fighters.
    for (auto* f : fighters()) EXPECT_EQ(f->kind, "stub/plain");
    EXPECT_FALSE(manager->blackScreen->activeSelf());

    // Nothing loads at all: the black screen goes and the menu is asked for.
    restart();
    startScene();
    registerMap("maps/one");
    int menuBuilt = 0;
    // Scene 2 is the one the manager asks for when it goes home; the counter shows that it was
    // built once.
    engine->scenes().registerScene(2, "menu", [&menuBuilt] { ++menuBuilt; });
    manager = nullptr;
    setUp(0, 2, 1);
    makeManager();
    manager->robotAdress = {"broken"};
    manager->testFighterAdress = "broken too";
    // The two addresses fail in different ways: "broken" is registered but its load is made to
    // fail, while "broken too" is not registered here at all. Neither the slots' template nor the
    // fall-back is left.
    registerFighter("broken");
    eng::Assets::registry().injectFailure("broken", "test failure");
    start();
    EXPECT_EQ(menuBuilt, 1);
    EXPECT_FALSE(core::GameManager::Instance);
}

TEST_F(MatchManager, ATypeWithoutATemplateTakesARandomTypeThatHasOne) {
    setUp(0, 2, 2);  // type 1: stub/b
    // Only the second slot is given a bad type. The first keeps its valid type 1 and must still
    // get stub/b, so a random pick for one slot may not touch another.
    state().mechas[1]->typeMecha = 9;  // no such type: a random one with a template
    start();
    ASSERT_EQ(fighters().size(), 2u);
    EXPECT_EQ(manager->slotAdress[0], "stub/b");
    EXPECT_TRUE(manager->slotAdress[1] == "stub/a" || manager->slotAdress[1] == "stub/b");
}

TEST_F(MatchManager, TheCommandLineNamesACharacterByAddressOrShortNameOrATemplateOfItsOwn) {
    auto options = std::make_shared<core::LaunchOptions>();
    // Each name goes to the slot of the same index. "b" is the short form of stub/b, "stub/plain"
    // is an address outside the list of types, and "nobody" matches nothing.
    options->characters = {"b", "stub/plain", "nobody", "stub/a"};
    engine->setService(options);
    setUp(0, 4, 1);  // every slot's own choice: type 0
    start();
    EXPECT_EQ(manager->slotAdress[0], "stub/b");
    // Naming a template also settles the type: stub/b is type 1, in place of the slot's own 0. A
    // template that belongs to no type is recorded as -1, as in the second slot, so the value may
    // not be used as an index unchecked.
    EXPECT_EQ(manager->typeMechaOnRandom[0], 1);
    EXPECT_EQ(manager->slotAdress[1], "stub/plain");
    EXPECT_EQ(manager->typeMechaOnRandom[1], -1);
    EXPECT_EQ(manager->slotAdress[2], "stub/a");  // unknown: the slot's own type 0
    EXPECT_EQ(manager->slotAdress[3], "stub/a");
    EXPECT_EQ(fighters().size(), 4u);
}

TEST_F(MatchManager, ADamagedSetUpOfOneFighterSpawnsItAtTheFirstPoint) {
    setUp(0, 1);
    start();
    ASSERT_EQ(fighters().size(), 1u);
    // The position is written out rather than taken from startPoint, so this also fails if the
    // first point itself is changed.
    EXPECT_EQ(fighters()[0]->transform().position(), (eng::Vec2{-7.f, 4.9f}));
}

TEST_F(MatchManager, PickingBotColoursEndsWithFewColourSets) {
    setUp(0, 4);
    makeManager();
    // Four computer fighters cannot all differ with two colour sets. A pick that kept drawing
    // until it found an unused set would never return, so it has to settle for a repeat; the
    // second slot must still differ from the first. The list is cut before start, because the
    // colours are picked there.
    manager->colorBot.resize(2);
    start();
    EXPECT_EQ(manager->robotInMatch.size(), 4u);
    EXPECT_NE(state().ColorPlayer2, state().ColorPlayer1);
}

TEST_F(MatchManager, TheFirstGameOnADeviceGetsTheFirstMapAndAMapBeyondTheListIsRandom) {
    // forceMap -1 with the menu's map 3 asks for a random map, which on the first game is map 0.
    setUp(0, 2);
    state().map = 3;
    // forceMap has to be set before start, since the map is chosen there.
    makeManager().forceMap = -1;
    start();
    EXPECT_EQ(manager->numTotalGame, 1);
    EXPECT_EQ(state().map, -1);
    EXPECT_EQ(manager->mapIndex, 0);

    std::set<int> seen;
    // The first-game rule holds only while the count is 1, so raising it to 2 opens the random
    // choice.
    manager->numTotalGame = 2;
    for (int i = 0; i < 40; ++i) {
        manager->loadMap(-1);
        seen.insert(manager->mapIndex);
        manager->loadMap(7);  // beyond the list of three
        seen.insert(manager->mapIndex);
    }
    // The eighty draws, half with -1 and half with 7, together reach each of the three maps and
    // nothing outside the list. An index inside the list, as below, is taken as it is.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    manager->loadMap(1);
    EXPECT_EQ(manager->mapIndex, 1);
}

TEST_F(MatchManager, TheGameCountIsStoredByTheLayoutStepAndReportedToAnalytics) {
    // Four games are already stored, so this start counts the fifth and must write 5 back to the
    // preferences.
    eng::PlayerPrefs::SetInt(std::string(core::Settings::PrefGameCount), 4);
    setUp(1, 1);
    start();
    EXPECT_EQ(manager->numTotalGame, 5);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(std::string(core::Settings::PrefGameCount)), 5);
    bool found = false;
    // The loop reads each entry of the data folder instead of relying on a file name, and passes
    // over what cannot be read as text. The event name and the count must stand in the same file.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        auto text = eng::Files::readText(entry.path());
        if (text && text->find("match_start") != std::string::npos && text->find("\"game_count\":5") != std::string::npos)
            found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(MatchManager, AGameCountAtTheTopOfItsRangeStaysThere) {
    // Adding one to the largest int would overflow, which is undefined for signed numbers, so the
    // count has to stop there.
    eng::PlayerPrefs::SetInt(std::string(core::Settings::PrefGameCount), std::numeric_limits<int>::max());
    setUp(1, 1);
    start();
    EXPECT_EQ(manager->numTotalGame, std::numeric_limits<int>::max());
}

TEST_F(MatchManager, TheRateButtonIsOfferedEveryModuloGamesFromTheEleventhOnUntilRated) {
    makeManager();
    engine->runFrames(1, kFrame);
    struct Case {
        int games;
        bool rated;
        bool offered;
    };
    // Only an unrated 18 meets every condition: 9 comes before the eleventh game, 19 is off the
    // period, and the last 18 is already rated. The rated case comes last because its key stays in
    // the preferences for later cases.
    for (const Case c : {Case{18, false, true}, Case{9, false, false}, Case{19, false, false}, Case{18, true, false}}) {
        SCOPED_TRACE(c.games);
        // The first case shows the button, so it is hidden again each time; otherwise the refusals
        // would find it still on.
        manager->rateBtn->SetActive(false);
        // The stored value is 0 on purpose: what counts is that the key exists, not what it holds.
        if (c.rated) eng::PlayerPrefs::SetInt(std::string(core::Settings::PrefRated), 0);
        manager->numTotalGame = c.games;
        manager->offerRateButton();
        EXPECT_EQ(manager->rateBtn->activeSelf(), c.offered);
    }
    // Rating opens nothing in tests, marks the preference and hides the button.
    eng::PlayerPrefs::DeleteKey(std::string(core::Settings::PrefRated));
    manager->numTotalGame = 18;
    manager->offerRateButton();
    engine->runSeconds(3.1f, kFrame);
    // The comparison is exact, so the slide must finish on its end value and not merely close to
    // it.
    EXPECT_EQ(eng::ui::RectTransform::Of(manager->rateBtn.get())->anchoredPosition().y, 176.81f);
    manager->rateThisApp();
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(std::string(core::Settings::PrefRated)));
    EXPECT_FALSE(manager->rateBtn->activeSelf());
}

TEST_F(MatchManager, TheEndScreenOffersTheRateButtonUnlessARewardIsShown) {
    for (bool reward : {false, true}) {
        SCOPED_TRACE(reward);
        eng::PlayerPrefs::SetInt(std::string(core::Settings::PrefGameCount), 17);
        auto f = listed({0, 1});
        // 18 is a count at which the button is due, so only the reward can hold it back. It is set
        // after listed, because the manager's own start may change the count.
        manager->numTotalGame = 18;
        if (reward) eng::GameObject::Create("reward")->AddComponent<core::InGameReward>()->hasUnlocked = true;
        f[1]->die();
        // The offer comes some time after the deciding death, so the clock has to run on before
        // the button is checked.
        engine->runSeconds(1.6f, kFrame);
        EXPECT_EQ(manager->rateBtn->activeSelf(), !reward);
        restart();
        startScene();
        manager = nullptr;
    }
}

TEST_F(MatchManager, AnAdvertIsAskedForEveryAdsPerRoundMatchesAndNeverWithANonPositivePeriod) {
    // The advert manager is one of the persistent objects.
    core::adsManager* ads = core::adsManager::Instance.get();
    ASSERT_NE(ads, nullptr);
    makeManager();
    engine->runFrames(1, kFrame);
    state().ADS_PER_ROUND = 3;
    for (int i = 0; i < 7; ++i) manager->countMatchForAd();
    // With a period of 3, seven matches ask for an advert at the third and the sixth. The counter
    // starts again after each request, so the seventh leaves it at 1.
    EXPECT_EQ(ads->showRequests, 2);
    EXPECT_EQ(state().numerOfMatch, 1);
    // Zero and negative periods ask for nothing: after ten more matches the total is still 2.
    for (int period : {0, -2}) {
        state().ADS_PER_ROUND = period;
        for (int i = 0; i < 5; ++i) manager->countMatchForAd();
        EXPECT_EQ(ads->showRequests, 2);
    }
}

TEST_F(MatchManager, PauseStopsFixedStepsAndTimedCallsUntilResumed) {
    struct Counter : eng::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    makeManager();
    engine->runFrames(1, kFrame);
    auto* counter = eng::GameObject::Create("counter")->AddComponent<Counter>();
    int fired = 0;
    // The call is set just before the pause, so its whole delay is still to run when time stops.
    counter->Invoke("later", 0.1f, [&fired] { ++fired; });
    manager->Pause();
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_TRUE(manager->pauseMenu->activeSelf());
    EXPECT_TRUE(manager->home->activeSelf());
    EXPECT_FALSE(manager->pauseGameplay->activeSelf());
    // The baseline is taken after Pause, so steps made before it do not count.
    const int before = counter->steps;
    engine->runFrames(30, kFrame);
    EXPECT_EQ(counter->steps, before);
    EXPECT_EQ(fired, 0);

    manager->Pause();  // resumes
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(manager->pauseMenu->activeSelf());
    EXPECT_TRUE(manager->pauseGameplay->activeSelf());
    engine->runFrames(10, kFrame);
    EXPECT_GT(counter->steps, before);
    // The delay went on from where it stopped, and the call ran once; the frames spent paused
    // neither used it up nor dropped it.
    EXPECT_EQ(fired, 1);

    // Pause switches between the two states, while Stop and Continue each set a fixed time scale.
    manager->Stop();
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    manager->Continue();
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(MatchManager, ReplayWhilePausedReloadsSoonWithTheCacheClearedAndWhileRunningLaterWithItKept) {
    int builds = 0;
    // makeManager runs inside the scene's builder, so after each reload the manager pointer leads
    // to the new scene's manager.
    engine->scenes().registerScene(3, "match", [this, &builds] {
        ++builds;
        makeManager();
    });
    int clears = 0;
    core::SpriteCacheHook::install(*engine, [&clears] { ++clears; });
    engine->scenes().LoadScene(3);
    engine->runFrames(2, kFrame);
    ASSERT_EQ(builds, 1);

    manager->Pause();
    manager->btnReplay();
    // From a pause, the cache is cleared and the time scale restored inside the call itself,
    // before any frame runs. The reload then follows within 0.05 seconds.
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    engine->runSeconds(0.05f, kFrame);
    EXPECT_EQ(builds, 2);

    manager->btnReplay();
    // From a running match the reload waits, and the manager is switched off meanwhile. The old
    // scene is still there after 0.3 seconds and replaced by 0.6.
    EXPECT_FALSE(manager->enabled());
    engine->runSeconds(0.3f, kFrame);
    EXPECT_EQ(builds, 2);
    engine->runSeconds(0.3f, kFrame);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(clears, 1);
}

TEST_F(MatchManager, HomeZeroesTheVictoriesAndLeavesForTheMenu) {
    int menu = 0;
    engine->scenes().registerScene(2, "menu", [&menu] { ++menu; });
    makeManager();
    engine->runFrames(1, kFrame);
    // A count other than zero is needed to show that going home clears it. It is already zero when
    // btnMenu returns, before the menu scene is built.
    wins().victoryPl2 = 3;
    manager->Pause();
    manager->btnMenu();  // paused: home at once
    EXPECT_EQ(wins().victoryPl2, 0);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    engine->runSeconds(0.1f, kFrame);
    EXPECT_EQ(menu, 1);
}

}  // namespace

namespace {

// The pause key and the gamepad's pause button do what the pause button does, each tap once;
// they do nothing once the match has ended.
TEST_F(MatchManager, EscapeAndTheStartButtonPauseAndResume) {
    eng::InputSystem& input = eng::input::install(*engine, true).system();
    // The pad's id, 3, must be the one used by setButton below, or the press would reach no
    // connected pad.
    input.gamepads().connect(3, "pad");
    makeManager();
    engine->runFrames(1, kFrame);
    struct Tap {
        const char* name;
        std::function<void(bool)> press;
    };
    const Tap taps[] = {
        {"Escape", [&input](bool down) { input.keyboard().setKey(eng::Key::Escape, down); }},
        {"Start", [&input](bool down) { input.gamepads().setButton(3, eng::GamepadButton::Start, down); }},
    };
    for (const Tap& t : taps) {
        // The first tap pauses and the second resumes, so the expected time scale is 0 and then 1.
        // Each device thus leaves the match running for the next.
        for (float scale : {0.f, 1.f}) {
            // Down and up within one frame, as a quick tap arrives.
            t.press(true);
            // No frame runs between press and release, so code that only asked whether the key is
            // held would miss the tap. The press itself must be remembered until the next frame.
            t.press(false);
            engine->runFrames(2, kFrame);
            EXPECT_EQ(eng::Time::timeScale(), scale) << t.name;
            EXPECT_EQ(manager->pauseMenu->activeSelf(), scale == 0.f) << t.name;
            EXPECT_EQ(manager->pauseGameplay->activeSelf(), scale == 1.f) << t.name;
        }
    }
    manager->endGame = true;
    manager->pauseGameplay->SetActive(false);  // the end screen is up
    // The key stays down over two frames, and the ended match must still ignore it.
    input.keyboard().setKey(eng::Key::Escape, true);
    engine->runFrames(2, kFrame);
    EXPECT_EQ(eng::Time::timeScale(), 1.f) << "no pause over the end screen";
    manager->endGame = false;
}

// At the end the counters come back with the new counts, the winners' in their slot's colour,
// and stay (the hiding step of the start does not take them away).
TEST_F(MatchManager, TheResultShowsTheVictoryCountersWithTheWinnersRaisedAndMarked) {
    wins().victoryPl1 = 2;
    wins().victoryPl3 = 1;
    auto f = listed({0, 1, 2});
    // listed spawns nobody through the slots, so the state is told afterwards that three fighters
    // take part. That number decides how many counters come back.
    state().numPlayer = 1;
    state().numBot = 2;
    manager->slotColour = {eng::Color::red(), eng::Color::blue(), eng::Color::green(), eng::Color::white()};
    // All four labels are hidden first, so one that is visible later was shown by the end of the
    // match and not left over from the start.
    for (int i = 0; i < 4; ++i) manager->victAff[i]->gameObject().SetActive(false);
    f[1]->die();
    f[0]->die();
    ASSERT_TRUE(manager->endGame);
    // This runs past the two seconds after which the start's labels are hidden, so a hiding step
    // still pending would show up here.
    engine->runSeconds(2.5f, kFrame);
    // The counts begin at 2, 0 and 1. With f[1] and f[0] dead, f[2] wins and its counter goes from
    // 1 to 2, and only that label takes its slot's colour, green.
    const char* counts[3] = {"2", "0", "2"};
    for (int i = 0; i < 3; ++i) {
        eng::render::TextMesh* label = manager->victAff[i].get();
        EXPECT_TRUE(label->gameObject().activeSelf()) << i;
        EXPECT_EQ(label->text(), counts[i]) << i;
        EXPECT_EQ(label->color(), i == 2 ? eng::Color::green() : eng::Color::white()) << i;
    }
    EXPECT_FALSE(manager->victAff[3]->gameObject().activeSelf()) << "no fourth fighter";
}

}  // namespace
