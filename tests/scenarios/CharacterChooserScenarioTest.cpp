// A player with 50 XP in the save opens the second slot's fighter chooser with the mouse: the
// tank and the starfish are in colour, the shark is grey and its tap says at which level it
// unlocks. Back with the keys, the player picks the tank, sees its preview in the slot, and
// FIGHT! spawns the tank's fighter for that slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentAddresses.h"
#include "content/SceneIndex.h"
#include "content/creature/FighterRegistration.h"
#include "content/fighter/TestFighterTemplate.h"
#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SaveManager.h"
#include "core/charManager.h"
#include "engine/assets/Assets.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "menus/ItemExp_UI.h"
#include "menus/charPanel.h"
#include "support/MenuFixture.h"

namespace {

using eng::ui::MoveDirection;
namespace addresses = content::ContentAddresses;

class CharacterChooserScenario : public MenuTest {
protected:
    void installModules() override {
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        MenuTest::installModules();
    }
    eng::ui::EventSystem& events() { return *eng::ui::EventSystem::current(); }
    void click(eng::GameObject* go) {
        const eng::Vec2 at = eng::ui::RectTransform::Of(go)->worldRect().center();
        events().pointerDown(eng::ui::UiInputEvent::kMousePointer, at);
        events().pointerUp(eng::ui::UiInputEvent::kMousePointer, at);
        frames(1);
    }
};

TEST_F(CharacterChooserScenario, FiftyXpUnlocksTheTankAndStarfishAndTheTankChosenInTheSecondSlotFights) {
    // Fighters still to be built stand in as the plain test fighter at their own addresses.
    for (int type : {addresses::kTankType, addresses::kStarfishType, addresses::kSharkType})
        if (!eng::Assets::registry().isRegistered(addresses::kFighters[type]))
            content::creature::registerFighter(*engine, addresses::kFighters[type], [] { return content::buildTestFighter(); });
    core::SaveManager& save = *core::SaveManager::Instance;
    save.Data.progression.xp = 50.f;
    ASSERT_TRUE(save.SaveGame());
    engine->scenes().LoadScene(content::kMenuScene);
    engine->runSeconds(1.6f, kFrame);
    menus::MenuManager& mm = menu();
    mm.player1Btn->GetComponent<eng::ui::Button>()->Press();
    engine->runSeconds(0.3f, kFrame);
    ASSERT_EQ(slot(1).mechaCont, core::MechaControl::cpu);

    // The mouse opens the second slot's chooser.
    eng::Transform* openerT = mm.robotUI[1]->transform().Find("chooserBtn");
    ASSERT_TRUE(openerT);
    eng::GameObject* opener = &openerT->gameObject();
    click(opener);
    engine->runSeconds(0.5f, kFrame);
    auto* panel = engine->findObjectOfType<menus::charPanel>(true);
    ASSERT_TRUE(panel && panel->panelShown() && panel->playerSel == 1);
    auto cardOf = [&](const std::string& id) -> menus::ItemExp_UI* {
        const auto& list = panel->characterList.rewards;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].rewardId == id) return panel->cards()[i].get();
        return nullptr;
    };
    menus::ItemExp_UI* tank = cardOf("char_tank");
    menus::ItemExp_UI* star = cardOf("char_star");
    menus::ItemExp_UI* shark = cardOf("char_shark");
    ASSERT_TRUE(tank && star && shark) << "a card for each registered fighter";
    for (menus::ItemExp_UI* open : {tank, star}) EXPECT_FALSE(open->backgroundImage->color == menus::charPanel::LockedGrey);
    EXPECT_TRUE(shark->backgroundImage->color == menus::charPanel::LockedGrey);

    click(&shark->gameObject());
    EXPECT_EQ(panel->title->text, "UNLOCK SHARK AT LEVEL 7");
    EXPECT_TRUE(panel->panelShown());
    EXPECT_EQ(slot(1).typeMecha, 1) << "a locked card chooses nothing";

    // The back key closes it and gives the focus back to the slot's chooser button; Enter opens
    // it again with the focus on the slot's own fighter, the arrows lead to the tank.
    events().cancel();
    frames(1);
    EXPECT_FALSE(panel->panelShown());
    ASSERT_EQ(events().currentSelectedGameObject(), opener);
    events().submit();
    engine->runSeconds(0.5f, kFrame);
    ASSERT_TRUE(panel->panelShown());
    eng::GameObject* focus = events().currentSelectedGameObject();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus, &cardOf("char_mechas")->gameObject()) << "the kaiju's card, the slot's fighter";
    for (int step = 0; step < 12 && events().currentSelectedGameObject() != &tank->gameObject(); ++step) {
        events().navigate(MoveDirection::Right);
        frames(1);
    }
    ASSERT_EQ(events().currentSelectedGameObject(), &tank->gameObject());
    events().submit();
    frames(1);
    EXPECT_EQ(slot(1).typeMecha, 4);
    EXPECT_FALSE(panel->panelShown());
    EXPECT_EQ(events().currentSelectedGameObject(), opener) << "the focus is back on the slot";
    engine->runSeconds(0.5f, kFrame);
    core::charManager* previews = core::charManager::Instance.get();
    ASSERT_TRUE(previews);
    EXPECT_EQ(previews->charactBot[1], 4) << "the slot shows the tank's preview";
    EXPECT_TRUE(previews->robot_menu[1]);

    mm.fightBtn->GetComponent<eng::ui::Button>()->Press();
    for (float t = 0.f; t < 5.f; t += kFrame) {
        auto* gm = core::GameManager::Instance.get();
        if (gm && gm->mapLoaded && gm->robotInMatch.size() == 2) break;
        frames(1);
    }
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->robotInMatch.size(), 2u);
    EXPECT_EQ(gm->slotAdress[1], addresses::kFighters[addresses::kTankType]);
    bool seen = false;
    for (const auto& fighter : gm->robotInMatch) {
        ASSERT_TRUE(fighter);
        const core::MechaRef r = fighter->getClass();
        if (r && r->numPlayer == 1) {
            seen = true;
            EXPECT_EQ(r->typeMecha, 4);
        }
    }
    EXPECT_TRUE(seen) << "the second slot's fighter is in the match";
}

}  // namespace
