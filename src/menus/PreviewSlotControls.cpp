/*
 * Ties a preview menu to the widgets that MenuManager holds for one slot. Widget access goes
 * through manager(), which turns the slot number into a live menu, so a bad slot or an absent menu
 * ends the call early. An instance holds just the bound slot and six event tokens, while the
 * static methods need no binding and take the slot as an argument. Panel changes are decided by
 * PreviewPanels::next: the code here reads the old state from the objects, applies the new one and
 * then moves the focus.
 */
#include "menus/PreviewSlotControls.h"

#include <array>
#include <string>

#include "core/GAME_STATE.h"
#include "core/MECHA_DATA_CLASS.h"
#include "core/ROBOT_MENU_CLASS.h"
#include "core/charManager.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/MenuManager.h"
#include "menus/MenuSettings.h"
#include "menus/PreviewRules.h"

namespace menus {

namespace {

template <class T>
T* at(const std::array<eng::Ref<T>, MenuManager::SlotCount>& list, int slot) {
    // The index is not range-checked, so callers pass a slot that manager() has accepted; a
    // negative one would wrap to a huge size_t.
    return list[static_cast<size_t>(slot)].get();
}

bool shown(const eng::GameObject* go, bool fallback) { return go ? go->activeSelf() : fallback; }

void show(eng::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void drop(eng::ui::Slider* s, eng::EventToken& token) {
    if (s && token) s->onValueChanged.remove(token);
    // Cleared even when the control is gone, so a later bind or unbind does not meet a stale
    // token.
    token = {};
}
void drop(eng::ui::Button* b, eng::EventToken& token) {
    if (b && token) b->onClick.remove(token);
    token = {};
}

template <class T>
eng::GameObject* objectOf(T* c) {
    return c ? &c->gameObject() : nullptr;
}

}  // namespace

core::MECHA_DATA_CLASS* PreviewSlotControls::record(int slot) {
    core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    if (!gs || slot < 0 || slot >= static_cast<int>(gs->mechas.size())) return nullptr;
    return gs->mechas[static_cast<size_t>(slot)].get();
}

MenuManager* PreviewSlotControls::manager(int slot) {
    if (slot < 0 || slot >= MenuManager::SlotCount) return nullptr;
    MenuManager* mm = MenuManager::instance.get();
    // A menu that is being destroyed counts as absent, so an unbind that runs from a destructor
    // during teardown leaves its controls alone.
    return mm && !mm->isDestroying() ? mm : nullptr;
}

void PreviewSlotControls::bind(int slot, const eng::Component& owner, Handlers h) {
    // The old handlers go first, while slot_ still names the slot they were added to. Overwriting
    // the tokens instead would leave those handlers registered with no means of removing them.
    unbind();
    MenuManager* mm = manager(slot);
    if (!mm) return;
    slot_ = slot;
    if (eng::ui::Slider* s = at(mm->ArmorSld, slot); s && h.armor) armor_ = s->onValueChanged.add(&owner, h.armor);
    if (eng::ui::Slider* s = at(mm->SizeSld, slot); s && h.size) size_ = s->onValueChanged.add(&owner, h.size);
    if (eng::ui::Button* b = at(mm->resetBtn, slot); b && h.reset) reset_ = b->onClick.add(&owner, h.reset);
    if (eng::ui::Button* b = at(mm->paramBtn, slot); b && h.param) param_ = b->onClick.add(&owner, h.param);
    if (eng::ui::Button* b = at(mm->colorBtn, slot); b && h.color) color_ = b->onClick.add(&owner, h.color);
    // The stats button shares the parameter handler; panelEvent tells the two buttons apart by the
    // focused object. The handler is passed as an lvalue both times, since moving it at the first
    // registration would leave this one empty.
    if (eng::ui::Button* b = at(mm->statsBtn, slot); b && h.param) stats_ = b->onClick.add(&owner, h.param);
}

void PreviewSlotControls::unbind() {
    const int slot = slot_;
    // Unbound from here on, whichever way out is taken. At -1 manager() gives null, so a repeated
    // unbind merely clears the tokens.
    slot_ = -1;
    MenuManager* mm = manager(slot);
    if (!mm) {
        armor_ = size_ = reset_ = param_ = stats_ = color_ = {};
        return;
    }
    drop(at(mm->ArmorSld, slot), armor_);
    drop(at(mm->SizeSld, slot), size_);
    drop(at(mm->resetBtn, slot), reset_);
    drop(at(mm->paramBtn, slot), param_);
    drop(at(mm->colorBtn, slot), color_);
    drop(at(mm->statsBtn, slot), stats_);
}

void PreviewSlotControls::loadSliders(int slot, const core::MECHA_DATA_CLASS& r) {
    MenuManager* mm = manager(slot);
    if (!mm) return;
    // The record keeps defence rather than armour, so the value is converted to the slider's
    // scale; the size goes over unchanged.
    if (eng::ui::Slider* s = at(mm->ArmorSld, slot)) s->setValue(PreviewRules::armorFromDefence(r.defence));
    if (eng::ui::Slider* s = at(mm->SizeSld, slot)) s->setValue(r.size);
}

void PreviewSlotControls::refreshLabel(int slot) {
    MenuManager* mm = manager(slot);
    const core::MECHA_DATA_CLASS* r = record(slot);
    eng::ui::Text* label = mm ? at(mm->typeTxt, slot) : nullptr;
    if (!r || !label) return;
    // Slots count from 0 and labels from 1, so slot 0 gets the number 1. A control kind that is
    // neither player nor cpu leaves the text as it was.
    if (r->mechaCont == core::MechaControl::player)
        label->text = std::string(Settings::PersonLabel) + std::to_string(slot + 1);
    else if (r->mechaCont == core::MechaControl::cpu)
        label->text = std::string(Settings::ComputerLabel);
}

void PreviewSlotControls::showColors(int slot, const eng::Color& current, const std::vector<eng::Color>& icons) {
    MenuManager* mm = manager(slot);
    if (!mm) return;
    if (eng::ui::Image* im = at(mm->colorBtnImage, slot)) im->color = current;
    // The card's flat picture follows the slot's colour number too (only this slot's).
    mm->matchFlatPictureToSlot(slot);
    eng::GameObject* panel = at(mm->colorPanel, slot);
    if (!panel) return;
    size_t i = 0;
    // Swatch i takes icon i. With 3 icons and 5 buttons, the first three are coloured and shown
    // and the last two hidden; with more icons than buttons, the surplus icons get no swatch.
    for (eng::ui::Button* swatch : panel->GetComponentsInChildren<eng::ui::Button>(true)) {
        const bool used = i < icons.size();
        if (used)
            if (eng::ui::Image* face = swatch->gameObject().GetComponent<eng::ui::Image>()) face->color = icons[i];
        show(&swatch->gameObject(), used);
        ++i;
    }
}

void PreviewSlotControls::panelEvent(int slot, PreviewPanels::Event e) {
    MenuManager* mm = manager(slot);
    if (!mm) return;
    eng::GameObject* param = at(mm->paramPanel, slot);
    eng::GameObject* colour = at(mm->colorPanel, slot);
    eng::GameObject* colourButton = objectOf(at(mm->colorBtn, slot));
    // An absent panel counts as closed and an absent colour button as shown, so the state machine
    // gets a complete state either way.
    const PreviewPanels::State now{shown(param, false), shown(colour, false), shown(colourButton, true)};
    const PreviewPanels::Step step = PreviewPanels::next(now, e);
    // The control that opens a panel gets the focus back when it closes.
    const auto s = static_cast<size_t>(slot);
    // Only a change from closed to open records an opener, and the selection is read before the
    // objects below are switched on or off.
    if (step.state.paramPanel && !now.paramPanel) {
        eng::ui::EventSystem* events = eng::ui::EventSystem::current();
        eng::GameObject* pressed = events ? events->currentSelectedGameObject() : nullptr;
        eng::GameObject* stats = objectOf(at(mm->statsBtn, slot));
        // The null test on pressed matters: with nothing selected and no stats button the two
        // would compare equal, and a null opener would be stored in place of the parameter button.
        mm->panelOpener[s] = pressed && pressed == stats ? stats : objectOf(at(mm->paramBtn, slot));
    } else if (step.state.colorPanel && !now.colorPanel) {
        mm->panelOpener[s] = colourButton;
    }
    show(param, step.state.paramPanel);
    show(colour, step.state.colorPanel);
    show(colourButton, step.state.colorBtn);
    // What the panels cover cannot be pressed or focused while one of them is open.
    const bool covered = step.state.paramPanel || step.state.colorPanel;
    for (const eng::Ref<eng::GameObject>& under : mm->underPanels[s]) show(under.get(), !covered);
    // The focus moves after the visibility changes, so a target that this step has just revealed
    // is already switched on.
    switch (step.focus) {
    case PreviewPanels::Focus::Keep: break;
    case PreviewPanels::Focus::ResetButton: mm->selectControl(objectOf(at(mm->resetBtn, slot))); break;
    case PreviewPanels::Focus::FirstColor: mm->selectControl(at(mm->FirstColorSelect, slot)); break;
    case PreviewPanels::Focus::ColorButton: mm->selectControl(colourButton); break;
    }
}

bool PreviewSlotControls::rightOfCentre(const eng::Transform& t) {
    eng::ui::Canvas* top = nullptr;
    // Each canvas met on the way up overwrites the last, so the outermost one remains and nested
    // canvases do not count.
    for (const eng::Transform* at = &t; at; at = at->parent())
        if (auto* c = at->gameObject().GetComponent<eng::ui::Canvas>()) top = c;
    const float x = t.position().x;
    // The centre is converted to world space to match the preview's position. A preview exactly on
    // the centre is not to the right of it.
    if (eng::ui::RectTransform* screen = top ? top->rectTransform() : nullptr)
        return x > screen->TransformPoint(screen->rect().center()).x;
    return x > 0.f;
}

void PreviewSlotControls::click() {
    if (MenuManager* mm = MenuManager::instance.get()) mm->btn1SFX();
}

void PreviewSlotControls::focusFightButton(int slot, const core::ROBOT_MENU_CLASS* leaving) {
    MenuManager* mm = manager(slot);
    if (!mm) return;
    // A preview replaced by another keeps its hands off the focus the new one has set.
    if (core::charManager* loader = core::charManager::Instance.get();
        loader && slot < static_cast<int>(loader->robot_menu.size())) {
        const core::ROBOT_MENU_CLASS* shownNow = loader->robot_menu[static_cast<size_t>(slot)].get();
        // An empty place, or one still holding the leaving preview, lets the focus pass on; so
        // does an absent loader or a slot beyond its list.
        if (shownNow && shownNow != leaving) return;
    }
    mm->selectControl(mm->fightBtn.get());
}

}  // namespace menus
