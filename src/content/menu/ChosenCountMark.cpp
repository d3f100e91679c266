/*
 * Compares the match's player count with the one last shown and repaints the row's faces and
 * labels only when the two differ.
 */
#include "content/menu/ChosenCountMark.h"

#include "content/menu/MenuStyle.h"
#include "core/GAME_STATE.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

void ChosenCountMark::refresh() {
    const core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    const int chosen = gs ? gs->numPlayer : 0;
    // shown_ starts at -1, so the first pass paints even when the count is 0.
    if (chosen == shown_) return;
    shown_ = chosen;
    for (int i = 0; i < Choices; ++i) {
        const bool on = i + 1 == chosen;
        const Choice& c = choices[static_cast<size_t>(i)];
        if (eng::ui::Image* face = c.face.get()) face->sprite = on ? chosenFace : normalFace;
        if (eng::ui::Text* text = c.text.get()) text->color = on ? MenuStyle::City : MenuStyle::Text;
    }
}

}  // namespace content
