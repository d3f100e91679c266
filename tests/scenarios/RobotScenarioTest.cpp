// Robot fighters in matches started as the command line starts them, and one chosen on the
// selection page: they spawn in their slots' colours, hang until the map is there, aim and
// punch with a held stick, and a robot whose cabin is broken throws its pilot and ends the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/pilot.h"
#include "content/robot/RobotColorSets.h"
#include "core/GAME_STATE.h"
#include "core/SaveManager.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/cam.h"
#include "engine/input/InputModule.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/MenuManager.h"
#include "robot/RobotController.h"
#include "robot/robotLife.h"
#include "support/MatchScenarioFixture.h"
#include "support/MenuFixture.h"

namespace {

using robot::RobotController;

class RobotScenario : public MatchScenarioFixture {};

// Follows one match in order: hanging at 1 s and 1.6 s, released by 2 s, then aiming and punching
// with the first robot and breaking the second. The later steps rely on the robots being released.
TEST_F(RobotScenario, TwoRobotsHangUntilTheFightAimAndPunchAndABrokenCabinEndsTheMatch) {
    bootMatch({.characters = {"robot", "robot"}, .pickUps = false});
    engine->runSeconds(1.f, kFrame);
    const std::vector<RobotController*> robots = fightersOf<RobotController>();
    ASSERT_EQ(robots.size(), 2u);
    for (RobotController* r : robots) {
        const core::MechaRef slot = r->getClass();
        ASSERT_TRUE(slot);
        // Compares the set by value with the one the slot's colour number selects.
        EXPECT_EQ(*r->rl->getRobotColor(), content::robotColorSets()[static_cast<size_t>(slot->color)]) << "slot " << slot->numPlayer;
        EXPECT_FALSE(r->readyToFight);
        EXPECT_EQ(r->getBassin()->constraints(), eng::Constraints2D::FreezeAll) << "hung where it was drawn";
    }
    // No colours are passed to the match, yet the two slots must differ.
    EXPECT_NE(robots[0]->getClass()->color, robots[1]->getClass()->color);
    engine->runSeconds(0.6f, kFrame);
    EXPECT_FALSE(robots[0]->readyToFight) << "1.6 s: still hanging";
    // Brings the total to 1 + 0.6 + 0.4 = 2 s, by when the map must be loaded.
    engine->runSeconds(0.4f, kFrame);
    ASSERT_TRUE(core::GameManager::Instance->mapLoaded);
    for (RobotController* r : robots) EXPECT_TRUE(r->readyToFight);

    // A held stick turns the first fist toward it.
    RobotController* a = robots[0];
    const eng::Vec2 stick{1.f, 0.f};
    hold(a, stick, 0.6f);
    // The fist points against its own up axis, hence the sign change. The angle is signed, so its
    // absolute value allows 45 degrees to either side of the stick.
    EXPECT_LT(std::abs(eng::Mathf::SignedAngle(a->getMain1()->up() * -1.f, stick)), 45.f);
    int punches = 0;
    // Counts punches that really happen: if the second call were refused despite the 0.7 s between
    // them, the count would stay at 1.
    a->onPunch.add([&punches] { ++punches; });
    a->punch();
    hold(a, stick, 0.7f);
    a->punch();
    EXPECT_EQ(punches, 2);

    // The other's cabin, ring block by ring block from the top down.
    RobotController* b = robots[1];
    body::partRobot* chest = b->getCorps()->GetComponent<body::partRobot>();
    // Stops as soon as the robot dies, so no block is broken on a dead fighter; blocks already
    // gone are skipped. The order matters because the cabin is opened from the top.
    for (int block : {0, 1, 2, 3, 4, 7, 8, 11}) {
        if (!b->isAlive()) break;
        if (body::parts* p = chest->bloc.at(static_cast<size_t>(block)).get()) p->destroyPart({}, nullptr);
    }
    // Death and the end of the match are checked before another frame runs, so both must follow
    // directly from breaking the blocks.
    EXPECT_FALSE(b->isAlive());
    EXPECT_TRUE(core::GameManager::Instance->endGame);
    engine->runSeconds(0.3f, kFrame);
    EXPECT_EQ(eng::FindObjectsOfType<characters::pilot>(true).size(), 1u) << "the pilot is thrown";
    const auto& framed = core::cam::Instance->rcCam;
    ASSERT_EQ(framed.size(), 1u) << "a duel's camera keeps only the fallen fighter";
    EXPECT_EQ(framed[0].get(), b);
    EXPECT_EQ(fightersOf<RobotController>().size(), 1u);
}

TEST_F(RobotScenario, ARobotThrownOverAWallDiesItsOwnDeathAndTheOtherWins) {
    bootMatch({.characters = {"robot", "robot"}, .pickUps = false});
    // Past the 2 s at which the test above finds the robots released, so the bodies can move when
    // thrown.
    engine->runSeconds(2.2f, kFrame);
    const std::vector<RobotController*> robots = fightersOf<RobotController>();
    ASSERT_EQ(robots.size(), 2u);
    // Picks the robot on the right-hand side, because the throw goes to the right.
    RobotController* thrown = robots[0]->getBassin()->position().x > 0.f ? robots[0] : robots[1];
    const int thrownTeam = thrown->getClass()->team;
    // Each body gets the same offset, rotation kept, and the same velocity, so the robot flies as
    // a whole without its joints being pulled apart.
    for (eng::RigidBody2D* b : thrown->getRobotLife()->getAllRb()) {
        // Fast enough to clear the wall's top rather than land on it.
        b->SetTransform(b->position() + eng::Vec2{19.f, 40.f}, b->rotation());
        b->setVelocity({12.f, 0.f});
    }
    engine->runSeconds(5.f, kFrame);
    EXPECT_FALSE(thrown->isAlive());
    EXPECT_FALSE(thrown->enabled());
    EXPECT_EQ(eng::FindObjectsOfType<characters::pilot>(true).size(), 1u);
    EXPECT_EQ(field("out_of_map"), "1");
    // The teams are 0 and 1, so 1 - team names the other side: if team 0 is thrown, the winner
    // must be 1.
    EXPECT_EQ(field("winner_team"), std::to_string(1 - thrownTeam));
    for (const std::string& line : exceptionLines) EXPECT_EQ(line.find("is not implemented by"), std::string::npos) << line;
}

// Starts from the selection page instead of booting a match directly, so it needs the menu fixture
// with the match's modules added.
class RobotChosen : public MenuTest {
protected:
    // Physics and input are installed ahead of the base class's modules.
    void installModules() override {
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        MenuTest::installModules();
    }
    // Runs frame by frame until the condition holds or the time is up. It doesn't report a
    // timeout, so the caller has to assert afterwards.
    void runUntil(bool (*done)(), float limitSeconds) {
        for (float t = 0.f; t < limitSeconds && !done(); t += kFrame) engine->runFrames(1, kFrame);
    }
    // Null means that no child has this name or that the child has no Button.
    static eng::ui::Button* button(eng::GameObject* under, const std::string& name) {
        eng::Transform* t = under->transform().FindDeep(name);
        return t ? t->gameObject().GetComponent<eng::ui::Button>() : nullptr;
    }
};

TEST_F(RobotChosen, ROBOTPickedInASlotFightsInItsColourSizeAndArmour) {
    runUntil([] { return static_cast<bool>(menus::MenuManager::instance); }, 1.f);
    ASSERT_TRUE(menus::MenuManager::instance);
    engine->runFrames(2, kFrame);
    menus::MenuManager& menu = *menus::MenuManager::instance;
    menu.player1Btn->GetComponent<eng::ui::Button>()->Press();
    engine->runFrames(2, kFrame);
    core::SaveManager::Instance->debugXp = 1000.f;  // every fighter unlocked

    eng::GameObject* card = menu.robotUI[0].get();
    ASSERT_TRUE(card);
    // Steps left until the slot holds type 11, with at most 14 presses so that a missing type
    // fails the assertion below.
    for (int guard = 0; guard < 14 && core::GAME_STATE::instance->mechas[0]->typeMecha != 11; ++guard) {
        button(card, "CharLeft")->Press();
        engine->runFrames(2, kFrame);
    }
    ASSERT_EQ(core::GAME_STATE::instance->mechas[0]->typeMecha, 11);
    // Searches the card's texts by content, so the test doesn't depend on the label's object name.
    const auto labels = card->GetComponentsInChildren<eng::ui::Text>(false);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const eng::ui::Text* t) { return t->text == "ROBOT"; }))
        << "the preview shows the robot's name";
    menu.colorBtn[0]->Press();
    button(menu.colorPanel[0].get(), "Swatch4")->Press();
    menu.paramBtn[0]->Press();
    // The record is expected to hold 1.5 for this 1.6, and a defence of 1.5 for armour 3, so
    // neither slider value arrives unchanged.
    menu.SizeSld[0]->setValue(1.6f);
    menu.ArmorSld[0]->setValue(3.f);
    menu.paramBtn[0]->Press();
    engine->runFrames(2, kFrame);

    menu.fightBtn->GetComponent<eng::ui::Button>()->Press();
    runUntil([] {
        auto* gm = core::GameManager::Instance.get();
        return gm && gm->mapLoaded && gm->robotInMatch.size() == 2;
    }, 4.f);
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    // Stays null if slot 0 has no fighter or its fighter is of another class; the assertion below
    // catches both.
    RobotController* r = nullptr;
    for (const auto& f : gm->robotInMatch)
        if (f && f->getClass() && f->getClass()->numPlayer == 0) r = dynamic_cast<RobotController*>(f.get());
    ASSERT_TRUE(r) << "slot 1 fights as the robot fighter";
    engine->runFrames(3, kFrame);
    // Swatch4 counts from zero and so selects set 4.
    EXPECT_EQ(*r->rl->getRobotColor(), content::robotColorSets()[4]);
    EXPECT_FLOAT_EQ(r->getClass()->size, 1.5f);
    EXPECT_FLOAT_EQ(r->getClass()->defence, 1.5f);
    EXPECT_NEAR(r->getCorps()->transform().localScale().x, 1.5f, 1e-4f) << "the bodies grew by the size";
}

}  // namespace
