/*
 * Flips a stored state on click or submit, shows it through an optional graphic, then notifies
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng::ui {

void Toggle::set(bool on, bool notify) {
    if (on == on_) return;
    on_ = on;
    showGraphic();
    if (notify) onValueChanged.invoke(on_);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(on_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // set() skips unchanged states, so the graphic is matched to the state here as well.
    showGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) setIsOn(!on_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) setIsOn(!on_);
}

}  // namespace eng::ui
