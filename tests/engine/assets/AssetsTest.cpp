/*
 * Loads assets by address while stepping the engine frame by frame, and checks that the answer
 * comes through a callback on a later frame and not inside the call. The fixture registers one
 * picture whose factory counts its runs, which tells a shared asset from one made again. Tests
 * pass record() as the callback, run frames(), then compare the collected strings with the status
 * and reference count in the registry. Pictures have two kinds of owner here: the registry, and
 * the fixture's own list of results.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetModule.h"
#include "engine/assets/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

struct Picture {
    std::string label;
};

class AssetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets::install(*engine);
        // The factory raises made, so made counts how often a picture is built, not how often it
        // is asked for.
        Assets::registerAsset<Picture>("icons/robot", [this] {
            ++made;
            return std::make_shared<Picture>(Picture{"robot"});
        });
    }
    // Records each result as "label" or "!error".
    AssetRegistry::Callback<Picture> record() {
        return [this](const AssetResult<Picture>& r) {
            results.push_back(r.succeeded() ? r.asset->label : "!" + r.error);
            // This extra owner keeps a picture alive after the registry lets go, so a test that
            // watches for its end must clear held first.
            if (r.succeeded()) held.push_back(r.asset);
        };
    }
    void frames(int n) { engine->runFrames(n, 1.f / 60.f); }

    int made = 0;
    std::vector<std::string> results;
    std::vector<std::shared_ptr<Picture>> held;
};

TEST_F(AssetsTest, LoadCompletesOnALaterFrameAndIsShared) {
    Assets::Load<Picture>("icons/robot", record());
    Assets::Load<Picture>("icons/robot", record());
    EXPECT_TRUE(results.empty());  // never inside Load
    EXPECT_EQ(Assets::status("icons/robot"), AssetStatus::Waiting);
    frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"robot", "robot"}));
    EXPECT_EQ(made, 1);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0], held[1]);
    EXPECT_EQ(Assets::status("icons/robot"), AssetStatus::Loaded);
    // One reference per answered request, although the factory ran once, so it takes two releases
    // to let the picture go.
    EXPECT_EQ(Assets::registry().referenceCount("icons/robot"), 2);

    // Already loaded: served from what is held, still on a later frame.
    Assets::Load<Picture>("icons/robot", record());
    EXPECT_EQ(results.size(), 2u);
    frames(1);
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(made, 1);
}

TEST_F(AssetsTest, RequestsDuringALongLoadWaitForIt) {
    // With 2 load frames the first frame starts the load, the second still waits and the third
    // answers. The request made in between joins the same load and is answered with it.
    Assets::registry().setLoadFrames("icons/robot", 2);
    Assets::Load<Picture>("icons/robot", record());
    frames(1);
    EXPECT_EQ(Assets::status("icons/robot"), AssetStatus::Loading);
    Assets::Load<Picture>("icons/robot", record());
    EXPECT_EQ(Assets::registry().waitingCount("icons/robot"), 2u);
    frames(1);
    EXPECT_TRUE(results.empty());
    frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"robot", "robot"}));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Assets::registry().waitingCount("icons/robot"), 0u);
}

TEST_F(AssetsTest, UnknownAddressFailsThroughTheCallback) {
    Assets::Load<Picture>("icons/nothing", record());
    EXPECT_TRUE(results.empty());
    frames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find("unknown address 'icons/nothing'"), std::string::npos) << results[0];
    EXPECT_EQ(Assets::status("icons/nothing"), AssetStatus::Failed);
    // A failed load leaves no reference behind, so there is nothing to release.
    EXPECT_FALSE(Assets::Release("icons/nothing"));
}

TEST_F(AssetsTest, FailuresOfKnownAddresses) {
    Assets::registry().injectFailure("icons/robot", "disk on fire");
    Assets::Load<Picture>("icons/robot", record());
    frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"!disk on fire"}));
    // An injected failure answers before the factory is run.
    EXPECT_EQ(made, 0);
    // A failure does not stick to the address: once the injection is cleared, a new load succeeds.
    Assets::registry().clearInjectedFailure("icons/robot");
    Assets::Load<Picture>("icons/robot", record());
    frames(1);
    EXPECT_EQ(results.back(), "robot");

    Assets::registerAsset<Picture>("icons/empty", [] { return std::shared_ptr<Picture>(); });
    Assets::registerAsset<Picture>("icons/throws", []() -> std::shared_ptr<Picture> { throw std::runtime_error("bad"); });
    Assets::Load<Picture>("icons/empty", record());
    Assets::Load<Picture>("icons/throws", record());
    int wrongType = 0;
    // The address exists but was registered as a Picture, so asking for another type fails through
    // the callback. It counts apart, which leaves results with four entries: the injected error,
    // "robot", the null asset and the throw.
    Assets::Load<std::string>("icons/robot", [&](const AssetResult<std::string>& r) { wrongType += !r.succeeded(); });
    frames(1);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[2][0], '!');
    EXPECT_NE(results[3].find("bad"), std::string::npos);
    EXPECT_EQ(wrongType, 1);
}

TEST_F(AssetsTest, DestroyedRequesterIsNotCalledBack) {
    GameObject* slot = engine->createObject("slot", false);
    Assets::Load<Picture>("icons/robot", slot, record());
    Destroy(slot);
    frames(1);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Assets::status("icons/robot"), AssetStatus::NotLoaded);  // nobody asked any more

    // Destroyed while the load runs: the result is not kept either.
    Assets::registry().setLoadFrames("icons/robot", 1);
    GameObject* other = engine->createObject("other", false);
    // A Ref serves as the requester just as a raw pointer does.
    Ref<GameObject> handle(other);
    Assets::Load<Picture>("icons/robot", handle, record());
    frames(1);
    EXPECT_EQ(Assets::status("icons/robot"), AssetStatus::Loading);
    Destroy(other);
    // With one load frame the answer would fall due on the first of these frames, so the second
    // gives a stray callback time to show.
    frames(2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Assets::status("icons/robot"), AssetStatus::NotLoaded);
    EXPECT_EQ(Assets::registry().referenceCount("icons/robot"), 0);
}

TEST_F(AssetsTest, ReleaseLetsGoAfterTheLastHolder) {
    Assets::Load<Picture>("icons/robot", record());
    Assets::Load<Picture>("icons/robot", record());
    frames(1);
    // A weak pointer sees the picture's end without holding it. Two loads gave two references, so
    // the first release leaves it loaded and the second destroys it.
    std::weak_ptr<Picture> watch = held[0];
    held.clear();
    EXPECT_TRUE(Assets::Release("icons/robot"));
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(Assets::status("icons/robot"), AssetStatus::Loaded);
    EXPECT_TRUE(Assets::Release("icons/robot"));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Assets::status("icons/robot"), AssetStatus::NotLoaded);
    EXPECT_FALSE(Assets::Release("icons/robot"));
    Assets::Load<Picture>("icons/robot", record());
    frames(1);
    // Nothing was kept after the last release, so the new load runs the factory a second time.
    EXPECT_EQ(made, 2);
}

TEST_F(AssetsTest, CallbacksMayLoadAgainOrThrow) {
    Assets::Load<Picture>("icons/robot", [this](const AssetResult<Picture>&) {
        results.push_back("first");
        Assets::Load<Picture>("icons/robot", record());  // answered next frame, not in this phase
    });
    frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"first"}));
    frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"first", "robot"}));

    expectedExceptions = 1;
    // Queued ahead of the recording request, so the throw happens before the other callback has
    // had its turn.
    Assets::Load<Picture>("icons/robot", [](const AssetResult<Picture>&) { throw std::runtime_error("boom"); });
    Assets::Load<Picture>("icons/robot", record());
    frames(1);
    EXPECT_EQ(results.back(), "robot");  // the others still run
    ASSERT_EQ(exceptionLines.size(), 1u);
    EXPECT_NE(exceptionLines[0].find("icons/robot"), std::string::npos);
}

TEST_F(AssetsTest, CancelledRequestIsDropped) {
    AssetRequest r = Assets::Load<Picture>("icons/robot", record());
    // Cancelled before any frame has run, while the request is still waiting.
    Assets::Cancel(r);
    frames(1);
    EXPECT_TRUE(results.empty());
}

}  // namespace
