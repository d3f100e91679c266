/*
 * Exercises the UI controls through the same event system that real input reaches. A test builds
 * controls under the root, sends pointer or navigation events, runs a frame and then reads the
 * control's state, its callbacks and its rectangles. Positions are screen coordinates with y up,
 * and a control left at its default position is centred on (960, 540). The fixtures add a row of
 * buttons for navigation and a scroll view with oversized content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

using namespace eng;
using namespace eng::ui;

class ControlsTest : public UiTest {};

// Each row: a set from code, the value it leaves and whether onValueChanged fired.
TEST_F(ControlsTest, SliderClampsAndFiresOnlyOnChange) {
    Slider* s = UiFactory::CreateSlider(root(), "s", {400.f, 40.f}, 0.f, 1.f);
    std::vector<float> fired;
    s->onValueChanged.add([&fired](float v) { fired.push_back(v); });
    struct Row {
        const char* what;
        std::function<void()> act;
        float value;
        bool fires;
    };
    // The rows run in order on one slider, and each starts from the value the previous row left,
    // so they can't be reordered or removed singly. The last one, for example, gives 1 because the
    // row before lowered the maximum to 2.
    const Row rows[] = {
        {"inside the range", [&] { s->setValue(0.25f); }, 0.25f, true},
        {"same value again", [&] { s->setValue(0.25f); }, 0.25f, false},
        {"above the maximum", [&] { s->setValue(3.f); }, 1.f, true},
        {"above the maximum again", [&] { s->setValue(5.f); }, 1.f, false},
        {"below the minimum", [&] { s->setValue(-2.f); }, 0.f, true},
        {"not a number", [&] { s->setValue(std::nanf("")); }, 0.f, false},
        {"without notify", [&] { s->SetValueWithoutNotify(0.5f); }, 0.5f, false},
        {"whole numbers on a 0..10 range", [&] { s->setMaxValue(10.f); s->setWholeNumbers(true); s->setValue(3.4f); }, 3.f, true},
        {"rounds to the same whole number", [&] { s->setValue(3.2f); }, 3.f, false},
        {"maximum lowered under the value", [&] { s->setMaxValue(2.f); }, 2.f, true},
        {"normalised", [&] { s->setNormalizedValue(0.5f); }, 1.f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        size_t before = fired.size();
        r.act();
        EXPECT_FLOAT_EQ(s->value(), r.value);
        // Tested as "more than before" and not "one more", because a row may make several changes:
        // switching to whole numbers with 0.5 set can already change the value before
        // setValue(3.4) does.
        EXPECT_EQ(fired.size() > before, r.fires);
        if (r.fires) {
            EXPECT_FLOAT_EQ(fired.back(), r.value);
        }
    }
}

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFill) {
    Slider* s = UiFactory::CreateSlider(root(), "s", {400.f, 40.f}, 0.f, 100.f);
    // The handle's parent is the track that pointer positions are measured against, and it may be
    // narrower than the slider, so the test points are taken from its rectangle.
    RectTransform* area = RectTransform::Of(*s->handleRect)->parentRect();
    Rect r = area->worldRect();
    float fired = -1.f;
    s->onValueChanged.add([&fired](float v) { fired = v; });
    auto& es = ui->eventSystem();
    es.pointerDown(0, {r.x + r.width * 0.25f, r.center().y});
    frame();
    EXPECT_NEAR(s->value(), 25.f, 1e-3f);
    EXPECT_NEAR(fired, 25.f, 1e-3f);
    // The slider has no drag threshold: the first move counts, and moves past the end clamp.
    es.pointerMove(0, {r.x + r.width * 0.26f, r.center().y + 200.f});
    frame();
    // The pointer is 200 above the track by now; on a horizontal slider only x counts once the
    // drag has begun.
    EXPECT_NEAR(s->value(), 26.f, 1e-2f);
    es.pointerMove(0, {r.xMax() + 300.f, r.center().y});
    es.pointerUp(0, {r.xMax() + 300.f, r.center().y});
    frame();
    EXPECT_FLOAT_EQ(s->value(), 100.f);
    Rect fill = RectTransform::Of(*s->fillRect)->worldRect();
    Rect fillArea = RectTransform::Of(*s->fillRect)->parentRect()->worldRect();
    EXPECT_NEAR(fill.width, fillArea.width, 1e-2f);
    s->setValue(50.f);
    // No frame is run after setValue: fill and handle are already in their new place when it
    // returns.
    EXPECT_NEAR(RectTransform::Of(*s->fillRect)->worldRect().width, fillArea.width / 2.f, 1e-2f);
    EXPECT_NEAR(RectTransform::Of(*s->handleRect)->worldRect().center().x, r.center().x, 1e-2f);
}

class NavigationTest : public UiTest {
protected:
    // Places the buttons at x = -300, 0 and 300, with b[2] raised by 100, and records each change
    // of selection. The handlers capture `this` and the index by value, since `i` is gone by the
    // time they run.
    void SetUp() override {
        UiTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            b[i] = UiFactory::CreateButton(root(), "b" + std::to_string(i), "b", {160.f, 80.f});
            rt(&b[i]->gameObject()).setAnchoredPosition({(i - 1) * 300.f, (i == 2) ? 100.f : 0.f});
            auto* trig = b[i]->gameObject().AddComponent<EventTrigger>();
            trig->add(EventTriggerType::Select, [this, i](BaseEventData& e) {
                log.push_back("select" + std::to_string(i));
                EXPECT_EQ(e.selectedObject.get(), &b[i]->gameObject());
            });
            trig->add(EventTriggerType::Deselect, [this, i](BaseEventData&) { log.push_back("deselect" + std::to_string(i)); });
        }
    }
    GameObject* selected() { return ui->eventSystem().currentSelectedGameObject(); }
    // Sends one step and runs a frame, so the selection can be read directly afterwards.
    void move(MoveDirection d) {
        ui->eventSystem().navigate(d);
        frame();
    }
    Button* b[3] = {};
    std::vector<std::string> log;
};

TEST_F(NavigationTest, GamepadMovesSelectionRightAndLeft) {
    b[1]->Select();
    EXPECT_EQ(selected(), &b[1]->gameObject());
    move(MoveDirection::Right);
    // b[2] is up and to the right of b[1]; a step to the right accepts a neighbour that isn't
    // level.
    EXPECT_EQ(selected(), &b[2]->gameObject());
    move(MoveDirection::Right);  // nothing further right
    EXPECT_EQ(selected(), &b[2]->gameObject());
    move(MoveDirection::Left);
    EXPECT_EQ(selected(), &b[1]->gameObject());
    move(MoveDirection::Left);
    EXPECT_EQ(selected(), &b[0]->gameObject());
    move(MoveDirection::Up);  // b2 sits a little higher but far to the side: still the nearest above
    EXPECT_EQ(selected(), &b[2]->gameObject());
    // The old button hears Deselect before the new one hears Select. The step that found nothing
    // further right adds no entry, so a move without a target doesn't deselect and select again.
    EXPECT_EQ(log, (std::vector<std::string>{"select1", "deselect1", "select2", "deselect2", "select1", "deselect1",
                                             "select0", "deselect0", "select2"}));
}

TEST_F(NavigationTest, NavigationSkipsUnavailableControlsAndSubmitClicks) {
    int clicks = 0;
    b[2]->onClick.add([&clicks] { ++clicks; });
    b[1]->setInteractable(false);
    b[0]->Select();
    move(MoveDirection::Right);
    // b[1] is nearer but not interactable, so it is passed over and the search goes on to b[2].
    EXPECT_EQ(selected(), &b[2]->gameObject());
    ui->eventSystem().submit();
    frame();
    EXPECT_EQ(clicks, 1);
    b[0]->gameObject().SetActive(false);
    move(MoveDirection::Left);
    // With b[1] not interactable and b[0] inactive, nothing is left on that side, and the
    // selection stays instead of being cleared.
    EXPECT_EQ(selected(), &b[2]->gameObject());
    // Explicit neighbours win over geometry.
    b[2]->navigation.mode = Selectable::Navigation::Mode::Explicit;
    b[1]->setInteractable(true);
    b[2]->navigation.selectOnDown = Ref<Selectable>(b[1]);
    move(MoveDirection::Down);
    EXPECT_EQ(selected(), &b[1]->gameObject());
}

TEST_F(NavigationTest, NavigationWithNothingSelectedPicksTheFirstSelected) {
    ui->eventSystem().setFirstSelectedGameObject(&b[0]->gameObject());
    move(MoveDirection::Down);
    // The first step only sets the selection; it does not also move on from there.
    EXPECT_EQ(selected(), &b[0]->gameObject());
    Destroy(&b[0]->gameObject());
    frame();
    // Destroying the selected object leaves the selection null after the frame, not pointing at a
    // dead object.
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(NavigationTest, SliderTakesSidewaysNavigationAsSteps) {
    Slider* s = UiFactory::CreateSlider(root(), "s", {300.f, 40.f}, 0.f, 10.f);
    rt(&s->gameObject()).setAnchoredPosition({0.f, -200.f});
    s->setWholeNumbers(true);
    s->Select();
    move(MoveDirection::Right);
    move(MoveDirection::Right);
    // With whole numbers each step is 1, so two steps from 0 give 2. Sideways steps are used up by
    // the slider, which therefore keeps the selection.
    EXPECT_FLOAT_EQ(s->value(), 2.f);
    EXPECT_EQ(selected(), &s->gameObject());
    move(MoveDirection::Up);
    // Up is across the slider's axis and so moves the selection. b[1] is straight above it; the
    // other two are 300 to the side.
    EXPECT_EQ(selected(), &b[1]->gameObject());
}

TEST_F(ControlsTest, ColourAndScaleTransitionsFollowTheState) {
    Button* b = UiFactory::CreateButton(root(), "b", "b", {200.f, 100.f});
    Graphic* g = b->targetGraphic.get();
    ASSERT_NE(g, nullptr);
    // Without a fade the tint reaches its target at once, and the checks below need not wait.
    b->colors.fadeDuration = 0.f;
    b->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.f);
    auto& es = ui->eventSystem();
    es.pointerDown(0, {960.f, 540.f});
    frame();
    EXPECT_FLOAT_EQ(g->transitionTint().r, 0.5f);
    b->setInteractable(false);
    // Read without a frame in between: losing interactability changes the state inside the setter,
    // even while the pointer is still down.
    EXPECT_FLOAT_EQ(g->transitionTint().a, b->colors.disabledColor.a);
    es.pointerUp(0, {960.f, 540.f});
    b->setInteractable(true);
    b->transition = Selectable::Transition::Scale;
    b->scales.duration = 0.2f;
    frame();
    b->Select();
    // 30 frames are 0.5 s, well past the 0.2 s transition, so the scale can be compared with its
    // exact end value.
    engine->runFrames(30, 1.f / 60.f);
    EXPECT_FLOAT_EQ(b->visualScale(), b->scales.selectedScale);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheck) {
    Toggle* t = UiFactory::CreateToggle(root(), "t", "sound", {300.f, 60.f});
    std::vector<bool> fired;
    t->onValueChanged.add([&fired](bool on) { fired.push_back(on); });
    EXPECT_TRUE(t->isOn());
    click(0, {960.f, 540.f});
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic->enabled());
    t->setIsOn(false);
    t->SetIsOnWithoutNotify(true);
    // Only the click fired. Setting false again was no change, and SetIsOnWithoutNotify is silent,
    // though it still shows the check, as the next line tests.
    EXPECT_EQ(fired, std::vector<bool>{false});
    EXPECT_TRUE(t->graphic->enabled());
}

class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The view is 300 high and the content 900, which leaves 600 to scroll. The tests'
        // positions are built on that number.
        sv = UiFactory::CreateScrollView(root(), "sv", {400.f, 300.f}, {400.f, 900.f});
        sv->horizontal = false;
        content = RectTransform::Of(*sv->content);
    }
    ScrollRect* sv = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionMapsTheContentEdges) {
    // Content starts at the top: vertical position 1.
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1.f, 1e-4f);
    sv->setVerticalNormalizedPosition(0.f);
    // The content moves up as the view goes down, so y = (1 - position) * 600: 600 at the bottom,
    // 300 half way.
    EXPECT_NEAR(content->anchoredPosition().y, 600.f, 1e-3f);
    sv->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300.f, 1e-3f);
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollTest, DragScrollsAndElasticSpringsBack) {
    std::vector<Vec2> changes;
    sv->onValueChanged.add([&changes](Vec2 n) { changes.push_back(n); });
    auto& es = ui->eventSystem();
    es.pointerDown(0, {960.f, 540.f});
    for (int i = 1; i <= 10; ++i) es.pointerMove(0, {960.f, 540.f + 20.f * i});
    frame();
    // Ten moves of 20 in one frame add up to 200, and the content follows the pointer one to one
    // while inside its range.
    EXPECT_NEAR(content->anchoredPosition().y, 200.f, 1e-3f);
    es.pointerUp(0, {960.f, 740.f});
    // Pulled down past the top: the content stretches less than the pointer and springs back.
    es.pointerDown(1, {960.f, 540.f});
    es.pointerMove(1, {960.f, 240.f});
    frame();
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.f);
    // From 200, a pull of 300 would reach -100 if the content followed fully. Landing between -100
    // and 0 shows the resistance past the edge.
    EXPECT_GT(pulled, 200.f - 300.f);
    es.pointerUp(1, {960.f, 240.f});
    engine->runFrames(120, 1.f / 60.f);
    // Two seconds of frames let the spring settle; it only comes close to 0, hence the wide
    // tolerance.
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.5f);
    EXPECT_FALSE(changes.empty());
    sv->movementType = ScrollRect::MovementType::Clamped;
    es.pointerDown(2, {960.f, 540.f});
    es.pointerMove(2, {960.f, 140.f});
    frame();
    // Clamped movement has no stretch: the content is already at its top, so a pull of 400 leaves
    // it at 0.
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
}
