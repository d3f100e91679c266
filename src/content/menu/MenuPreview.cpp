/*
 * Ties the preview of a player slot to that slot's record in GAME_STATE: the colour and the label
 * are taken from the record, and colour picks and resets are written back to it. initRobotMenu has
 * to come first, because it sets numPlayer, by which the other methods find the record. The record
 * is looked up afresh through recordOf on each use, so a slot without one is skipped.
 */
#include "content/menu/MenuPreview.h"

#include <string>

#include "core/GAME_STATE.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuManager.h"
#include "menus/MenuSettings.h"

namespace content {

namespace {
core::MECHA_DATA_CLASS* recordOf(int slot) {
    core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    if (!gs || slot < 0 || slot >= static_cast<int>(gs->mechas.size())) return nullptr;
    return gs->mechas[static_cast<size_t>(slot)].get();
}
}  // namespace

void MenuPreview::initRobotMenu(int slot) {
    numPlayer = slot;
    refreshLabel();
    // A stored index that has no colour set is refused by setColor, which leaves both the picture
    // and the record as they were.
    if (core::MECHA_DATA_CLASS* record = recordOf(slot)) setColor(record->color);
}

void MenuPreview::setColor(int index) {
    if (index < 0 || index >= static_cast<int>(colSets.size())) {
        eng::Log::Warn("MenuPreview: colour set ", index, " does not exist (", colSets.size(), " sets); kept");
        return;
    }
    if (eng::ui::Image* im = picture.get()) im->color = colSets[static_cast<size_t>(index)].corps;
    if (core::MECHA_DATA_CLASS* record = recordOf(numPlayer)) record->color = index;
}

void MenuPreview::resetRobotMenu() {
    if (core::MECHA_DATA_CLASS* record = recordOf(numPlayer)) {
        record->size = 1.f;
        record->defence = 1.f;
    }
}

void MenuPreview::OnEnable() {
    if (numPlayer >= 0) refreshLabel();
}

// Roles change while a preview stays (a slot that goes from person to computer keeps its
// character), so the label follows the record every frame.
void MenuPreview::LateUpdate() { refreshLabel(); }

void MenuPreview::refreshLabel() {
    menus::MenuManager* mm = menus::MenuManager::instance.get();
    core::MECHA_DATA_CLASS* record = recordOf(numPlayer);
    // The record list and the label array have separate lengths, so the slot is checked against
    // both before typeTxt is indexed.
    if (!mm || !record || numPlayer >= menus::MenuManager::SlotCount) return;
    eng::ui::Text* label = mm->typeTxt[static_cast<size_t>(numPlayer)].get();
    if (!label) return;
    // Slots count from zero and labels from one: slot 0 gets a label ending in 1. Any other
    // control kind leaves the last text standing.
    if (record->mechaCont == core::MechaControl::player)
        label->text = std::string(menus::Settings::PersonLabel) + std::to_string(numPlayer + 1);
    else if (record->mechaCont == core::MechaControl::cpu)
        label->text = std::string(menus::Settings::ComputerLabel);
}

}  // namespace content
