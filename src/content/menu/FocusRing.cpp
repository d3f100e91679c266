/*
 * Switches the frame object on or off to match the event system's selection, and touches it only
 * when its state differs.
 */
#include "content/menu/FocusRing.h"

#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace content {

bool FocusRing::focused() const {
    const eng::ui::EventSystem* events = eng::ui::EventSystem::current();
    return events && events->currentSelectedGameObject() == &gameObject();
}

void FocusRing::refresh() {
    eng::GameObject* frame = ring.get();
    const bool on = focused();
    if (frame && frame->activeSelf() != on) frame->SetActive(on);
}

// Hides the frame whatever the selection says, since the control can still be the selected one.
void FocusRing::OnDisable() {
    if (eng::GameObject* frame = ring.get(); frame && frame->activeSelf()) frame->SetActive(false);
}

}  // namespace content
