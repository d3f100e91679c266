/*
 * Places the pads at match start, lets players drag them while the game is paused and stores the
 * result in the preferences. placePads lays the saved coordinates over the defaults, then
 * positions and clamps each pad and records its centre. enterEditMode disables the pads and hooks
 * the drag handlers to their triggers; leaveEditMode undoes this and saves. Slots count from 0:
 * even ones are on the left, and 0 and 1 are at the bottom. The clamps and the order of the
 * defaults both rely on that numbering.
 */
#include "core/JoystickLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/JoystickPad.h"
#include "core/Settings.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace core {

namespace {
constexpr int kPads = 4;
}  // namespace

// ---- Who plays -------------------------------------------------------------------------------

int JoystickLayout::humanCount() const {
    GAME_STATE* gs = GAME_STATE::instance.get();
    // Clamped because the result bounds loops over four-element arrays. Without a game state it is
    // 0, which makes placing and saving return early.
    return gs ? eng::Mathf::Clamp(gs->numPlayer, 0, kPads) : 0;
}

bool JoystickLayout::isHuman(int slot) const {
    // With a match manager its slot states decide, so the human slots need not come first; without
    // one, the lowest slots are taken as human.
    if (GameManager* gm = GameManager::Instance.get()) return gm->playerState[slot] == PlayerSlotState::player;
    return slot < humanCount();
}

JoystickPad* JoystickLayout::pad(int i) const { return i >= 0 && i < kPads ? joyScript[i].get() : nullptr; }

eng::Vec2 JoystickLayout::canvasSize() const {
    if (auto* rt = eng::ui::RectTransform::Of(canv.get())) return rt->size();
    // Without a canvas rectangle, the parent of the first pad that has one gives the size; with
    // neither, the size is zero.
    for (int i = 0; i < kPads; ++i)
        if (JoystickPad* p = pad(i))
            if (auto* parent = p->rectTransform() ? p->rectTransform()->parentRect() : nullptr) return parent->size();
    return {};
}

// ---- Defaults, saved layouts and clamps ---------------------------------------------------------

b4t05 JoystickLayout::defaultLayout(int n, float canvasWidth, float firstPadWidth) {
    b4t05 layout;
    if (n <= 0) return layout;
    if (n == 1) {
        // The x is that of the pad's right edge, measured from the canvas's left edge. For a
        // canvas 800 wide and a pad 200 wide it is 800 + 100 - 150 = 750, so the centre is at 650,
        // which is 150 from the right.
        layout.pj.push_back({canvasWidth + firstPadWidth / 2.f - SinglePadFromRight, SinglePadY});
        return layout;
    }
    // The position in the list is the pad's slot, so the order must stay left, right, left, right
    // with the bottom pair first.
    layout.pj = {LeftPadBottom, RightPadBottom};
    if (n >= 3) layout.pj.push_back(LeftPadTop);
    if (n >= 4) layout.pj.push_back(RightPadTop);
    return layout;
}

std::string JoystickLayout::layoutKey(int n, int pad, bool x) {
    // The player count is part of the key, so each number of players keeps its own saved places.
    std::string key(Settings::PadLayoutKeyPrefix);
    key += std::to_string(n);
    key += Settings::PadLayoutKeyPad;
    key += std::to_string(pad);
    key += x ? Settings::PadLayoutKeyX : Settings::PadLayoutKeyY;
    return key;
}

b4t05 JoystickLayout::loadJoystickLayout(int count, const b4t05& defaults) const {
    b4t05 layout = defaults;
    // Limited to the defaults' length, so each coordinate read has a default to fall back on.
    const int n = std::min(count, static_cast<int>(layout.pj.size()));
    auto read = [&](const std::string& key, float fallback) {
        if (!eng::PlayerPrefs::HasKey(key)) return fallback;
        float v = eng::PlayerPrefs::GetFloat(key, fallback);
        // NaN or infinity is treated like a missing key. Only that coordinate falls back; the
        // pad's other one can still come from the preferences.
        if (!std::isfinite(v)) {
            eng::Log::Warn("pad layout: the saved value of '", key, "' is not a number; the default place");
            return fallback;
        }
        return v;
    };
    for (int i = 0; i < n; ++i) {
        eng::Vec2& p = layout.pj[static_cast<size_t>(i)];
        p.x = read(layoutKey(count, i, true), p.x);
        p.y = read(layoutKey(count, i, false), p.y);
    }
    return layout;
}

void JoystickLayout::saveJoystickLayout() {
    const int n = humanCount();
    // With no human players nothing is written, and btnRef keeps the layout it had.
    if (n <= 0) return;
    b4t05 fresh;
    for (int i = 0; i < n; ++i) {
        JoystickPad* p = pad(i);
        if (!p) continue;
        const eng::Vec2 at = p->anchoredPosition();
        eng::PlayerPrefs::SetFloat(layoutKey(n, i, true), at.x);
        eng::PlayerPrefs::SetFloat(layoutKey(n, i, false), at.y);
        fresh.pj.push_back(at);
    }
    eng::PlayerPrefs::Save();
    btnRef = std::move(fresh);
}

void JoystickLayout::clampBounds(int padIndex, eng::Vec2 w, eng::Vec2 W, eng::Vec2& lo, eng::Vec2& hi) {
    const bool left = padIndex % 2 == 0;
    const bool bottom = padIndex < 2;
    // The bounds keep the pad's centre EdgeMargin inside every edge; the anchored position is
    // the base's bottom-right corner, measured from the pad's own canvas corner.
    if (left) {
        // For a pad 200 wide on a canvas 800 wide, x runs from 180 to 820. The centre is 100 to
        // the left of it, so it runs from 80 to 720.
        lo.x = EdgeMargin + w.x / 2.f;
        hi.x = W.x + w.x / 2.f - EdgeMargin;
    } else {
        // Measured from the right edge, so values are mostly negative: the same pad runs from -620
        // to 20, which puts its centre 720 to 80 left of that edge.
        lo.x = w.x / 2.f - W.x + EdgeMargin;
        hi.x = w.x / 2.f - EdgeMargin;
    }
    if (bottom) {
        // The centre is half a height above the anchored corner. With a height of 200 on a canvas
        // 600 high, y runs from -20 to 420 and the centre from 80 to 520.
        lo.y = EdgeMargin - w.y / 2.f;
        hi.y = W.y - w.y / 2.f - EdgeMargin;
    } else {
        // Measured down from the top edge: the same pad runs from -620 to -180, so its centre
        // stays 520 to 80 below the top.
        lo.y = -w.y / 2.f - W.y + EdgeMargin;
        hi.y = -w.y / 2.f - EdgeMargin;
    }
}

void JoystickLayout::clampBounds(int padIndex, eng::Vec2& lo, eng::Vec2& hi) const {
    JoystickPad* p = pad(padIndex);
    // A missing pad counts as having no size, so the bounds are then those of a bare point.
    clampBounds(padIndex, p ? p->size() : eng::Vec2{}, canvasSize(), lo, hi);
}

void JoystickLayout::clampJoystick(int padIndex) {
    JoystickPad* p = pad(padIndex);
    if (!p) return;
    eng::Vec2 lo, hi;
    clampBounds(padIndex, lo, hi);
    const eng::Vec2 at = p->anchoredPosition();
    p->setAnchoredPosition({eng::Mathf::Clamp(at.x, lo.x, hi.x), eng::Mathf::Clamp(at.y, lo.y, hi.y)});
}

// ---- Match start -------------------------------------------------------------------------------

bool JoystickLayout::placePads() {
    GAME_STATE* gs = GAME_STATE::instance.get();
    const int n = humanCount();
    if (!gs || n <= 0) return false;
    const float W = canvasSize().x;
    JoystickPad* first = pad(0);
    const float w = first ? first->size().x : 0.f;

    bool handednessChanged = false;
    if (n == 1 && gs->leftRightModified) {
        // The handedness was just changed in the menus: its default place, not the saved one.
        btnRef.pj = {gs->leftyRighty ? LeftPadBottom : eng::Vec2{W + w / 2.f - SinglePadFromRight, SinglePadY}};
        // Cleared once used, so the next start reads the saved layout again unless the flag is set
        // anew.
        gs->leftRightModified = false;
        handednessChanged = true;
    } else {
        btnRef = loadJoystickLayout(n, defaultLayout(n, W, w));
    }
    for (int i = 0; i < n && i < static_cast<int>(btnRef.pj.size()); ++i) {
        JoystickPad* p = pad(i);
        if (!p) {
            eng::Log::Warn("pad layout: no pad ", i + 1, " to place");
            continue;
        }
        // The order matters: the clamp reads the position just set, and resetPos then records the
        // final centre. Without that last step a later change of size would put the pad back
        // around its old centre.
        p->setAnchoredPosition(btnRef.pj[static_cast<size_t>(i)]);
        clampJoystick(i);
        p->resetPos();
    }
    movePauseButtons(n);
    return handednessChanged;
}

void JoystickLayout::movePauseButtons(int n) {
    if (n < 3) return;
    GameManager* gm = GameManager::Instance.get();
    // References set on this component win; the match manager's objects only fill the gaps.
    eng::GameObject* pauseButton = pauseG ? pauseG.get() : (gm ? gm->pauseGameplay.get() : nullptr);
    eng::GameObject* pauseMenu = pauseM ? pauseM.get() : (gm ? gm->pauseMenu.get() : nullptr);
    eng::GameObject* homeButton = homeH ? homeH.get() : (gm ? gm->home.get() : nullptr);
    // Three players: to the right edge (the top-right corner has no pad); four: centred. The
    // pivot goes to the same side, so a wide button stays whole on the screen.
    const float anchorX = n == 3 ? 1.f : 0.5f;
    const float x = n == 3 ? PauseRightX : 0.f;
    for (eng::GameObject* go : {pauseButton, pauseMenu}) {
        auto* rt = eng::ui::RectTransform::Of(go);
        if (!rt) continue;
        rt->setPivot({anchorX, rt->pivot().y});
        rt->setAnchors({anchorX, rt->anchorMin().y}, {anchorX, rt->anchorMax().y});
        rt->setAnchoredPosition({x, rt->anchoredPosition().y});
    }
    // This shift is added to the button's current place, unlike the fixed x given to the pause
    // button and menu.
    if (n == 4)
        if (auto* rt = eng::ui::RectTransform::Of(homeButton))
            rt->setAnchoredPosition(rt->anchoredPosition() + eng::Vec2{HomeShiftFourPlayers, 0.f});
}

void JoystickLayout::resizeHumanPads() {
    for (int i = 0; i < kPads; ++i)
        if (JoystickPad* p = pad(i); p && isHuman(i)) p->resize();
}

// ---- Pause: edit mode ---------------------------------------------------------------------------

void JoystickLayout::enterEditMode() {
    editing = true;
    for (int i = 0; i < kPads; ++i)
        if (JoystickPad* p = pad(i)) p->setEnabled(false);
    GAME_STATE* gs = GAME_STATE::instance.get();
    // Only human players are counted here, while leaveEditMode counts the bots too. One human with
    // two bots is therefore resized both on entering and after leaving.
    if (gs && gs->numPlayer <= 2) resizeHumanPads();
    for (int i = 0; i < kPads; ++i) {
        eng::ui::EventTrigger* trigger = eventTrig[i].get();
        if (!trigger) continue;
        // Emptied first, so entering edit mode twice does not move a pad twice per drag.
        trigger->clear();
        using T = eng::ui::EventTriggerType;
        // The slot is captured by value, because the handlers run long after this loop variable is
        // gone.
        trigger->add(T::PointerDown, [this, i](eng::ui::BaseEventData& e) { tapJoystick(i, e); });
        trigger->add(T::Drag, [this, i](eng::ui::BaseEventData& e) { moveJoystick(i, e); });
        trigger->add(T::PointerUp, [this, i](eng::ui::BaseEventData& e) { endJoystick(i, e); });
    }
    for (int i = 0; i < kPads; ++i) {
        eng::ui::Image* inside = joystickInside[i].get();
        // The indicator shows only over an inner picture that is more than half opaque; a missing
        // picture hides it.
        if (eng::GameObject* indicator = joysticksIndicMove[i].get()) indicator->SetActive(inside && inside->color.a > 0.5f);
    }
}

void JoystickLayout::leaveEditMode() {
    editing = false;
    for (int i = 0; i < kPads; ++i)
        if (JoystickPad* p = pad(i)) p->setEnabled(true);
    // The start size must be set before the save, because the stored position is the bottom-right
    // corner and that moves with the size. Going from 300 to 200 wide around the same centre
    // shifts the corner 50 left and 50 up.
    for (int i = 0; i < kPads; ++i)
        if (JoystickPad* p = pad(i); p && isHuman(i)) p->setStartSize();
    for (auto& trigger : eventTrig)
        if (trigger) trigger->clear();
    saveJoystickLayout();
    GAME_STATE* gs = GAME_STATE::instance.get();
    // Done after the save, so the stored corners belong to the start size and not to this one.
    if (gs && gs->numPlayer + gs->numBot > 2) resizeHumanPads();
    for (auto& indicator : joysticksIndicMove)
        if (indicator) indicator->SetActive(false);
}

bool JoystickLayout::pointerOnCanvas(const eng::ui::BaseEventData& e, eng::Vec2& out) const {
    // The trigger passes a general event; one that carries no pointer position is refused.
    const auto* pointer = dynamic_cast<const eng::ui::PointerEventData*>(&e);
    if (!pointer) return false;
    // The point is converted in the space of the pads' parent, so differences between two points
    // can be added directly to an anchored position.
    eng::ui::RectTransform* parent = nullptr;
    for (int i = 0; i < kPads && !parent; ++i)
        if (JoystickPad* p = pad(i); p && p->rectTransform()) parent = p->rectTransform()->parentRect();
    if (!parent) parent = eng::ui::RectTransform::Of(canv.get());
    return parent && parent->ScreenPointToLocalPoint(pointer->position, out);
}

void JoystickLayout::tapJoystick(int padIndex, const eng::ui::BaseEventData& e) {
    eng::Vec2 p;
    if (padIndex >= 0 && padIndex < kPads && pointerOnCanvas(e, p)) startTouch[padIndex] = p;
}

void JoystickLayout::moveJoystick(int padIndex, const eng::ui::BaseEventData& e) {
    JoystickPad* pd = pad(padIndex);
    eng::Vec2 p;
    if (!pd || !pointerOnCanvas(e, p)) return;
    const eng::Vec2 at = pd->anchoredPosition();
    // Moves by the pointer's travel since the last event, so it doesn't matter where on the pad
    // the finger took hold: at x 300, a pointer going from 50 to 70 gives 320.
    const eng::Vec2 q = at + (p - startTouch[padIndex]);
    eng::Vec2 lo, hi;
    // The vertical limit is tested first. With hi.y at 420, a pad at (300, 410) asked to go to
    // (320, 430) ends at (300, 420), and the sideways part is dropped.
    clampBounds(padIndex, lo, hi);
    // Against an edge the pad stops: it does not slide along it.
    if (q.y < lo.y || q.y > hi.y) pd->setAnchoredPosition({at.x, eng::Mathf::Clamp(q.y, lo.y, hi.y)});
    else if (q.x < lo.x || q.x > hi.x) pd->setAnchoredPosition({eng::Mathf::Clamp(q.x, lo.x, hi.x), at.y});
    else pd->setAnchoredPosition(q);
    // Updated even when the pad was stopped, so it starts back as soon as the finger turns round.
    startTouch[padIndex] = p;
    pd->resetPos();
}

// Lifting the finger needs no work: moveJoystick has already placed the pad, and the saving waits
// for leaveEditMode.
void JoystickLayout::endJoystick(int, const eng::ui::BaseEventData&) {}

void JoystickLayout::OnDestroy() {
    // The triggers' handlers point here.
    for (auto& trigger : eventTrig)
        if (trigger) trigger->clear();
}

// ---- Switches -----------------------------------------------------------------------------------

void JoystickLayout::releasePad(int i) {
    if (JoystickPad* p = pad(i)) p->release();
}

void JoystickLayout::setPadVisible(int i, bool visible) {
    // Switches the pad's whole object, whereas edit mode only disables its component.
    if (JoystickPad* p = pad(i)) p->gameObject().SetActive(visible);
}

void JoystickLayout::blockTouches() {
    // Changes the pictures' flag, not the pads themselves; nothing in this class sets it back.
    for (int i = 0; i < kPads; ++i)
        if (JoystickPad* p = pad(i))
            for (eng::ui::Graphic* g : p->gameObject().GetComponentsInChildren<eng::ui::Graphic>(true)) g->raycastTarget = false;
}

}  // namespace core
