/*
 * Checks the save manager on every update and shows the warning on the object's text, or nothing
 * when there is no manager.
 */
#include "content/menu/SaveWarningLabel.h"

#include "core/SaveManager.h"
#include "engine/ui/Text.h"

namespace content {

void SaveWarningLabel::Update() {
    auto* text = GetComponent<eng::ui::Text>();
    if (!text) return;
    const core::SaveManager* save = core::SaveManager::Instance.get();
    const char* shown = save && !save->saving() ? Warning : "";
    // Written only on a change, so the text is not reassigned every frame.
    if (text->text != shown) text->text = shown;
}

}  // namespace content
