/*
 * Feeds pointer downs, moves and releases into the UI event system and checks which control or
 * handler receives them. Coordinates are screen pixels on the fixture's 1920 x 1080 screen, so
 * {960, 540} is the canvas centre, where a control at anchored position {0, 0} sits. Input queued
 * on the event system is handled by the next frame, so results are read after frame() or click(),
 * which runs one itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Records what a pad receives.
class PadProbe : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    // The kind is 'd' for a press, 'm' for a drag and 'u' for a release. The values are stored by
    // copy, so a test can look at them after the event is over.
    struct Hit {
        char kind;
        int pointer;
        Vec2 pos;
    };
    std::vector<Hit> hits;
    void OnPointerDown(PointerEventData& e) override { hits.push_back({'d', e.pointerId, e.position}); }
    void OnDrag(PointerEventData& e) override { hits.push_back({'m', e.pointerId, e.position}); }
    void OnPointerUp(PointerEventData& e) override { hits.push_back({'u', e.pointerId, e.position}); }
};

}  // namespace

class PointerEventsTest : public UiTest {
protected:
    // The listener keeps the counter's address, so the counter must outlive every click on the
    // button. The position is an offset from the canvas centre: {0, 0} covers x 860 to 1060 and y
    // 490 to 590.
    Button* button(const std::string& name, Vec2 pos, int* counter) {
        Button* b = UiFactory::CreateButton(root(), name, name, {200.f, 100.f});
        rt(&b->gameObject()).setAnchoredPosition(pos);
        b->onClick.add([counter] { ++*counter; });
        return b;
    }
};

// Overlap of a and b: screen x 1010..1060; a alone: 860..1010 (both 200 wide, b 150 to the right).
TEST_F(PointerEventsTest, ClickOnOverlapReachesOnlyTheTopControl) {
    int a = 0, b = 0;
    button("a", {0.f, 0.f}, &a);
    Button* bb = button("b", {150.f, 0.f}, &b);

    // x 1030 lies inside both buttons, and b was created later, so it is on top and takes the
    // click alone.
    click(0, {1030.f, 540.f});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    click(0, {900.f, 540.f});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // A non-interactable control on top still takes the press and does nothing with it.
    bb->setInteractable(false);
    click(0, {1030.f, 540.f});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    bb->setInteractable(true);

    // Sibling order decides what is on top.
    bb->transform().SetAsFirstSibling();
    // b is now the first sibling and a is drawn over it, so the same point reaches a.
    click(0, {1030.f, 540.f});
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    // A picture that is not a raycast target lets pointers through.
    bb->transform().SetAsLastSibling();
    bb->GetComponent<Image>()->raycastTarget = false;
    click(0, {1030.f, 540.f});
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);
}

TEST_F(PointerEventsTest, ClickNeedsReleaseOverThePressedControlAndRemovedListenersStayQuiet) {
    int a = 0, extra = 0;
    Button* ba = button("a", {0.f, 0.f}, &a);
    EventToken t = ba->onClick.add([&extra] { ++extra; });
    auto& es = ui->eventSystem();
    es.pointerDown(3, {960.f, 540.f});
    // The pointer leaves the button before the release, so the press that began on it must not
    // count as a click.
    es.pointerMove(3, {100.f, 100.f});
    es.pointerUp(3, {100.f, 100.f});
    frame();
    EXPECT_EQ(a, 0);
    click(3, {960.f, 540.f});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(extra, 1);
    // The token names one listener: the counter for a stays attached and goes on to 2, while extra
    // stays at 1.
    EXPECT_TRUE(ba->onClick.remove(t));
    click(3, {960.f, 540.f});
    EXPECT_EQ(a, 2);
    EXPECT_EQ(extra, 1);
    // A cancelled touch never clicks.
    es.pointerDown(3, {960.f, 540.f});
    es.pointerCancel(3);
    frame();
    EXPECT_EQ(a, 2);
}

// Four fingers on four corner pads: each pad keeps its own finger wherever it goes and never
// hears of the others.
TEST_F(PointerEventsTest, PointersDragTheirOwnPadsIndependently) {
    const Vec2 corners[] = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}};
    PadProbe* pads[4];
    Vec2 centres[4];
    for (int i = 0; i < 4; ++i) {
        GameObject* go = UiFactory::CreateImage(root(), "pad" + std::to_string(i), {300.f, 300.f}, Color::white());
        // Using the corner as both anchor and pivot makes the offset below run inwards from that
        // corner. Pad 0 covers 100 to 400 on both axes with its centre at {250, 250}; pad 3 has
        // its centre at {1670, 830}.
        rt(go).setAnchorsAndPivot(corners[i], corners[i]);
        rt(go).setAnchoredPosition({corners[i].x > 0 ? -100.f : 100.f, corners[i].y > 0 ? -100.f : 100.f});
        pads[i] = go->AddComponent<PadProbe>();
        centres[i] = rt(go).worldRect().center();
    }
    auto& es = ui->eventSystem();
    for (int i = 0; i < 4; ++i) es.pointerDown(i, centres[i]);
    frame();
    // Every finger moves well past the drag threshold, out of its pad and over another pad.
    for (int step = 1; step <= 3; ++step) {
        // Pad 3 - i is the diagonally opposite one. At step 1 finger 0 is a third of the way, near
        // {723, 443}; at step 3 it is on the centre of pad 3. A frame after each round gives every
        // pad one drag per step.
        for (int i = 0; i < 4; ++i) es.pointerMove(i, Vec2::Lerp(centres[i], centres[3 - i], step / 3.f));
        frame();
    }
    // Finger 1 lifts over pad 2, yet pad 1 must get the release because the press began there. The
    // other three fingers stay down.
    es.pointerUp(1, centres[2]);
    frame();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& h = pads[i]->hits;
        ASSERT_FALSE(h.empty());
        for (const auto& e : h) EXPECT_EQ(e.pointer, i);
        EXPECT_EQ(h.front().kind, 'd');
        int drags = 0;
        for (const auto& e : h) drags += e.kind == 'm';
        // One press and three drags put the press at index 0 and the drags at 1 to 3, so h[3] is
        // the last drag.
        EXPECT_EQ(drags, 3);
        EXPECT_NEAR(h[3].pos.x, centres[3 - i].x, 1e-3f);  // the last drag is over the opposite pad
    }
    EXPECT_EQ(pads[1]->hits.back().kind, 'u');
    EXPECT_EQ(pads[0]->hits.back().kind, 'm');
    EXPECT_TRUE(ui->eventSystem().pointer(0)->pressed);
    EXPECT_FALSE(ui->eventSystem().pointer(1)->pressed);
}

TEST_F(PointerEventsTest, SmallMovesStayBelowTheDragThreshold) {
    GameObject* go = UiFactory::CreateImage(root(), "pad", {300.f, 300.f}, Color::white());
    PadProbe* pad = go->AddComponent<PadProbe>();
    auto& es = ui->eventSystem();
    es.pointerDown(0, {960.f, 540.f});
    // A move of 4 across and 3 up is 5 pixels long, too short to start a drag, so the press stays
    // the sole hit.
    es.pointerMove(0, {964.f, 543.f});
    frame();
    ASSERT_EQ(pad->hits.size(), 1u);
    // Now 15 pixels from the press, which is far enough for a drag.
    es.pointerMove(0, {975.f, 540.f});
    frame();
    ASSERT_EQ(pad->hits.size(), 2u);
    EXPECT_EQ(pad->hits[1].kind, 'm');
}

// Handler lists attached at run time (pads made draggable only while paused) and removed again.
TEST_F(PointerEventsTest, EventTriggerHandlersAttachAndDetachAtRunTime) {
    GameObject* go = UiFactory::CreateImage(root(), "pad", {300.f, 300.f}, Color::white());
    EventTrigger* trig = go->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    EventToken down = trig->add(EventTriggerType::PointerDown, [&](BaseEventData& e) {
        // The trigger passes the base type. The cast to a reference throws std::bad_cast if a
        // press ever arrives with other data.
        auto& p = dynamic_cast<PointerEventData&>(e);
        seen.push_back("down" + std::to_string(p.pointerId));
    });
    trig->add(EventTriggerType::Drag, [&](BaseEventData&) { seen.push_back("drag"); });
    trig->add(EventTriggerType::PointerUp, [&](BaseEventData&) { seen.push_back("up"); });
    auto& es = ui->eventSystem();
    es.pointerDown(2, {960.f, 540.f});
    es.pointerMove(2, {1000.f, 540.f});
    es.pointerUp(2, {1000.f, 540.f});
    // Press, move and release were all queued before this one frame, which must deliver them in
    // that order without merging them.
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down2", "drag", "up"}));
    EXPECT_TRUE(trig->remove(EventTriggerType::PointerDown, down));
    // clear needs no token and empties the list for its event type, whereas remove takes out the
    // one listener its token names. The release listener is left, so the second round records just
    // "up".
    trig->clear(EventTriggerType::Drag);
    seen.clear();
    es.pointerDown(2, {960.f, 540.f});
    es.pointerMove(2, {1000.f, 540.f});
    es.pointerUp(2, {1000.f, 540.f});
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"up"}));
}

TEST_F(PointerEventsTest, PressingEmptySpaceClearsTheSelection) {
    int a = 0;
    Button* b = button("a", {0.f, 0.f}, &a);
    click(0, {960.f, 540.f});
    EXPECT_EQ(ui->eventSystem().currentSelectedGameObject(), &b->gameObject());
    // This point is outside the button, so the press lands on nothing and the selection falls back
    // to null.
    click(0, {100.f, 100.f});
    EXPECT_EQ(ui->eventSystem().currentSelectedGameObject(), nullptr);
}

TEST_F(PointerEventsTest, HigherSortingOrderCanvasIsOnTop) {
    int a = 0, b = 0;
    button("a", {0.f, 0.f}, &a);
    GameObject* over = UiFactory::CreateCanvas("Over", 5);
    Button* top = UiFactory::CreateButton(&over->transform(), "top", "top", {200.f, 100.f});
    top->onClick.add([&b] { ++b; });
    // Made after, but the first canvas asks to be drawn above it.
    canvas->setSortingOrder(10);
    // Both buttons cover the centre. The first canvas now has order 10 against 5, so its button
    // wins over the one made later.
    click(0, {960.f, 540.f});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}
