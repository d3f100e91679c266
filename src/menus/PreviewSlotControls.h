#pragma once
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "menus/PreviewPanels.h"

namespace eng {
class Component;
class GameObject;
class Transform;
}  // namespace eng

namespace core {
struct MECHA_DATA_CLASS;
class ROBOT_MENU_CLASS;
}  // namespace core

namespace menus {

class MenuManager;

// A preview menu's hold on its slot's controls, which belong to the set-up menu: the armour and
// size sliders, the reset, parameter, stats and colour buttons, the panels, the colour button's
// image, the colour panel's swatches and the person-or-computer label. It registers the menu's
// handlers and keeps their tokens, so a second binding first drops the first one and teardown
// removes exactly what was added. Every step does nothing while unbound or when the set-up menu
// or the control is missing.
class PreviewSlotControls {
public:
    struct Handlers {
        std::function<void(float)> armor, size;
        std::function<void()> reset, param, color;
    };

    PreviewSlotControls() = default;
    PreviewSlotControls(const PreviewSlotControls&) = delete;
    PreviewSlotControls& operator=(const PreviewSlotControls&) = delete;
    ~PreviewSlotControls() { unbind(); }

    // Binds the handlers to the slot's controls on behalf of `owner` (dropped with it).
    void bind(int slot, const eng::Component& owner, Handlers handlers);
    // The same with a preview menu's own steps: its armour and size handlers, its reset, and
    // its parameter and colour buttons.
    template <class Menu>
    void bindMenu(int slot, Menu& menu) {
        Handlers h;
        h.armor = [&menu](float v) { menu.OnArmorValueChanged(v); };
        h.size = [&menu](float v) { menu.OnSizeValueChanged(v); };
        h.reset = [&menu] { menu.resetRobotMenu(); };
        h.param = [&menu] { menu.showMenu(); };
        h.color = [&menu] { menu.showColor(); };
        bind(slot, menu, std::move(h));
    }
    // A preview menu leaving `slot`: when bound, its handlers go and the focus passes on.
    void leave(int slot, const core::ROBOT_MENU_CLASS* leaving) {
        if (!bound()) return;
        unbind();
        focusFightButton(slot, leaving);
    }
    // Removes the handlers that bind added, if the set-up menu still exists.
    void unbind();
    bool bound() const { return slot_ >= 0; }

    // The slot's set-up record (null if the set-up or the slot is missing).
    static core::MECHA_DATA_CLASS* record(int slot);
    // The set-up menu when the slot is one of its four.
    static MenuManager* manager(int slot);

    // Puts the record's armour and size on the slot's sliders (their handlers run on a change).
    static void loadSliders(int slot, const core::MECHA_DATA_CLASS& r);
    // The person label for a player, the computer label for a computer; nothing for an empty slot.
    static void refreshLabel(int slot);
    // Tints the colour button's image and the colour panel's swatches (one per icon, in order;
    // swatches beyond the icons are hidden).
    static void showColors(int slot, const eng::Color& current, const std::vector<eng::Color>& icons);
    // Runs the panel state machine on the slot's panels and moves the selection it names.
    static void panelEvent(int slot, PreviewPanels::Event e);
    // Whether a preview stands right of the centre of its screen (of the world's origin when it
    // is not on a canvas): the previews there are mirrored to face the middle.
    static bool rightOfCentre(const eng::Transform& t);
    // Plays the button click of the set-up menu.
    static void click();
    // A preview leaving its slot gives the focus to the fight button, unless the slot already
    // shows another preview (which has placed the focus itself).
    static void focusFightButton(int slot, const core::ROBOT_MENU_CLASS* leaving);

private:
    int slot_ = -1;
    eng::EventToken armor_, size_, reset_, param_, stats_, color_;
};

}  // namespace menus
