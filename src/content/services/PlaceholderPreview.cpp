/*
 * Writes a menu colour choice through to the game state's record for the preview's slot.
 */
#include "content/services/PlaceholderPreview.h"

#include "core/GAME_STATE.h"

namespace content {

void PlaceholderPreview::setColor(int index) {
    colorIndex = index;
    core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    // By now colorIndex holds the choice, even when no record can take it.
    if (!gs || slot < 0 || slot >= static_cast<int>(gs->mechas.size())) return;
    if (const core::MechaRef& record = gs->mechas[static_cast<size_t>(slot)]) record->color = index;
}

}  // namespace content
