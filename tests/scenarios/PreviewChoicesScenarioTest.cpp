// A player sets up a match on the selection page through the slots' own controls (character,
// colour swatch and arrows, size and armour sliders) and presses fight: the fighters of the match
// carry exactly those choices in their slot records.
#include <gtest/gtest.h>

#include <string>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "menus/MenuManager.h"
#include "support/MenuFixture.h"

namespace {

class PreviewChoices : public MenuTest {
protected:
    // The match needs physics and input beside the menu's modules.
    void installModules() override {
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        MenuTest::installModules();
    }
    void runUntil(bool (*done)(), float limitSeconds) {
        for (float t = 0.f; t < limitSeconds && !done(); t += kFrame) engine->runFrames(1, kFrame);
    }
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
    for (int guard = 0; guard < 8 && core::GAME_STATE::instance->mechas[0]->typeMecha != 1; ++guard) {
        button(card0, "CharRight")->Press();
        engine->runFrames(2, kFrame);
    }
    ASSERT_EQ(core::GAME_STATE::instance->mechas[0]->typeMecha, 1);
    menu.colorBtn[0]->Press();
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
    menu.resetBtn[1]->Press();
    engine->runFrames(2, kFrame);

    struct Want {
        int type, colour;
        float size, defence;
    };
    const int sets = static_cast<int>(menu.rb_col.size());
    const Want want[2] = {{1, 4, 1.5f, 1.5f}, {core::GAME_STATE::instance->mechas[1]->typeMecha, (before + 1) % sets, 1.f, 1.f}};
    for (int i = 0; i < 2; ++i) {
        const core::MECHA_DATA_CLASS& r = *core::GAME_STATE::instance->mechas[static_cast<size_t>(i)];
        ASSERT_EQ(r.color, want[i].colour) << "slot " << i;
        ASSERT_FLOAT_EQ(r.size, want[i].size) << "slot " << i;
        ASSERT_FLOAT_EQ(r.defence, want[i].defence) << "slot " << i;
    }

    menu.fightBtn->GetComponent<eng::ui::Button>()->Press();
    runUntil([] {
        auto* gm = core::GameManager::Instance.get();
        return gm && gm->mapLoaded && gm->robotInMatch.size() == 2;
    }, 4.f);
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->robotInMatch.size(), 2u);
    bool seen[2] = {false, false};
    for (const auto& fighter : gm->robotInMatch) {
        ASSERT_TRUE(fighter);
        const core::MechaRef r = fighter->getClass();
        ASSERT_TRUE(r);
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

}  // namespace
