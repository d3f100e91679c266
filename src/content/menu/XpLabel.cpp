/*
 * Writes the saved experience and its maximum once at start, so later changes do not show; a
 * missing save or game state counts as 0.
 */
#include "content/menu/XpLabel.h"

#include <cmath>
#include <string>

#include "core/GAME_STATE.h"
#include "core/SaveManager.h"
#include "engine/ui/Text.h"

namespace content {

void XpLabel::Start() {
    auto* text = GetComponent<eng::ui::Text>();
    if (!text) return;
    const core::SaveManager* save = core::SaveManager::Instance.get();
    const core::GAME_STATE* state = core::GAME_STATE::instance.get();
    const long xp = save ? std::lround(save->debugXp) : 0;
    const long top = state ? std::lround(state->MAX_EXP) : 0;
    // Both are rounded to whole numbers: 1249.6 of 5000 reads "XP 1250 / 5000".
    text->text = "XP " + std::to_string(xp) + " / " + std::to_string(top);
}

}  // namespace content
