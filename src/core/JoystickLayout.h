#pragma once
#include <array>
#include <string>

#include "core/MatchPadLayout.h"
#include "core/b4t05.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class EventTrigger;
class Image;
class RectTransform;
struct BaseEventData;
}  // namespace ui
}  // namespace eng

namespace core {

class JoystickPad;

// Where the four on-screen pads sit: the default places for one to four human players with the
// saved layout over them, the clamps that keep each pad's centre inside the canvas, the pause
// screen's edit mode that lets the players drag their pads, the preset sizes around pause and
// resume, and the enlargement with three or more human players. Positions are the pads'
// anchored positions (JoystickPad), in canvas units.
class JoystickLayout : public MatchPadLayout {
public:
    // A pad's centre stays at least this far inside every edge of the canvas.
    static constexpr float EdgeMargin = 80.f;
    // Default places (anchored positions); the single pad of a one-player match sits with its
    // centre SinglePadFromRight from the right edge unless the player is left-handed.
    static constexpr float SinglePadFromRight = 150.f;
    static constexpr eng::Vec2 LeftPadBottom{409.4f, -159.4f};
    static constexpr eng::Vec2 RightPadBottom{109.4f, -159.4f};
    static constexpr eng::Vec2 LeftPadTop{409.4f, -359.32f};
    static constexpr eng::Vec2 RightPadTop{109.4f, -359.32f};
    static constexpr float SinglePadY = -159.4f;
    // Three players: the pause button and menu move to the right edge; four: they are centred
    // and the home button moves right.
    static constexpr float PauseRightX = -30.f;
    static constexpr float HomeShiftFourPlayers = 90.f;

    // ---- Scene data ------------------------------------------------------------------------------
    std::array<eng::Ref<JoystickPad>, 4> joyScript;
    // The pads' inner pictures, their move indicators (shown in edit mode) and event triggers.
    std::array<eng::Ref<eng::ui::Image>, 4> joystickInside;
    std::array<eng::Ref<eng::GameObject>, 4> joysticksIndicMove;
    std::array<eng::Ref<eng::ui::EventTrigger>, 4> eventTrig;
    // The pads' canvas (its rectangle is W x H canvas units).
    eng::Ref<eng::GameObject> canv;
    // The pause button, pause menu and home button; taken from the match manager when unset.
    eng::Ref<eng::GameObject> pauseG, pauseM, homeH;

    // ---- State -------------------------------------------------------------------------------------
    // The layout in use.
    b4t05 btnRef;
    // Last pointer point of each pad being dragged in edit mode (canvas units).
    std::array<eng::Vec2, 4> startTouch{};
    bool editing = false;

    // ---- The match manager's steps ----------------------------------------------------------------
    bool placePads() override;
    void saveLayout() override { saveJoystickLayout(); }
    void resizeHumanPads() override;
    void enterEditMode() override;
    void leaveEditMode() override;
    void releasePad(int pad) override;
    void setPadVisible(int pad, bool visible) override;
    void blockTouches() override;

    // ---- Layout ----------------------------------------------------------------------------------
    // The default layout of n human players, for a canvas W units wide and a first pad w wide.
    static b4t05 defaultLayout(int n, float canvasWidth, float firstPadWidth);
    // The saved layout of `count` players, coordinate by coordinate over the defaults.
    b4t05 loadJoystickLayout(int count, const b4t05& defaults) const;
    void saveJoystickLayout();
    // The preference key of one coordinate of pad `pad` in a layout of n players.
    static std::string layoutKey(int n, int pad, bool x);
    // The range pad `pad`'s anchored position is kept in: [lo, hi] per axis.
    void clampBounds(int pad, eng::Vec2& lo, eng::Vec2& hi) const;
    static void clampBounds(int pad, eng::Vec2 padSize, eng::Vec2 canvasSize, eng::Vec2& lo, eng::Vec2& hi);
    void clampJoystick(int pad);
    void clampJoystick1() { clampJoystick(0); }
    void clampJoystick2() { clampJoystick(1); }
    void clampJoystick3() { clampJoystick(2); }
    void clampJoystick4() { clampJoystick(3); }
    eng::Vec2 canvasSize() const;

    // ---- Edit mode (pointer handlers of the pads' event triggers) --------------------------------
    void tapJoystick(int pad, const eng::ui::BaseEventData& e);
    void moveJoystick(int pad, const eng::ui::BaseEventData& e);
    void endJoystick(int pad, const eng::ui::BaseEventData& e);

    void OnDestroy() override;

private:
    int humanCount() const;
    bool isHuman(int slot) const;
    JoystickPad* pad(int i) const;
    void movePauseButtons(int n);
    bool pointerOnCanvas(const eng::ui::BaseEventData& e, eng::Vec2& out) const;
};

}  // namespace core
