/*
 * Routes clicks and submits through Press to onClick, and gives a submit a brief pressed look that
 * Update times out.
 */
#include "engine/ui/Button.h"

#include "engine/object/Time.h"

namespace eng::ui {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because an onClick handler may have disabled the button.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Show the pressed state for a moment, as a click would.
    DoStateTransition(SelectionState::Pressed, false);
    flashLeft_ = colors.fadeDuration > 0.f ? colors.fadeDuration : 0.1f;
}

void Button::Update() {
    Selectable::Update();
    if (flashLeft_ <= 0.f) return;
    // Unscaled time lets the flash end even while the game is paused.
    flashLeft_ -= Time::unscaledDeltaTime();
    if (flashLeft_ <= 0.f) evaluateAndTransition();
}

}  // namespace eng::ui
