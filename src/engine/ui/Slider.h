#pragma once
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

// A value between a minimum and a maximum, set by dragging along the slider, by navigation
// along its axis, or from code. The value is always clamped into the range (and rounded when
// wholeNumbers is set); onValueChanged fires whenever a set, from any source, changes it.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    // The filled part (stretched from the start to the value) and the handle (placed at the value).
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnMove(AxisEventData& e) override;
    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;
    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;

    // Places the fill and the handle for the current value.
    void updateVisuals();

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    bool horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    float stepSize() const { return whole_ ? 1.f : (max_ - min_) * 0.1f; }
    void updateDrag(const PointerEventData& e);

    float min_ = 0.f;
    float max_ = 1.f;
    bool whole_ = false;
    float value_ = 0.f;
    Direction direction_ = Direction::LeftToRight;
    Vec2 handleOffset_{};
};

}  // namespace eng::ui
