// A player sets up a match on the selection page through the slots' own controls (character,
// colour swatch and arrows, size and armour sliders) and presses fight: the fighters of the match
// carry exactly those choices in their slot records.
#include <gtest/gtest.h>

#include <string>

#include "body/abstractLife.h"
#include "body/robotCont.h"
#include "content/fighter/HumanoidColorSets.h"
#include "core/CharacterKind.h"
#include "core/GAME_STATE.h"
#include "core/SaveManager.h"
#include "core/charManager.h"
#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "menus/Abs_UI_Robot.h"
#include "menus/MenuManager.h"
#include "support/MenuFixture.h"

namespace {

// Fixture for both tests: a menu test that can also run the match started from the page, with
// helpers to wait on a condition and to find a slot's controls by name.
class PreviewChoices : public MenuTest {
protected:
    // The match needs physics and input beside the menu's modules.
    void installModules() override {
        // Both go in ahead of the base call, so they are already in the engine when the base class
        // adds its own modules.
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        MenuTest::installModules();
    }
    // Tests the condition before each frame, so one that already holds costs no frames. Reaching
    // the limit is silent, so callers assert the result afterwards. The condition is a plain
    // function pointer: lambdas passed here can't capture and must read the singletons themselves.
    void runUntil(bool (*done)(), float limitSeconds) {
        for (float t = 0.f; t < limitSeconds && !done(); t += kFrame) engine->runFrames(1, kFrame);
    }
    // Searches the children at any depth. Returns null if the name or its Button is missing, but
    // the object passed in must not be null.
    static eng::ui::Button* button(eng::GameObject* under, const std::string& name) {
        eng::Transform* t = under->transform().FindDeep(name);
        return t ? t->gameObject().GetComponent<eng::ui::Button>() : nullptr;
    }
};

TEST_F(PreviewChoices, TheMatchsFightersCarryTheSlotsCharacterColourSizeAndArmour) {
    runUntil([] { return static_cast<bool>(menus::MenuManager::instance); }, 1.f);
    ASSERT_TRUE(menus::MenuManager::instance);
    engine->runFrames(2, kFrame);
    menus::MenuManager& menu = *menus::MenuManager::instance;
    eng::ui::Button* one = menu.player1Btn ? menu.player1Btn->GetComponent<eng::ui::Button>() : nullptr;
    ASSERT_TRUE(one);
    one->Press();
    engine->runFrames(2, kFrame);

    // Slot 1: the kaiju (type 1) by the arrows from the random choice, the fifth swatch, size
    // 1.6 (stored as 1.5) and armour 3 (defence 1.5).
    eng::GameObject* card0 = menu.robotUI[0].get();
    ASSERT_TRUE(card0);
    // Eight presses at most, so a type that never comes up ends in the assertion below instead of
    // an endless loop.
    for (int guard = 0; guard < 8 && core::GAME_STATE::instance->mechas[0]->typeMecha != 1; ++guard) {
        button(card0, "CharRight")->Press();
        engine->runFrames(2, kFrame);
    }
    ASSERT_EQ(core::GAME_STATE::instance->mechas[0]->typeMecha, 1);
    menu.colorBtn[0]->Press();
    // Swatch names count from zero, so the fifth swatch is Swatch4 and the record should hold
    // colour 4.
    eng::ui::Button* swatch = button(menu.colorPanel[0].get(), "Swatch4");
    ASSERT_TRUE(swatch);
    swatch->Press();
    menu.paramBtn[0]->Press();
    menu.SizeSld[0]->setValue(1.6f);
    menu.ArmorSld[0]->setValue(3.f);
    menu.paramBtn[0]->Press();

    // Slot 2, the computer: one colour step to the right, then reset after a size change.
    const int before = core::GAME_STATE::instance->mechas[1]->color;
    button(menu.robotUI[1].get(), "ColorRight")->Press();
    menu.paramBtn[1]->Press();
    menu.SizeSld[1]->setValue(2.7f);
    // The reset should bring size and defence back to 1 but leave the colour step alone. The 2.7
    // set just above makes a reset that did nothing show up.
    menu.resetBtn[1]->Press();
    engine->runFrames(2, kFrame);

    // The expected record of one slot, indexed by the slot's player number.
    struct Want {
        int type, colour;
        float size, defence;
    };
    const int sets = static_cast<int>(menu.rb_col.size());
    // Slot 2's type was not chosen here, so the current one is taken and must survive into the
    // match. Its colour wraps round: with 8 sets and a start of 7, (7 + 1) % 8 gives 0.
    const Want want[2] = {{1, 4, 1.5f, 1.5f}, {core::GAME_STATE::instance->mechas[1]->typeMecha, (before + 1) % sets, 1.f, 1.f}};
    // Checking the records before the fight separates the two halves: a failure here lies in the
    // page's controls, a later one in how the match takes the records over.
    for (int i = 0; i < 2; ++i) {
        const core::MECHA_DATA_CLASS& r = *core::GAME_STATE::instance->mechas[static_cast<size_t>(i)];
        ASSERT_EQ(r.color, want[i].colour) << "slot " << i;
        ASSERT_FLOAT_EQ(r.size, want[i].size) << "slot " << i;
        ASSERT_FLOAT_EQ(r.defence, want[i].defence) << "slot " << i;
    }

    menu.fightBtn->GetComponent<eng::ui::Button>()->Press();
    // Both conditions are needed, as the fighters are examined below and the count alone would not
    // show that the map is loaded. The manager may still be null on early frames.
    runUntil([] {
        auto* gm = core::GameManager::Instance.get();
        return gm && gm->mapLoaded && gm->robotInMatch.size() == 2;
    }, 4.f);
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->robotInMatch.size(), 2u);
    // Fighters are matched by player number, not by their order in the list. The flags catch two
    // fighters with the same number, which would otherwise pass with one slot unchecked.
    bool seen[2] = {false, false};
    for (const auto& fighter : gm->robotInMatch) {
        ASSERT_TRUE(fighter);
        const core::MechaRef r = fighter->getClass();
        ASSERT_TRUE(r);
        // Must come before the lookups below, since the number indexes two-element arrays.
        ASSERT_TRUE(r->numPlayer == 0 || r->numPlayer == 1);
        const Want& w = want[r->numPlayer];
        seen[r->numPlayer] = true;
        EXPECT_EQ(r->typeMecha, w.type) << "slot " << r->numPlayer;
        EXPECT_EQ(r->color, w.colour) << "slot " << r->numPlayer;
        EXPECT_FLOAT_EQ(r->size, w.size) << "slot " << r->numPlayer;
        EXPECT_FLOAT_EQ(r->defence, w.defence) << "slot " << r->numPlayer;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// The humanoid robot chosen by the arrows in the first slot: its picture sways in the slot's
// colours, and the match spawns it with that colour, size and armour.
TEST_F(PreviewChoices, TheHumanoidRobotIsChosenShownAndSpawnedWithTheSlotsChoices) {
    runUntil([] { return static_cast<bool>(menus::MenuManager::instance); }, 1.f);
    ASSERT_TRUE(menus::MenuManager::instance);
    engine->runFrames(2, kFrame);
    menus::MenuManager& menu = *menus::MenuManager::instance;
    menu.player1Btn->GetComponent<eng::ui::Button>()->Press();
    engine->runFrames(2, kFrame);
    core::SaveManager::Instance->debugXp = 1000.f;  // every fighter unlocked
    const int humanoid = static_cast<int>(core::CharacterKind::humanoid);
    for (int guard = 0; guard < 12 && core::GAME_STATE::instance->mechas[0]->typeMecha != humanoid; ++guard) {
        button(menu.robotUI[0].get(), "CharRight")->Press();
        engine->runFrames(2, kFrame);
    }
    ASSERT_EQ(core::GAME_STATE::instance->mechas[0]->typeMecha, humanoid);
    menu.colorBtn[0]->Press();
    button(menu.colorPanel[0].get(), "Swatch5")->Press();
    menu.paramBtn[0]->Press();
    menu.SizeSld[0]->setValue(1.25f);
    menu.ArmorSld[0]->setValue(3.f);
    menu.paramBtn[0]->Press();
    engine->runFrames(6, kFrame);

    // The cast gives null if the first slot shows another kind of picture, which the next
    // assertion reports.
    auto* picture = dynamic_cast<menus::Abs_UI_Robot*>(core::charManager::Instance->robot_menu[0].get());
    ASSERT_TRUE(picture);
    ASSERT_TRUE(picture->enabled());
    ASSERT_FALSE(picture->spCorpsColor.empty());
    // Set 5 belongs to Swatch5 pressed above; the spawned fighter must carry the same index.
    const core::ROBOT_COLOR& set = content::humanoidColorSets()[5];
    EXPECT_EQ(picture->spCorpsColor[0]->color(), set.corps);
    EXPECT_EQ(picture->spPiedColor[0]->color(), set.pied);
    // Guards the access to parts[4] below.
    ASSERT_GT(picture->parts.size(), 4u);
    // The angle is sampled, then compared after 15 frames; a still picture would give the same
    // value again.
    const float angle = picture->parts[4]->transform().localRotation();
    engine->runFrames(15, kFrame);
    EXPECT_NE(picture->parts[4]->transform().localRotation(), angle) << "the picture sways";

    menu.fightBtn->GetComponent<eng::ui::Button>()->Press();
    runUntil([] {
        auto* gm = core::GameManager::Instance.get();
        return gm && gm->mapLoaded && gm->robotInMatch.size() == 2;
    }, 4.f);
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    // Stays null if slot 0's fighter is missing or is not a robotCont, so the assertion after the
    // loop covers both.
    body::robotCont* robot = nullptr;
    for (const auto& f : gm->robotInMatch)
        if (auto* r = dynamic_cast<body::robotCont*>(f.get()); r && r->getClass()->numPlayer == 0) robot = r;
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->getClass()->color, 5);
    EXPECT_FLOAT_EQ(robot->getClass()->size, 1.25f);
    EXPECT_FLOAT_EQ(robot->getClass()->defence, 1.5f);
    // Compares addresses: the fighter must use entry 5 of its own life's sets, not just an equal
    // set from elsewhere.
    EXPECT_EQ(robot->getRobotLife()->getRobotColor(), &robot->rl->colSets[5]);
    engine->runSeconds(0.2f, kFrame);
    // The chosen size must reach the body itself as its scale, not just the record.
    EXPECT_NEAR(robot->getCorps()->transform().localScale().x, 1.25f, 1e-4f);
}

}  // namespace
