// A whole match on the plain test fighters and the plain map, started as the command line
// starts it: the fighters spawn and stand, a death ends the match, the experience reaches the
// save file, the victory is counted, and the headless run is told to stop.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/fighter/testFighterCont.h"
#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/PersistentObjects.h"
#include "core/SaveManager.h"
#include "core/cam.h"
#include "core/victoryCount.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menus/uiGrow.h"
#include "support/MatchScenarioFixture.h"

namespace {

class MatchScenario : public MatchScenarioFixture {
protected:
    void boot(int players, int bots) { bootMatch({.players = players, .bots = bots}); }
    std::vector<content::testFighterCont*> fighters() const { return fightersOf<content::testFighterCont>(); }
};

TEST_F(MatchScenario, TwoComputerFightersStandUntilOneLosesItsHeadThenTheMatchIsBookedAndTheRunEnds) {
    boot(0, 2);
    engine->runSeconds(1.5f, kFrame);
    ASSERT_TRUE(core::GameManager::Instance);
    auto list = fighters();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(core::GameManager::Instance->mapLoaded);
    for (auto* f : list) {
        eng::Vec2 p = f->getBassin()->position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GT(p.y, 0.f);  // on the ground, not through it
        EXPECT_LT(p.y, 2.f);
    }
    EXPECT_EQ(field("alive"), "2");
    EXPECT_EQ(field("winner_team"), "none");
    EXPECT_EQ(core::cam::Instance->rcCam.size(), 2u);
    EXPECT_TRUE(core::cam::Instance->onlyBot);

    list[1]->destroyBot();
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    engine->runFrames(2, kFrame);
    EXPECT_EQ(field("alive"), "1");
    EXPECT_EQ(field("winner_team"), "0");
    EXPECT_EQ(field("xp"), "2");
    EXPECT_EQ(core::victoryCount::instance->victoryPl1, 1);
    EXPECT_EQ(core::victoryCount::instance->victoryPl2, 0);
    EXPECT_FALSE(report->finished);
    engine->runSeconds(2.1f, kFrame);
    EXPECT_TRUE(report->finished);
    EXPECT_TRUE(core::GameManager::Instance->replayBtn->activeSelf());

    // The experience is in the save file: a new run reads it back.
    restart();
    core::createPersistentObjects();
    engine->runFrames(1, kFrame);
    EXPECT_FLOAT_EQ(core::SaveManager::Instance->Data.progression.xp, 2.f);
}

TEST_F(MatchScenario, APunchThatLandsOnTheHeadKnocksItOffAndEndsTheMatch) {
    boot(0, 2);
    engine->runSeconds(1.f, kFrame);
    auto list = fighters();
    ASSERT_EQ(list.size(), 2u);
    content::testFighterCont* victim = list[0];
    content::testFighterCont* striker = list[1];
    // The striker comes down on the victim's head mid-punch.
    const eng::Vec2 head = victim->getHead()->position();
    striker->getBassin()->SetTransform(head + eng::Vec2{0.f, 1.6f}, 0.f);
    striker->getBassin()->setVelocity({0.f, -9.f});
    striker->punching = true;
    engine->runFrames(20, kFrame);
    EXPECT_FALSE(victim->isAlive());
    EXPECT_EQ(victim->getHead(), nullptr);
    EXPECT_TRUE(striker->isAlive());
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("winner_team"), "1");
}

TEST_F(MatchScenario, ReplayStartsTheSameMatchAgain) {
    boot(0, 2);
    engine->runSeconds(1.f, kFrame);
    ASSERT_EQ(fighters().size(), 2u);
    fighters()[0]->destroyBot();
    engine->runSeconds(1.f, kFrame);
    core::GameManager::Instance->btnReplay();
    engine->runSeconds(1.5f, kFrame);
    ASSERT_TRUE(core::GameManager::Instance);
    EXPECT_FALSE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(fighters().size(), 2u);
    EXPECT_EQ(core::victoryCount::instance->victoryPl2, 1);
    EXPECT_EQ(field("alive"), "2");
}

TEST_F(MatchScenario, TheHumanFighterWalksWithItsKeysAndPunchesWhenTheyAreLetGo) {
    boot(1, 1);
    engine->runSeconds(1.f, kFrame);
    auto* human = dynamic_cast<content::testFighterCont*>(core::GameManager::Instance->fighters[0].get());
    auto* computer = dynamic_cast<content::testFighterCont*>(core::GameManager::Instance->fighters[1].get());
    ASSERT_TRUE(human && computer);
    const float humanX = human->getBassin()->position().x;
    const float computerX = computer->getBassin()->position().x;

    eng::Input::keyboard().setKey(eng::Key::D, true);
    engine->runSeconds(0.5f, kFrame);
    EXPECT_GT(human->getBassin()->position().x, humanX + 1.f);
    EXPECT_NEAR(computer->getBassin()->position().x, computerX, 0.05f);  // arrows are slot 1's, and it is not human

    eng::Input::keyboard().setKey(eng::Key::D, false);
    engine->runFrames(3, kFrame);
    EXPECT_FALSE(human->canPunch);  // the release punched
}

}  // namespace

namespace {

// The camera stays on the fallen fighter at the end, zoomed in: the victory counters are in its
// view all the same, with the winner's raised, and stay there while it settles.
TEST_F(MatchScenario, TheResultShowsTheVictoryCountersInTheCamerasView) {
    boot(0, 2);
    engine->runSeconds(1.f, kFrame);
    ASSERT_EQ(fighters().size(), 2u);
    fighters()[1]->destroyBot();
    core::GameManager* gm = core::GameManager::Instance.get();
    for (float t : {0.1f, 2.f}) {
        engine->runSeconds(t, kFrame);
        const eng::render::Camera* view = core::cam::Instance->camera1.get();
        ASSERT_TRUE(view);
        const eng::Vec2 centre = view->transform().position();
        const float half = view->orthographicSize();
        for (int i = 0; i < 2; ++i) {
            eng::render::TextMesh* label = gm->victAff[i].get();
            ASSERT_TRUE(label && label->gameObject().activeInHierarchy()) << i;
            EXPECT_EQ(label->text(), i == 0 ? "1" : "0") << i;
            const eng::Vec2 at = label->transform().position();
            EXPECT_LT(std::fabs(at.y - centre.y) + label->characterSize(), half) << "counter " << i << " at " << t << " s";
            EXPECT_LT(std::fabs(at.x - centre.x), half) << "counter " << i << " at " << t << " s";
        }
    }
}

// The end screen: however far the replay button pulses and grows with the focus, it and its
// focus frame keep off the menu button and inside the band, and the rate offer stands above the
// band rather than over the buttons.
TEST_F(MatchScenario, TheEndScreensButtonsKeepApartWhileReplayPulsesWithItsFocusFrame) {
    boot(0, 2);
    engine->runSeconds(0.5f, kFrame);
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    eng::GameObject* band = gm->replayBtn.get();
    eng::GameObject* rate = gm->rateBtn.get();
    ASSERT_TRUE(band && rate);
    auto child = [](eng::GameObject* of, const char* name) -> eng::GameObject* {
        eng::Transform* t = of ? of->transform().Find(name) : nullptr;
        return t ? &t->gameObject() : nullptr;
    };
    eng::GameObject* pulse = child(band, "ReplayPulse");
    eng::GameObject* replay = child(pulse, "Replay");
    eng::GameObject* menu = child(band, "Menu");
    ASSERT_TRUE(replay && menu && pulse);
    using eng::ui::RectTransform;
    const auto* again = replay->GetComponent<eng::ui::Selectable>();
    const auto* home = menu->GetComponent<eng::ui::Selectable>();
    ASSERT_TRUE(again && home);
    constexpr float kFrame8 = 8.f;  // how far a focus frame stands out of its button
    // Half widths in the band's units: the replay button at its largest pulse and focused, the
    // menu button focused and not.
    const float pulseX = RectTransform::Of(pulse)->anchoredPosition().x;
    const float replayHalf = (RectTransform::Of(replay)->size().x * 0.5f + kFrame8) * menus::uiGrow::GrowFactor *
                             again->scales.selectedScale;
    const float menuX = RectTransform::Of(menu)->anchoredPosition().x;
    const float menuHalf = RectTransform::Of(menu)->size().x * 0.5f;
    const float menuFocusedHalf = (menuHalf + kFrame8) * home->scales.selectedScale;
    const float bandHalf = RectTransform::Of(band)->size().x * 0.5f;
    EXPECT_LT(pulseX + replayHalf, menuX - menuHalf) << "the focused replay button runs into the menu button";
    EXPECT_LT(pulseX + RectTransform::Of(replay)->size().x * 0.5f * menus::uiGrow::GrowFactor, menuX - menuFocusedHalf)
        << "the focused menu button runs into the replay button";
    EXPECT_GE(pulseX - replayHalf, -bandHalf) << "the replay button sticks out of the band";
    EXPECT_LE(menuX + menuFocusedHalf, bandHalf) << "the menu button sticks out of the band";

    const float bandTop = core::GameManager::ReplayShown.y + RectTransform::Of(band)->size().y * (1.f - RectTransform::Of(band)->pivot().y);
    const float rateBottom = core::GameManager::RateShown.y - RectTransform::Of(rate)->size().y * RectTransform::Of(rate)->pivot().y;
    EXPECT_GE(rateBottom, bandTop - 1.f) << "the rate offer covers the replay and menu buttons";
}

}  // namespace
