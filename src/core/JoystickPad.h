#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {
class Image;
class RectTransform;
}  // namespace eng::ui

namespace core {

// One on-screen joystick of the match screen. The component sits on the base picture, a square
// image under the pads' canvas; its first child is the inner picture and its second child the
// handle. When it starts, the base is anchored to its canvas corner by its bottom-right corner,
// so its anchored position is the offset of that corner from the canvas corner, in canvas units.
//
// A press or drag on the base sets the stick value from where the pointer is: the base's centre
// is (0, 0) and its edges are 1 away; the value is capped at length 0.25. A finger pulled past
// the cap drags the base along (unless the pad stays in place), within the screen half the pad
// sits in. The four pads differ only in their index (joystick1 .. joystick4).
class JoystickPad : public eng::Component,
                    public eng::ui::IPointerDownHandler,
                    public eng::ui::IDragHandler,
                    public eng::ui::IPointerUpHandler,
                    public eng::ui::IInitializePotentialDragHandler {
public:
    // The stick value's length cap, and the divisor of the base size for the handle's travel.
    static constexpr float MaxInput = 0.25f;
    static constexpr int StartHandleDistance = 4;
    static constexpr int ResizedHandleDistance = 2;

    explicit JoystickPad(int padIndex);

    // ---- Scene data ------------------------------------------------------------------------------
    // Factors of the base's initial size: the enlarged size and the start size.
    float ratioNewSize = 1.f;
    float ratioNewSize2 = 1.f;
    // When false the base follows a finger pulled beyond the stick's reach.
    bool joystickStaysInFixedPosition = false;

    // ---- State -------------------------------------------------------------------------------------
    eng::Vec2 resizedSize{}, startSize{};
    int joystickHandleDistance = StartHandleDistance;
    // The stick value (length at most MaxInput), and the same before the cap.
    eng::Vec2 inputVector{};
    eng::Vec2 rawInput{};
    bool IsTouching = false;
    // The handle's remembered screen position: the pad's centre.
    eng::Vec2 memoCenterJoystick{};
    eng::Vec2 baseOffset{};
    // Canvas units to screen pixels, per axis (the scale of the base's parent).
    eng::Vec2 sizeCanvasParent{1.f, 1.f};
    eng::ui::Image* baseImage = nullptr;
    eng::Ref<eng::ui::Image> handleImage;

    // 0 for joystick1 .. 3 for joystick4; the slot it steers.
    int padIndex() const { return padIndex_; }
    // The canvas corner the pad is anchored to: (0, 0) bottom-left .. (1, 1) top-right.
    eng::Vec2 canvasCorner() const;
    // Both pictures were found when the pad started.
    bool usable() const { return usable_; }

    // The stick value (its z is always 0, so only x and y are kept).
    eng::Vec2 GetInputDirection() const { return inputVector; }
    // Remembers the handle's screen position as the pad's centre, and the canvas scale.
    void resetPos();
    // The two preset sizes, centred on the remembered centre.
    void setStartSize();
    void resize();
    // Lets go of the press: the stick returns to the centre.
    void release();
    // Puts the handle where the stick value points it (a press, or keys holding the pad).
    void showInput();

    // The base's rectangle and its anchored position (the bottom-right corner's offset from the
    // canvas corner, in canvas units).
    eng::ui::RectTransform* rectTransform() const;
    eng::Vec2 anchoredPosition() const;
    void setAnchoredPosition(eng::Vec2 p);
    eng::Vec2 size() const;

    void Start() override;

    void OnPointerDown(eng::ui::PointerEventData& e) override;
    void OnDrag(eng::ui::PointerEventData& e) override;
    void OnPointerUp(eng::ui::PointerEventData& e) override;
    // The stick answers the first pixel of movement, not only after the drag threshold.
    void OnInitializePotentialDrag(eng::ui::PointerEventData& e) override;

private:
    void dragStep(eng::ui::PointerEventData& e);
    void followPointer(eng::Vec2 delta);
    void applySize(eng::Vec2 newSize, int handleDistance);
    void setHandle(eng::Vec2 anchored);
    // Whether the base follows within the left half of the screen.
    bool followsInLeftHalf() const;

    int padIndex_;
    bool usable_ = false;
    // The half of the screen the base follows in, chosen when the press began.
    bool leftHalf_ = true;
};

}  // namespace core
