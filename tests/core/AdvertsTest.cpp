// The advert manager: staged start-up, the load / retry / show / reload cycle on a manual clock,
// and the placeholder advert of the local stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/PersistentObjects.h"
#include "core/Settings.h"
#include "core/adsManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/platform/AdvertProvider.h"
#include "engine/platform/LocalAdvertProvider.h"
#include "engine/platform/StandIns.h"
#include "support/CoreFixture.h"

namespace {

using core::adsManager;
using State = core::adsManager::AdState;

constexpr float kFrame = 0.05f;

// An advert service driven by hand: it records what it is asked and fires events only when the
// test says so.
class ScriptedAdverts : public eng::AdvertProvider {
public:
    // Only the set-up calls are listed here, in order; load and show requests are counted instead.
    std::vector<std::string> calls;
    std::string key;
    std::set<std::string> ready;
    bool initialized = false;
    int loads = 0;
    int shows = 0;

    void setSdkKey(const std::string& k) override {
        key = k;
        calls.push_back("key");
    }
    void setExtraParameter(const std::string& name, const std::string&) override { calls.push_back("param " + name); }
    void initialize() override { calls.push_back("initialize"); }
    bool isInitialized() const override { return initialized; }
    // Readiness comes from the set alone. Firing the loaded event does not change it, so a test
    // that plays a finished load has to add the unit as well.
    bool isInterstitialReady(const std::string& unit) const override { return ready.count(unit) != 0; }
    void loadInterstitial(const std::string&) override { ++loads; }
    void showInterstitial(const std::string&) override { ++shows; }

    void announceReady() {
        // Set before the event, so that a handler which asks isInitialized() gets true.
        initialized = true;
        sdkInitialized.invoke();
    }
};

const std::string kUnit(core::Settings::InterstitialUnitId);

class Adverts : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ads = std::make_shared<ScriptedAdverts>();
        // Has to be in place before a test makes its manager, which then works with this service.
        engine->setService<eng::AdvertProvider>(ads);
    }

    adsManager& make() {
        eng::GameObject* go = eng::GameObject::Create("adsManager");
        auto* m = go->AddComponent<adsManager>();
        engine->runFrames(1, kFrame);  // Start
        return *m;
    }
    // The manager with its first load asked for.
    adsManager& loading() {
        adsManager& m = make();
        // The service's set-up calls come only once the start delay has run out, so announcing it
        // ready any sooner would come before initialize. The extra frame makes sure the deadline
        // has been crossed.
        engine->runSeconds(adsManager::StartDelay + kFrame, kFrame);
        ads->announceReady();
        engine->runSeconds(adsManager::FirstLoadDelay + kFrame, kFrame);
        EXPECT_EQ(m.state, State::Loading);
        return m;
    }
    adsManager& ready() {
        adsManager& m = loading();
        // Ready first, event second: a handler that asks the service then finds the advert there.
        ads->ready.insert(kUnit);
        ads->interstitialLoaded.invoke(kUnit);
        EXPECT_EQ(m.state, State::Ready);
        return m;
    }
    // Game seconds until the next load request (at most `limit`).
    float secondsToNextLoad(float limit = 100.f) {
        const int before = ads->loads;
        // Without a request the loop ends at the limit, and the returned time is then about the
        // limit itself. One test uses that as proof that nothing was asked.
        const double start = engine->clock().time;
        while (ads->loads == before && engine->clock().time - start < limit) engine->runFrames(1, kFrame);
        return static_cast<float>(engine->clock().time - start);
    }

    // Shared with the engine, so the test can fire events and read the counts of the service the
    // manager uses.
    std::shared_ptr<ScriptedAdverts> ads;
};

TEST_F(Adverts, StartUpSetsUpTheServiceAfterItsDelayAndLoadsHalfASecondAfterItIsReady) {
    adsManager& m = make();
    EXPECT_TRUE(m.adsStarted);
    engine->runSeconds(adsManager::StartDelay - 0.1f, kFrame);
    EXPECT_TRUE(ads->calls.empty());
    // The first run stopped 0.1 s short of the delay; another 0.15 s goes 0.05 s past it, which is
    // one frame.
    engine->runSeconds(0.15f, kFrame);
    const std::vector<std::string> expected = {"key", "param " + std::string(core::Settings::AdvertExtraParameterName),
                                               "initialize"};
    EXPECT_EQ(ads->calls, expected);
    EXPECT_FALSE(ads->key.empty());
    EXPECT_TRUE(m.callbacksRegistered);

    ads->announceReady();
    engine->runSeconds(adsManager::FirstLoadDelay - 0.1f, kFrame);
    EXPECT_EQ(ads->loads, 0);
    engine->runSeconds(0.15f, kFrame);
    EXPECT_EQ(ads->loads, 1);
    EXPECT_EQ(m.state, State::Loading);

    // Starting again does nothing more.
    m.InitAds();
    engine->runSeconds(1.5f, kFrame);
    EXPECT_EQ(ads->calls.size(), 3u);
    EXPECT_EQ(ads->loads, 1);
}

TEST_F(Adverts, FailedLoadsBackOffExponentiallyUpTo64SecondsAndASuccessResetsTheSequence) {
    adsManager& m = loading();
    // The wait after failure n is 2 to the power n, held at 64: the sixth failure gives 64 and the
    // seventh, which would give 128, gives 64 again.
    const float expected[] = {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f};
    for (float delay : expected) {
        SCOPED_TRACE(delay);
        ads->interstitialLoadFailed.invoke(kUnit, eng::AdvertError{3, "no fill"});
        EXPECT_EQ(m.state, State::Idle);
        // Time moves in frames of 0.05 s, so a retry may be seen up to one frame off its exact
        // delay.
        EXPECT_NEAR(secondsToNextLoad(), delay, kFrame + 1e-3f);
        EXPECT_EQ(m.state, State::Loading);
    }
    // The limit is on the delay, not on the counter, which goes on to 7.
    EXPECT_EQ(m.loadAttempts, 7);
    ads->interstitialLoaded.invoke(kUnit);
    EXPECT_EQ(m.loadAttempts, 0);
    EXPECT_EQ(m.state, State::Ready);
    // The next failure starts over at 2 s.
    m.state = State::Loading;
    ads->interstitialLoadFailed.invoke(kUnit, eng::AdvertError{3, "no fill"});
    EXPECT_NEAR(secondsToNextLoad(), 2.f, kFrame + 1e-3f);
}

TEST_F(Adverts, AFailureWhileARetryIsPendingReplacesIt) {
    adsManager& m = loading();
    ads->interstitialLoadFailed.invoke(kUnit, eng::AdvertError{3, "no fill"});
    engine->runSeconds(1.f, kFrame);
    ads->interstitialLoadFailed.invoke(kUnit, eng::AdvertError{3, "no fill"});
    // One retry only, 4 s after the second failure.
    EXPECT_NEAR(secondsToNextLoad(), 4.f, kFrame + 1e-3f);
    // 70 s is longer than the longest retry delay of 64 s, so a leftover retry of any length would
    // show up here.
    EXPECT_GE(secondsToNextLoad(70.f), 70.f - 1e-3f);
    EXPECT_EQ(m.state, State::Loading);
}

TEST_F(Adverts, ARetryThatFiresWhileLoadingOrShowingAsksForNothing) {
    for (State busy : {State::Loading, State::Showing}) {
        SCOPED_TRACE(adsManager::stateName(busy));
        adsManager& m = loading();
        ads->interstitialLoadFailed.invoke(kUnit, eng::AdvertError{3, "no fill"});
        // The failure has already scheduled a retry for 2 s later. Changing the state now makes it
        // fire while the manager is busy, and the 2.5 s below run past that moment.
        m.state = busy;
        const int before = ads->loads;
        engine->runSeconds(2.5f, kFrame);
        EXPECT_EQ(ads->loads, before);
        EXPECT_EQ(m.state, busy);
        // The next state starts over with a new service, so no counts, handlers or pending retry
        // carry over from this pass.
        restart();
        ads = std::make_shared<ScriptedAdverts>();
        engine->setService<eng::AdvertProvider>(ads);
    }
}

TEST_F(Adverts, ShowingOnlyHappensWithAReadyAdvertAndAClosedAdvertReloadsOneFrameLater) {
    adsManager& m = make();
    m.ShowInterstitial();  // before the start-up is done
    EXPECT_EQ(ads->shows, 0);
    EXPECT_EQ(m.state, State::Idle);

    engine->runSeconds(adsManager::StartDelay + kFrame, kFrame);
    ads->announceReady();
    engine->runSeconds(adsManager::FirstLoadDelay + kFrame, kFrame);
    m.ShowInterstitial();  // still loading
    EXPECT_EQ(ads->shows, 0);
    EXPECT_EQ(m.state, State::Loading);

    ads->ready.insert(kUnit);
    ads->interstitialLoaded.invoke(kUnit);
    m.ShowInterstitial();
    EXPECT_EQ(ads->shows, 1);
    EXPECT_EQ(m.state, State::Showing);
    // Refused requests count too: two came too early and one was shown.
    EXPECT_EQ(m.showRequests, 3);
    // The service no longer holds the advert once it is shown. Left in the set, it would be found
    // by the reload, which would then go straight to Ready without a request.
    ads->ready.erase(kUnit);
    ads->interstitialDisplayed.invoke(kUnit);
    EXPECT_EQ(m.state, State::Showing);

    const int loadsBefore = ads->loads;
    ads->interstitialHidden.invoke(kUnit);
    // The close event itself leaves the state alone; the reload comes with the next frame.
    EXPECT_EQ(m.state, State::Showing);
    engine->runFrames(1, kFrame);
    EXPECT_EQ(m.state, State::Loading);
    EXPECT_EQ(ads->loads, loadsBefore + 1);

    // A failed display reloads the same way.
    ads->ready.insert(kUnit);
    ads->interstitialLoaded.invoke(kUnit);
    m.ShowInterstitial();
    ads->ready.erase(kUnit);
    // The display fails after the show request was accepted, so the manager has to leave Showing
    // without a close event.
    ads->interstitialDisplayFailed.invoke(kUnit, eng::AdvertError{1, "no advert"});
    engine->runFrames(1, kFrame);
    EXPECT_EQ(m.state, State::Loading);
    EXPECT_EQ(ads->loads, loadsBefore + 2);
}

TEST_F(Adverts, ALoadFindsAnAdvertTheServiceAlreadyHolds) {
    adsManager& m = loading();
    ads->interstitialLoadFailed.invoke(kUnit, eng::AdvertError{3, "no fill"});
    ads->ready.insert(kUnit);
    engine->runSeconds(2.1f, kFrame);
    EXPECT_EQ(m.state, State::Ready);
    // Still the one request from the start: the retry found the advert already held and went to
    // Ready without asking for another.
    EXPECT_EQ(ads->loads, 1);
}

TEST_F(Adverts, EventsOfAnotherUnitLeaveTheStateAlone) {
    adsManager& m = loading();
    const std::string other = "another_unit";
    ads->interstitialLoaded.invoke(other);
    ads->interstitialDisplayed.invoke(other);
    EXPECT_EQ(m.state, State::Loading);
    ads->interstitialLoadFailed.invoke(other, eng::AdvertError{3, "no fill"});
    EXPECT_EQ(m.state, State::Loading);
    EXPECT_EQ(m.loadAttempts, 0);
    // The failure of another unit must not leave a retry waiting either, which the state alone
    // would not reveal.
    EXPECT_FALSE(m.IsInvoking(std::string(core::Settings::CallLoadInterstitial)));
    ads->ready.insert(kUnit);
    ads->interstitialLoaded.invoke(kUnit);
    ads->interstitialHidden.invoke(other);
    // A reload would come one frame after the close event, so two frames are enough to show that
    // none was started.
    engine->runFrames(2, kFrame);
    EXPECT_EQ(m.state, State::Ready);
    ads->interstitialClicked.invoke(other);
    ads->interstitialRevenuePaid.invoke(other, 0.01);
    EXPECT_EQ(m.state, State::Ready);
}

TEST_F(Adverts, ADuplicateRemovesItselfAndTheInstanceDetachesItsHandlersWhenDestroyed) {
    adsManager& m = ready();
    eng::GameObject* copy = eng::GameObject::Create("adsManager copy");
    copy->AddComponent<adsManager>();
    // Gives the copy a frame to find the existing instance and remove itself.
    engine->runFrames(1, kFrame);
    EXPECT_EQ(adsManager::Instance.get(), &m);
    EXPECT_EQ(engine->findObjectsOfType<adsManager>().size(), 1u);
    // One handler means that the copy attached none of its own, or took them off again; otherwise
    // each event would be handled twice.
    EXPECT_EQ(ads->interstitialLoaded.size(), 1u);

    eng::Destroy(&m.gameObject());
    engine->runFrames(1, kFrame);
    EXPECT_FALSE(adsManager::Instance);
    // The sizes cannot be negative, so a sum of zero means that no event has a handler left to
    // call into the destroyed manager.
    EXPECT_EQ(ads->interstitialLoaded.size() + ads->interstitialLoadFailed.size() + ads->interstitialHidden.size() +
                  ads->interstitialDisplayed.size() + ads->interstitialDisplayFailed.size() +
                  ads->interstitialClicked.size() + ads->interstitialRevenuePaid.size() + ads->sdkInitialized.size(),
              0u);
    core::showInterstitialAdvert();  // no manager: a log line only
    EXPECT_EQ(ads->shows, 0);
}

TEST(AdvertRetry, DelaysDoubleFromTwoSecondsAndStopGrowingAt64) {
    const float expected[] = {1.f, 2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f, 64.f};
    // The table starts at zero failures, which gives 1 s. The first failure is n = 1, hence the 2
    // s seen in the retry tests.
    for (int n = 0; n < 9; ++n) EXPECT_FLOAT_EQ(adsManager::retryDelay(n), expected[n]) << n;
    // Two to this power is far beyond what a float can hold, so the limit has to keep the result
    // finite as well.
    EXPECT_FLOAT_EQ(adsManager::retryDelay(1000000), 64.f);
}

// The whole path on the local stand-in: the placeholder advert covers the screen until closed,
// and a new advert is loaded afterwards.
class AdvertsOnTheStandIn : public CoreTest {};

TEST_F(AdvertsOnTheStandIn, ThePlaceholderAppearsAndANewAdvertLoadsAfterItCloses) {
    eng::platform::installStandIns(*engine);
    auto* local = dynamic_cast<eng::LocalAdvertProvider*>(&eng::platform::adverts(*engine));
    ASSERT_NE(local, nullptr);
    core::createPersistentObjects();
    engine->runSeconds(2.5f, kFrame);
    adsManager* m = adsManager::Instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->state, State::Ready);

    core::showInterstitialAdvert();
    // The placeholder is there as soon as the call returns, before a frame has run.
    EXPECT_NE(local->placeholder(), nullptr);
    engine->runFrames(2, kFrame);
    EXPECT_EQ(m->state, State::Showing);

    local->closeAdvert();
    engine->runFrames(3, kFrame);
    EXPECT_EQ(local->placeholder(), nullptr);
    EXPECT_EQ(m->state, State::Loading);
    engine->runSeconds(eng::StandInSettings::AdvertLoadSeconds + 0.2f, kFrame);
    EXPECT_EQ(m->state, State::Ready);
}

}  // namespace
