#pragma once
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Graphic;

// An on/off control: a click or a submit flips it; its check graphic is shown while it is on.
// onValueChanged fires whenever the state changes, from a click or from code.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return on_; }
    void setIsOn(bool on) { set(on, true); }
    void SetIsOnWithoutNotify(bool on) { set(on, false); }

    void OnEnable() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    void set(bool on, bool notify);
    void showGraphic();
    bool on_ = true;
};

}  // namespace eng::ui
