// The character previews of the selection page in the real menu scene: the slot's size and
// armour through its sliders, reset, the parameter and colour panels, the colour number's bounds,
// the person-or-computer label, the mirror of right-hand slots, the motion, and what a replaced
// or unbound preview still does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentAddresses.h"
#include "content/menu/PreviewArt.h"
#include "content/menu/PreviewTemplates.h"
#include "content/robot/RobotColorSets.h"
#include "content/menu/SquidPreviewMenu.h"
#include "core/CharacterKind.h"
#include "core/SaveManager.h"
#include "core/charManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/Abs_UI_Robot.h"
#include "menus/MenuManager.h"
#include "menus/MenuSettings.h"
#include "menus/PreviewMenu.h"
#include "menus/PreviewRules.h"
#include "menus/randomMenu.h"
#include "menus/robotMenu.h"
#include "menus/snakeMenu.h"
#include "menus/stickVorgaxMenu.h"
#include "menus/stickbrakkaMenu.h"
#include "menus/tankMenu.h"
#include "support/MenuFixture.h"

namespace {

using core::CharacterKind;
using menus::PreviewMenu;

constexpr int kKaiju = static_cast<int>(CharacterKind::dinoBot);
constexpr int kApe = static_cast<int>(CharacterKind::brakkastick);
constexpr int kSnake = static_cast<int>(CharacterKind::snake);
// The random slot's kind is the enumerator mechas; showing it gives a randomMenu.
constexpr int kRandom = static_cast<int>(CharacterKind::mechas);

class Previews : public MenuTest {
protected:
    // Opens the selection page with two persons and two computers, so slot 0 has a person's label
    // and slot 2 a computer's. The frames at the end let the loader place the previews that the
    // tests then look up.
    void SetUp() override {
        MenuTest::SetUp();
        menu().setMainPage(false);
        menu().setSelectionPage(true);
        menu().setNumPlayer(2);
        menu().cpuChange(2);
        frames(2);
    }

    // Looks the slot up afresh on each call because the loader replaces the preview when the kind
    // changes. The result is null without a loader, for an empty slot, or when the object there is
    // not a PreviewMenu.
    PreviewMenu* preview(int slot) {
        auto* loader = core::charManager::Instance.get();
        return loader ? dynamic_cast<PreviewMenu*>(loader->robot_menu[static_cast<size_t>(slot)].get()) : nullptr;
    }
    // Shows a kind in a slot and lets the loader place it.
    PreviewMenu* show(int slot, int kind) {
        // A pointer from an earlier call for the same slot is dead after this, so tests keep the
        // returned one or look it up again.
        menu().setCharacter(slot, kind);
        frames(2);
        return preview(slot);
    }
    eng::GameObject* selected() { return eng::ui::EventSystem::current()->currentSelectedGameObject(); }
    // Asks for the object's own active flag, not its parents', and counts an empty reference as
    // hidden.
    static bool shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }
    template <class T>
    static bool shown(const eng::Ref<T>& c) {
        return c && c->gameObject().activeSelf();
    }
    // Size acts on the picture inside the preview, so the scale is read from there. The slot must
    // hold a preview.
    eng::Vec2 pictureScale(int slot) { return preview(slot)->robot->transform().localScale(); }
};

TEST_F(Previews, SizeMovesInQuarterStepsWithHalvesToEvenAndScalesThePicture) {
    struct Case {
        float slider, size;
    };
    // Steps are counted in quarters and a half goes to the even count: 1.125 is 4.5 steps and
    // becomes 4, or 1.0, while 1.375 is 5.5 and becomes 6, or 1.5, as does 1.625 from 6.5. The
    // ends are bounds: 0.6 would round to 0.5 but gives 0.75, and 3.2 would round to 3.25 but
    // gives 3.
    const Case cases[] = {{0.6f, 0.75f}, {1.1f, 1.f}, {1.125f, 1.f}, {1.375f, 1.5f}, {1.625f, 1.5f}, {3.2f, 3.f}};
    ASSERT_TRUE(preview(0));
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(menus::PreviewRules::quantizedSize(c.slider), c.size) << c.slider;
        // Through the slot's own slider, whose range clamps 0.6 and 3.2 first.
        preview(0)->OnSizeValueChanged(c.slider);
        EXPECT_FLOAT_EQ(slot(0).size, c.size) << c.slider;
        // The picture's scale at size 1 is 0.8, so size 1.5 gives 1.2 on both axes.
        EXPECT_EQ(pictureScale(0), (eng::Vec2{0.8f * c.size, 0.8f * c.size})) << c.slider;
    }
    // Moving the real slider reaches the same handler: 2.1 is 8.4 quarter steps, which rounds to
    // 8, or 2.0.
    menu().SizeSld[0]->setValue(2.1f);
    EXPECT_FLOAT_EQ(slot(0).size, 2.f);
}

TEST_F(Previews, TheArmourSliderShowsTwiceTheDefenceAndNeverGivesNone) {
    menu().ArmorSld[0]->setValue(2.f);
    EXPECT_FLOAT_EQ(slot(0).defence, 1.f);
    menu().ArmorSld[0]->setValue(4.f);
    EXPECT_FLOAT_EQ(slot(0).defence, 2.f);
    // The slider's range starts above nothing, and the handler keeps to it.
    EXPECT_GT(menu().ArmorSld[0]->minValue(), 0.f);
    menu().ArmorSld[0]->setValue(0.f);
    EXPECT_GT(slot(0).defence, 0.f);
    // Called directly as well, so the handler itself must refuse zero and not lean on the slider's
    // range.
    preview(0)->OnArmorValueChanged(0.f);
    EXPECT_GT(slot(0).defence, 0.f);

    // A new preview loads the slider from the record: defence 1.5 shows as 3.
    slot(1).defence = 1.5f;
    // This is exactly nine quarter steps, so loading it into the slider and back through the
    // rounding leaves it unchanged.
    slot(1).size = 2.25f;
    show(1, kApe);
    EXPECT_FLOAT_EQ(menu().ArmorSld[1]->value(), 3.f);
    EXPECT_FLOAT_EQ(menu().SizeSld[1]->value(), 2.25f);
    // Setting the slider while binding must not write another value back into the record.
    EXPECT_FLOAT_EQ(slot(1).defence, 1.5f);
    EXPECT_EQ(pictureScale(1), (eng::Vec2{0.8f * 2.25f, 0.8f * 2.25f}));
}

TEST_F(Previews, ResetRestoresSizeAndArmourAndTheirSlidersWithOneClick) {
    menu().SizeSld[2]->setValue(2.5f);
    menu().ArmorSld[2]->setValue(4.f);
    ASSERT_FLOAT_EQ(slot(2).size, 2.5f);
    // Opens the parameters first, since the reset button lies in that panel and a hidden button
    // takes no press.
    menu().paramBtn[2]->Press();
    // Counted after the panel has opened, so that press is left out. Reset moves two sliders as
    // well, and the single extra sound below shows that they add none.
    const int clicks = menu().sfxSource->oneShotsPlaying();
    menu().resetBtn[2]->Press();
    EXPECT_FLOAT_EQ(slot(2).size, 1.f);
    EXPECT_FLOAT_EQ(slot(2).defence, 1.f);
    EXPECT_FLOAT_EQ(menu().ArmorSld[2]->value(), 2.f);
    EXPECT_FLOAT_EQ(menu().SizeSld[2]->value(), 1.f);
    EXPECT_EQ(pictureScale(2), (eng::Vec2{0.8f, 0.8f}));
    ASSERT_TRUE(menu().btnClip);
    EXPECT_EQ(menu().sfxSource->oneShotsPlaying(), clicks + 1);
}

// Presses on the slot's buttons, one after another, and what each leaves shown and selected.
TEST_F(Previews, TheParameterAndColourPanelsFollowOneStateMachine) {
    // Param and Stats work the same panel and behave alike. Arrow is not a press on a button but
    // the call that sets a colour from outside the panel.
    enum Press { Param, Stats, Colour, Swatch3, Arrow };
    // Same means that the focus stays where it was before the step, wherever that was.
    enum Sel { Same, Reset, FirstColour, ColourButton };
    struct Row {
        Press press;
        bool param, colour, colourButton;
        Sel selected;
    };
    // The rows run in order on one slot, each starting from what the one before left, so inserting
    // or moving a row changes what the later ones should expect. The colour button is hidden when
    // either panel opens; setting a colour brings it back even with the parameters open, which is
    // what lets the next row press it.
    const Row rows[] = {
        {Colour, false, true, false, FirstColour},
        {Param, false, false, true, Same},  // an open colour panel is only closed
        {Param, true, false, false, Reset},
        {Stats, false, false, true, Same},
        {Colour, false, true, false, FirstColour},
        {Swatch3, false, false, true, ColourButton},  // back to the button that opened the panel
        {Stats, true, false, false, Reset},
        {Arrow, true, false, true, Same},  // a colour from the arrows leaves the parameters open and the focus
        {Colour, false, true, false, FirstColour},  // opening the colours closes the parameters
        {Colour, false, true, false, Same},         // the colour button is hidden meanwhile: no press
        {Param, false, false, true, Same},
    };
    const int s = 1;
    eng::ui::Button* swatch3 = nullptr;
    // The colour panel is still closed here, so the search has to include inactive children.
    for (eng::ui::Button* b : menu().colorPanel[s]->GetComponentsInChildren<eng::ui::Button>(true))
        if (b->gameObject().name() == "Swatch3") swatch3 = b;
    ASSERT_TRUE(swatch3);
    int i = 0;
    for (const Row& r : rows) {
        const std::string where = "row " + std::to_string(++i);
        // Taken before the press, because Same is judged against it afterwards.
        eng::GameObject* before = selected();
        switch (r.press) {
        case Param: menu().paramBtn[s]->Press(); break;
        case Stats: menu().statsBtn[s]->Press(); break;
        case Colour: menu().colorBtn[s]->Press(); break;
        case Swatch3: swatch3->Press(); break;
        case Arrow: menu().setColorPl(s, 5); break;
        }
        EXPECT_EQ(shown(menu().paramPanel[s]), r.param) << where;
        EXPECT_EQ(shown(menu().colorPanel[s]), r.colour) << where;
        EXPECT_EQ(shown(menu().colorBtn[s]), r.colourButton) << where;
        eng::GameObject* want = before;
        switch (r.selected) {
        case Same: break;
        case Reset: want = &menu().resetBtn[s]->gameObject(); break;
        case FirstColour: want = menu().FirstColorSelect[s].get(); break;
        case ColourButton: want = &menu().colorBtn[s]->gameObject(); break;
        }
        EXPECT_EQ(selected(), want) << where;
    }
    // The swatch and the arrows stored their sets, and the colour button shows the last one.
    menu().setColorPl(s, 5);
    EXPECT_EQ(slot(s).color, 5);
    EXPECT_EQ(menu().colorBtnImage[s]->color, preview(s)->colIcon[5]);
}

TEST_F(Previews, BindingClosesTheColourPanelShowsTheSlotsColourAndGivesTheFocusToTheColourButton) {
    // The old preview's panel is opened first, so that binding the new one has something to close.
    menu().colorBtn[3]->Press();
    ASSERT_TRUE(shown(menu().colorPanel[3]));
    // Written to the record before the kind changes, since the new preview takes its colour from
    // there.
    slot(3).color = 7;
    PreviewMenu* p = show(3, kSnake);
    ASSERT_TRUE(dynamic_cast<menus::snakeMenu*>(p));
    EXPECT_FALSE(shown(menu().colorPanel[3]));
    EXPECT_TRUE(shown(menu().colorBtn[3]));
    EXPECT_EQ(menu().colorBtnImage[3]->color, p->colIcon[7]);
    EXPECT_EQ(selected(), &menu().colorBtn[3]->gameObject());
    EXPECT_EQ(p->rb_Col, p->colSets[7]);
    // The colour panel's swatches wear the kind's icons.
    const auto swatches = menu().colorPanel[3]->GetComponentsInChildren<eng::ui::Button>(true);
    // Swatch i must wear icon i, so the counts have to match before the two lists are walked
    // together.
    ASSERT_EQ(swatches.size(), p->colIcon.size());
    for (size_t i = 0; i < swatches.size(); ++i)
        EXPECT_EQ(swatches[i]->gameObject().GetComponent<eng::ui::Image>()->color, p->colIcon[i]) << i;
}

TEST_F(Previews, AColourNumberOutsideTheSetsTakesTheFirstAndTheRecordKeepsWhatWasShown) {
    PreviewMenu* p = preview(0);
    ASSERT_TRUE(p);
    const int sets = p->colorCount();
    ASSERT_GE(sets, content::PreviewTemplates::MinColorSets);
    struct Case {
        int asked, stored;
    };
    // Covers the last valid number, the first one past it, a negative one, a far one and an
    // ordinary one. Numbers outside fall back to 0 and are not clamped to the nearest end: asking
    // for the count itself gives 0, not the last set.
    for (Case c : {Case{sets - 1, sets - 1}, {sets, 0}, {-1, 0}, {40, 0}, {3, 3}}) {
        p->setColor(c.asked);
        EXPECT_EQ(slot(0).color, c.stored) << c.asked;
        // The same rule is checked against the core's own function, so the preview and the rest of
        // the game agree on the colour a number means.
        EXPECT_EQ(slot(0).color, core::ROBOT_COLOR::checkedIndex(c.asked, static_cast<size_t>(sets))) << c.asked;
        EXPECT_EQ(p->rb_Col, p->colSets[static_cast<size_t>(c.stored)]) << c.asked;
    }
    // A record with a number another kind allowed is corrected when the slot's preview binds.
    slot(2).color = 99;
    show(2, kApe);
    EXPECT_EQ(slot(2).color, 0);
}

TEST_F(Previews, EachSlotsLabelFollowsItsRoleAndAnEmptySlotKeepsItsText) {
    EXPECT_EQ(menu().typeTxt[0]->text, std::string(menus::Settings::PersonLabel) + "1");
    EXPECT_EQ(menu().typeTxt[2]->text, std::string(menus::Settings::ComputerLabel));
    // A text that no role produces, so any rewrite of the label would show.
    menu().typeTxt[3]->text = "OLD";
    // The role is changed only in the record; one frame is enough for the label to follow it.
    // Labels count from one, so slot 3 reads as person 4.
    slot(3).mechaCont = core::MechaControl::none;
    frames(1);
    EXPECT_EQ(menu().typeTxt[3]->text, "OLD");
    slot(3).mechaCont = core::MechaControl::player;
    frames(1);
    EXPECT_EQ(menu().typeTxt[3]->text, std::string(menus::Settings::PersonLabel) + "4");
}

TEST_F(Previews, RightHandSlotsAreMirroredAndOnlyPastTheCentre) {
    // Slots 2 and 3 stand on the right half and face back towards the centre.
    for (int s = 0; s < 4; ++s) {
        ASSERT_TRUE(preview(s)) << s;
        EXPECT_FLOAT_EQ(preview(s)->robot->transform().localYaw(), s >= 2 ? 180.f : 0.f) << "slot " << s;
    }
    // A preview exactly at the centre of the screen is not mirrored; one a hundredth right is.
    eng::Transform* card = &menu().robotUI[0]->transform();
    // The centre is taken from the root canvas and turned into world coordinates, the same space
    // in which the preview is placed below.
    const auto* canvas = eng::ui::RectTransform::Of(card->root()->gameObject());
    ASSERT_TRUE(canvas);
    const float centre = canvas->TransformPoint(canvas->rect().center()).x;
    content::PreviewArt art;
    for (float dx : {0.f, 0.01f}) {
        eng::GameObject* go = content::PreviewTemplates::build(kApe, art);
        go->transform().SetParent(card, false);
        // The position is set after parenting and before binding: the parent would otherwise shift
        // it, and the mirroring checked here comes from the binding.
        go->transform().setPosition({centre + dx, 300.f});
        auto* m = go->GetComponent<PreviewMenu>();
        m->initRobotMenu(0);
        EXPECT_FLOAT_EQ(m->robot->transform().localYaw(), dx > 0.f ? 180.f : 0.f) << dx;
        eng::Destroy(go);
    }
}

TEST_F(Previews, AReplacedPreviewsHandlersNoLongerFireAndNoneAreAddedTwice) {
    PreviewMenu* first = show(0, kApe);
    ASSERT_TRUE(first);
    // The reference turns false once its object is gone. The raw pointer is kept only to compare
    // addresses and is not dereferenced after the replacement.
    eng::Ref<PreviewMenu> old(first);
    PreviewMenu* second = show(0, kSnake);
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    EXPECT_FALSE(old) << "the old preview is gone";
    // One press of the colour button toggles the colour panel once (twice would close it again).
    menu().colorBtn[0]->Press();
    EXPECT_TRUE(shown(menu().colorPanel[0]));

    // Binding again keeps one handler per control.
    second->initRobotMenu(0);
    EXPECT_EQ(menu().ArmorSld[0]->onValueChanged.size(), 1u);
    EXPECT_EQ(menu().SizeSld[0]->onValueChanged.size(), 1u);
    EXPECT_EQ(menu().resetBtn[0]->onClick.size(), 1u);
    menu().colorBtn[0]->Press();
    EXPECT_TRUE(shown(menu().colorPanel[0]));

    // Teardown takes exactly the preview's handlers and gives the focus to the fight button.
    const size_t paramBefore = menu().paramBtn[0]->onClick.size();
    eng::Destroy(&second->gameObject());
    // The teardown's effects are read after a frame has passed.
    frames(1);
    EXPECT_EQ(menu().ArmorSld[0]->onValueChanged.size(), 0u);
    EXPECT_EQ(menu().paramBtn[0]->onClick.size(), paramBefore - 1);
    EXPECT_EQ(selected(), menu().fightBtn.get());
}

TEST_F(Previews, AnUnboundPreviewOrAShortSpriteListDoesNothing) {
    content::PreviewArt art;
    // Built but not bound to a slot, so none of the calls below may reach a record or a panel.
    // Slot 0 is watched because it is what an index left at zero would hit.
    eng::GameObject* go = content::PreviewTemplates::build(kKaiju, art);
    auto* loose = go->GetComponent<PreviewMenu>();
    ASSERT_TRUE(loose);
    const core::MECHA_DATA_CLASS before = slot(0);
    const bool colourShown = shown(menu().colorPanel[0]);
    loose->setColor(4);
    loose->resetRobotMenu();
    loose->OnSizeValueChanged(2.f);
    loose->OnArmorValueChanged(4.f);
    loose->showMenu();
    loose->showColor();
    EXPECT_EQ(slot(0), before);
    EXPECT_EQ(shown(menu().colorPanel[0]), colourShown);
    EXPECT_FALSE(shown(menu().paramPanel[0]));

    eng::GameObject* robotGo = content::PreviewTemplates::buildRobot(art);
    auto* robot = robotGo->GetComponent<menus::robotMenu>();
    ASSERT_TRUE(robot);
    ASSERT_EQ(robot->sp.size(), 8u);
    // Five pictures instead of eight: the robot's painting needs the whole list, so it is skipped
    // entirely and even the head, which is still present, keeps its colour. The record still
    // stores the chosen number.
    robot->sp.resize(5);
    // Read before binding, because binding applies a colour too.
    const eng::Color head = robot->sp[0]->color;
    robot->initRobotMenu(0);
    robot->setColor(2);
    EXPECT_EQ(robot->sp[0]->color, head);
    EXPECT_EQ(slot(0).color, 2);
    EXPECT_EQ(std::string(robot->sp[0]->gameObject().name()), "Head");
}

TEST_F(Previews, TheRobotEndsInTheVisorColourAndTheOthersTintTheirGroups) {
    content::PreviewArt art;
    eng::GameObject* go = content::PreviewTemplates::buildRobot(art);
    go->transform().SetParent(&menu().robotUI[0]->transform(), false);
    auto* robot = go->GetComponent<menus::robotMenu>();
    robot->initRobotMenu(0);
    robot->setColor(1);
    // Picture 6 is the visor and takes its own colour; the other seven take the head's.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(robot->sp[static_cast<size_t>(i)]->color, i == 6 ? robot->colSets[1].Visor : robot->colSets[1].Tete) << i;

    auto* kaiju = dynamic_cast<menus::stickVorgaxMenu*>(show(1, kKaiju));
    ASSERT_TRUE(kaiju);
    kaiju->setColor(4);
    const core::ROBOT_COLOR& set = kaiju->colSets[4];
    ASSERT_FALSE(kaiju->spMainColor.empty());
    // The kaiju's three groups draw on three fields of one set: Tete for the body, Visor for the
    // eyes and avantBras for the spikes listed in spPicColor.
    for (const auto& im : kaiju->spMainColor) EXPECT_EQ(im->color, set.Tete);
    for (const auto& im : kaiju->spEyeColor) EXPECT_EQ(im->color, set.Visor);
    for (const auto& im : kaiju->spPicColor) EXPECT_EQ(im->color, set.avantBras);
}

TEST_F(Previews, EveryKindHasAPreviewMenuWithTwelveColourSetsAndAsManyIcons) {
    content::PreviewArt art;
    struct Kind {
        int kind;
        const char* menu;
    };
    const Kind kinds[] = {{0, "randomMenu"}, {1, "stickVorgaxMenu"}, {2, "stickbrakkaMenu"}, {3, "snakeMenu"},
                          {4, "tankMenu"},   {6, "MenuPreview"},     {7, "SquidPreviewMenu"},
                          {11, "robotMenu"}};
    for (const Kind& k : kinds) {
        eng::GameObject* go = content::PreviewTemplates::build(k.kind, art);
        auto* m = go->GetComponent<PreviewMenu>();
        ASSERT_TRUE(m) << k.menu;
        // Only part of the type name is compared, so a qualifier around it does not matter.
        EXPECT_NE(m->typeName().find(k.menu), std::string::npos) << m->typeName();
        EXPECT_GE(m->colSets.size(), static_cast<size_t>(content::PreviewTemplates::MinColorSets)) << k.menu;
        // One number indexes both lists, so a shorter icon list would leave some sets without a
        // colour for the button.
        EXPECT_EQ(m->colIcon.size(), m->colSets.size()) << k.menu;
        EXPECT_TRUE(m->robot) << k.menu;
        eng::Destroy(go);
    }
    EXPECT_EQ(content::PreviewTemplates::colorSets(11), content::robotColorSets()) << "the robot's preview wears its own sets";
}

TEST_F(Previews, TheRandomSlotTurnsTwoDegreesAFrameWhateverTheFrameTime) {
    auto* random = dynamic_cast<menus::randomMenu*>(show(0, kRandom));
    ASSERT_TRUE(random);
    ASSERT_FALSE(random->sp.empty());
    auto yaw = [random] { return random->sp.front()->gameObject().transform().localYaw(); };
    // Three frames turn the picture by 6 degrees at any frame length; a turn scaled by time would
    // differ across these three. Adding 360 before the remainder handles the wrap: from 359 to 5
    // gives 6, not -354.
    for (float dt : {1.f / 30.f, 1.f / 120.f, 0.25f}) {
        const float before = yaw();
        engine->runFrames(3, dt);
        EXPECT_NEAR(std::fmod(yaw() - before + 360.f, 360.f), 6.f, 1e-3f) << dt;
    }
}

TEST_F(Previews, PiecesSwayAboutTheirRestAnglesByTheGameClock) {
    auto* ape = dynamic_cast<menus::stickbrakkaMenu*>(show(2, kApe));
    auto* snake = dynamic_cast<menus::snakeMenu*>(show(3, kSnake));
    ASSERT_TRUE(ape && snake);
    // The rest angles are read only after a frame has run, when each list should be as long as its
    // list of pieces.
    frames(1);
    ASSERT_EQ(ape->baseAngles.size(), ape->parts.size());
    ASSERT_EQ(snake->baseAnglesInverse.size(), snake->partsInverse.size());
    // Brings an angle into the range from -180 to 180 so that it can be compared with a signed
    // sway: 350 becomes -10.
    auto angle = [](const eng::Ref<eng::GameObject>& go) {
        const float a = go->transform().localRotation();
        return a > 180.f ? a - 360.f : a;
    };
    // No frame may run between this reading and the checks, as the expected sine must use the time
    // at which the pieces were last posed.
    const float t = static_cast<float>(now());
    const float s = std::sin(t * ape->speed);
    for (size_t i = 0; i < ape->parts.size(); ++i)
        EXPECT_NEAR(angle(ape->parts[i]), ape->baseAngles[i] + ape->angleMax * s, 1e-3f) << i;
    const float ss = std::sin(t * snake->speed);
    for (size_t i = 0; i < snake->parts.size(); ++i)
        EXPECT_NEAR(angle(snake->parts[i]), snake->baseAngles[i] + snake->angleMax * ss, 1e-3f) << i;
    // These pieces swing against the others: the same sine is subtracted from their rest angles.
    for (size_t i = 0; i < snake->partsInverse.size(); ++i)
        EXPECT_NEAR(angle(snake->partsInverse[i]), snake->baseAnglesInverse[i] - snake->angleMax * ss, 1e-3f) << i;
}

TEST_F(Previews, TheArrowsReachTheSquidWhoseSkinTakesTheHeadColourAndWhoseTentaclesCurlInTurn) {
    constexpr int kSquid = static_cast<int>(CharacterKind::squid);
    core::SaveManager::Instance->debugXp = 95.f;  // the squid unlocked
    // Starts one kind before the squid so that a single step of the arrows, and not a direct
    // choice, has to reach it.
    menu().setCharacter(1, kSquid - 1);
    frames(2);
    menu().stepCharacter(1, 1);
    frames(2);
    EXPECT_EQ(slot(1).typeMecha, kSquid);
    auto* squid = dynamic_cast<content::SquidPreviewMenu*>(preview(1));
    ASSERT_TRUE(squid);

    squid->setColor(5);
    const core::ROBOT_COLOR& set = squid->colSets[5];
    ASSERT_FALSE(squid->skin.empty());
    for (const auto& im : squid->skin) EXPECT_EQ(im->color, set.Tete);
    EXPECT_EQ(menu().colorBtnImage[1]->color, set.Tete);

    // Each segment sways about its rest angle a little behind the one above it.
    frames(1);
    ASSERT_GT(squid->parts.size(), 1u);
    ASSERT_EQ(squid->baseAngles.size(), squid->parts.size());
    const float t = static_cast<float>(now());
    for (size_t i = 0; i < squid->parts.size(); ++i) {
        float a = squid->parts[i]->transform().localRotation();
        if (a > 180.f) a -= 360.f;
        // The lag grows with the index: segment 0 has none, segment 1 has CurlLag and segment 2
        // twice that, so the curl travels along the list.
        const float lag = content::SquidPreviewMenu::CurlLag * static_cast<float>(i);
        EXPECT_NEAR(a, squid->baseAngles[i] + squid->angleMax * std::sin(t * squid->speed - lag), 1e-3f) << i;
    }
}

TEST_F(Previews, ASelectionPulseBringsEachControlBackToItsOwnRestScale) {
    eng::GameObject* reset = &menu().resetBtn[0]->gameObject();
    // A rest scale other than 1 shows whether the pulse returns to the control's own scale or to a
    // fixed one.
    reset->transform().setLocalScale({0.8f, 0.8f});
    eng::ui::BaseEventData e;
    e.selectedObject = reset;
    preview(0)->selectSFX(e);
    frames(1);
    EXPECT_GT(reset->transform().localScale().x, 0.8f);
    // A second selection in the middle of the first pulse.
    preview(0)->selectSFX(e);
    runUntil(now() + 0.5);
    EXPECT_NEAR(reset->transform().localScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(reset->transform().localScale().y, 0.8f, 1e-4f);
}

// The picture of a character made of tagged pieces drives its slot like every preview.
TEST_F(Previews, APartBuiltPreviewDrivesItsSlotsControlsToo) {
    // The slot's own preview makes way, as the loader's replacement does.
    eng::Destroy(&preview(1)->gameObject());
    frames(1);
    // Both values are in the record before binding, so the checks below show what the new preview
    // loads and what it corrects.
    slot(1).color = 40;
    slot(1).defence = 1.5f;
    eng::GameObject* root = engine->instantiate(content::ContentAddresses::kHumanoid, {0.f, 0.f}, 0.f);
    ASSERT_TRUE(root);
    auto* ui = root->GetComponent<menus::Abs_UI_Robot>();
    ASSERT_TRUE(ui);
    root->transform().SetParent(&menu().robotUI[1]->transform(), false);
    // Bound twice on purpose, after parenting: the second call must replace the first one's
    // handlers and not add to them.
    ui->initRobotMenu(1);
    ui->initRobotMenu(1);
    frames(3);
    EXPECT_EQ(slot(1).color, 0) << "a number outside the sets takes the first, in the record too";
    EXPECT_FLOAT_EQ(menu().ArmorSld[1]->value(), 3.f);
    EXPECT_EQ(menu().ArmorSld[1]->onValueChanged.size(), 1u);
    EXPECT_EQ(menu().colorBtnImage[1]->color, ui->colIcon[0]);

    // This is 5.5 quarter steps, rounded to the even 6, so the size rule is the same as for the
    // other previews.
    menu().SizeSld[1]->setValue(1.375f);
    EXPECT_FLOAT_EQ(slot(1).size, 1.5f);
    menu().colorBtn[1]->Press();
    EXPECT_TRUE(shown(menu().colorPanel[1]));
    // Choosing a colour closes the open panel, as a press on a swatch does.
    ui->setColor(2);
    EXPECT_EQ(slot(1).color, 2);
    EXPECT_FALSE(shown(menu().colorPanel[1]));
    // The parameters are opened so that the reset button is visible and takes the press.
    menu().paramBtn[1]->Press();
    menu().resetBtn[1]->Press();
    EXPECT_FLOAT_EQ(slot(1).size, 1.f);
    EXPECT_FLOAT_EQ(slot(1).defence, 1.f);

    // Destroying the picture must take its handlers off the slot's controls, as with the other
    // previews.
    eng::Destroy(root);
    frames(1);
    EXPECT_EQ(menu().ArmorSld[1]->onValueChanged.size(), 0u);
}

}  // namespace
