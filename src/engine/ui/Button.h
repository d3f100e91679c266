#pragma once
#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

// A pressable control: a click (press and release over it) or a submit while it is selected
// fires onClick, while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    // Fires onClick as a click would (when active and interactable).
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void Update() override;

private:
    float flashLeft_ = 0.f;
};

}  // namespace eng::ui
