// The options panel of the main page, its sound panel with the two volume sliders, and the
// page of keyboard and pad controls.
#include <memory>
#include <string>

#include "content/menu/MenuPages.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/MenuManager.h"

namespace content {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using Align = eng::ui::Text::Alignment;
using Style = MenuWidgets::Style;
using Nav = eng::ui::Selectable::Navigation;

constexpr Vec2 kCentre{0.5f, 0.5f}, kTopRight{1.f, 1.f};
constexpr Vec2 kPanelSize{560.f, 680.f};
// Offset of the panel from the top right corner. With the size above and a centred pivot, the
// panel ends 60 from the right edge and starts 340 below the top.
constexpr Vec2 kPanelAt{-340.f, -680.f};
constexpr Vec2 kRowButton{420.f, 96.f};

// Up and down move through a column of controls in order, and nowhere else.
void chainVertically(const std::vector<eng::ui::Selectable*>& column) {
    // For a column of three, the first gets no target above, the middle one gets both neighbours
    // and the last gets none below, so the focus stops at the ends and does not wrap. Left and
    // right are not touched here. The pointers are used without a test and must not be null.
    for (size_t i = 0; i < column.size(); ++i) {
        Nav& nav = column[i]->navigation;
        nav.mode = Nav::Mode::Explicit;
        nav.selectOnUp = i > 0 ? eng::Ref<eng::ui::Selectable>(column[i - 1]) : eng::Ref<eng::ui::Selectable>();
        nav.selectOnDown = i + 1 < column.size() ? eng::Ref<eng::ui::Selectable>(column[i + 1]) : eng::Ref<eng::ui::Selectable>();
    }
}

// The y is counted from the top edge of the parent, so -70 puts the centre of the heading 70 below
// that edge.
eng::ui::Text* heading(eng::Transform* parent, const std::string& text, float y) {
    return MenuWidgets::label(parent, "Heading", text, {{0.5f, 1.f}, {0.f, y}, {500.f, 80.f}}, MenuStyle::HeadingSize * 0.8f,
                              MenuStyle::Text, Align::MiddleCenter, true);
}

// Builds a caption with a slider under it. The caller's back action goes to the slider, so
// cancelling on it leaves the panel just as the panel's own button does.
eng::ui::Slider* volumeRow(MenuWidgets& w, eng::Transform* parent, const std::string& name, const std::string& text, float y,
                           const MenuWidgets::Action& back) {
    menus::MenuManager* m = &w.manager();
    MenuWidgets::label(parent, name + "Label", text, {kCentre, {0.f, y + 62.f}, {440.f, 50.f}}, MenuStyle::CaptionSize,
                       MenuStyle::Caption, Align::MiddleLeft, true);
    // The slider has to come with an EventTrigger already on it, since the handlers below are
    // added to that component without a test.
    eng::ui::Slider* s = w.slider(parent, name, {kCentre, {0.f, y}, {440.f, 56.f}}, back);
    // One tick when a drag ends or an arrow key moves it.
    auto* trigger = s->gameObject().GetComponent<eng::ui::EventTrigger>();
    // Bound to the release and not to the change of value, which would play the sound over and
    // over during a drag.
    trigger->add(eng::ui::EventTriggerType::PointerUp, [m](eng::ui::BaseEventData&) { m->sliderSFX(); });
    trigger->add(eng::ui::EventTriggerType::Move, [m](eng::ui::BaseEventData&) { m->sliderSFX(); });
    return s;
}

}  // namespace

// Has to run before the controls page and the power-up page are built, because both look for their
// opening button in what is made here. Everything is built while shown, and the panels are hidden
// at the end.
void MenuPages::buildOptions(MenuWidgets& w, eng::Transform* root) {
    menus::MenuManager& mm = w.manager();
    menus::MenuManager* m = &mm;
    // Shared by the CLOSE button and by the back action of the whole column, so both ways out do
    // the same. The panel is hidden first and the focus is then moved off it.
    MenuWidgets::Action close = [m] {
        m->btn1SFX();
        m->setOptionPage(false);
        m->selectOption();
    };

    eng::ui::Image* panel = w.panel(root, "optionPage", {kTopRight, kPanelAt, kPanelSize}, MenuStyle::Panel, MenuStyle::PanelEdge);
    eng::Transform* p = &panel->gameObject().transform();
    heading(p, "OPTIONS", -70.f);
    // The last argument is the back action. Each button of the column gets it, so backing out
    // works wherever the focus is.
    eng::ui::Button* sound = w.button(p, "musicbtn", "SOUND", {kCentre, {0.f, 160.f}, kRowButton}, Style::Normal, [m] {
        m->btn1SFX();
        m->setMusicPage(true);
        m->selectsliderMusic();
    }, close);
    // The power-up page and the controls page hook their buttons up themselves.
    eng::ui::Button* powerUps = w.button(p, "parambtn", "POWER-UPS", {kCentre, {0.f, 45.f}, kRowButton}, Style::Normal, {}, close);
    // The name is the shared constant because buildControls finds the button by it, as a child of
    // this panel. Moving the button under another node would break that search.
    eng::ui::Button* controls = w.button(p, std::string(ControlsButtonName), "CONTROLS", {kCentre, {0.f, -70.f}, kRowButton},
                                         Style::Normal, {}, close);
    eng::ui::Button* done = w.button(p, "Close", "CLOSE", {kCentre, {0.f, -230.f}, {300.f, 80.f}}, Style::Quiet, close, close);
    // Listed from top to bottom as they stand on the panel, at 160, 45, -70 and -230.
    chainVertically({sound, powerUps, controls, done});
    mm.optionPage = &panel->gameObject();
    mm.musicbtn = &sound->gameObject();
    mm.parambtn = &powerUps->gameObject();

    // The sound panel covers the options panel while it is open.
    MenuWidgets::Action closeSound = [m] {
        // Leaves the options panel open, so the player steps back one level and the focus returns
        // to that panel.
        m->btn1SFX();
        m->setMusicPage(false);
        m->selectMusicOption();
    };
    // A child of the options panel with the same size and centre, so it covers it exactly and
    // disappears with it. It is created after the four buttons so that it is drawn over them.
    eng::ui::Image* soundPanel = w.panel(p, "musicPage", {kCentre, {}, kPanelSize}, MenuStyle::Panel, MenuStyle::AccentLight);
    eng::Transform* sp = &soundPanel->gameObject().transform();
    heading(sp, "SOUND", -70.f);
    eng::ui::Slider* music = volumeRow(w, sp, "musicBar", "MUSIC", 70.f, closeSound);
    eng::ui::Slider* effects = volumeRow(w, sp, "sfxBar", "EFFECTS", -70.f, closeSound);
    eng::ui::Button* back = w.button(sp, "Done", "DONE", {kCentre, {0.f, -190.f}, {300.f, 80.f}}, Style::Quiet, closeSound, closeSound);
    chainVertically({music, effects, back});
    // Switched off on its own, not just through its parent, or opening the options would show the
    // sound panel as well.
    soundPanel->gameObject().SetActive(false);
    mm.musicPage = &soundPanel->gameObject();
    mm.musicBar = music;
    mm.sfxBar = effects;
    // The same slider as musicBar, stored as an object for code that needs something to focus.
    mm.sliderMusicbtn = &music->gameObject();

    panel->gameObject().SetActive(false);
}

// Builds the page over everything under root, then adds the opening handler to the button that
// buildOptions made. Opening and closing are handled here with SetActive, and the controller is
// asked only for the sound and the focus.
void MenuPages::buildControls(MenuWidgets& w, eng::Transform* root) {
    menus::MenuManager& mm = w.manager();
    menus::MenuManager* m = &mm;
    // Null when the options panel or the button is absent. The page is built all the same, and the
    // case is reported near the end.
    eng::Transform* opener = mm.optionPage ? mm.optionPage->transform().Find(std::string(ControlsButtonName)) : nullptr;
    eng::Ref<eng::GameObject> openerRef(opener ? &opener->gameObject() : nullptr);
    // Shared slots that are filled in further down. The back action must exist before the button
    // and page it deals with, so it captures the slot, and each copy of the action sees the object
    // once it is stored.
    auto page = std::make_shared<eng::Ref<eng::GameObject>>();
    auto backBtn = std::make_shared<eng::Ref<eng::GameObject>>();
    MenuWidgets::Action back = [m, page, openerRef] {
        m->btn1SFX();
        if (eng::GameObject* go = page->get()) go->SetActive(false);
        // Gives the focus back to the button that opened the page, after the page is hidden.
        m->selectControl(openerRef.get());
    };

    eng::ui::Image* dim = w.image(root, "controlsPage", {}, nullptr, MenuStyle::Dim);
    // Lets the dimmed sheet take the pointer, so clicks beside the panel do not reach the buttons
    // behind it.
    dim->raycastTarget = true;
    RectTransform::Of(dim->gameObject())->stretchToParent();
    eng::Transform* d = &dim->gameObject().transform();
    const Vec2 size{1400.f, 780.f};
    eng::ui::Image* panel = w.panel(d, "Panel", {kCentre, {}, size}, MenuStyle::Panel, MenuStyle::PanelEdge);
    eng::Transform* p = &panel->gameObject().transform();
    heading(p, "CONTROLS", -70.f);

    struct Keys {
        const char* move;
        const char* punch;
    };
    // Texts for display, one entry per player slot in order. Nothing here binds a key, so a change
    // to the real bindings has to be repeated in this table.
    const Keys keys[4] = {{"W A S D", "SPACE"}, {"ARROWS", "RIGHT CTRL"}, {"I J K L", "U"}, {"NUMPAD 8 4 5 6", "NUMPAD 0"}};
    for (int i = 0; i < 4; ++i) {
        // The centres are -495, -165, 165 and 495. Cards 300 wide leave gaps of 30, and the outer
        // edges at 645 stay inside the panel's half width of 700.
        const float x = -495.f + i * 330.f;
        const eng::Color tint = MenuStyle::SlotColour[i];
        eng::ui::Image* card = w.panel(p, "Player" + std::to_string(i + 1), {kCentre, {x, 90.f}, {300.f, 300.f}},
                                       MenuStyle::Card, tint, 20.f);
        // The cards are only for reading and let the pointer through.
        card->raycastTarget = false;
        eng::Transform* c = &card->gameObject().transform();
        MenuWidgets::label(c, "Who", "PLAYER " + std::to_string(i + 1), {kCentre, {0.f, 105.f}, {280.f, 50.f}}, MenuStyle::LabelSize,
                           tint, Align::MiddleCenter, true);
        MenuWidgets::label(c, "MoveCaption", "MOVE", {kCentre, {0.f, 45.f}, {280.f, 40.f}}, MenuStyle::SmallSize, MenuStyle::Caption);
        MenuWidgets::label(c, "Move", keys[i].move, {kCentre, {0.f, 5.f}, {280.f, 44.f}}, MenuStyle::CaptionSize, MenuStyle::Text,
                           Align::MiddleCenter, true);
        MenuWidgets::label(c, "PunchCaption", "PUNCH", {kCentre, {0.f, -55.f}, {280.f, 40.f}}, MenuStyle::SmallSize, MenuStyle::Caption);
        MenuWidgets::label(c, "Punch", keys[i].punch, {kCentre, {0.f, -95.f}, {280.f, 44.f}}, MenuStyle::CaptionSize, MenuStyle::Text,
                           Align::MiddleCenter, true);
    }
    MenuWidgets::label(p, "Pads", "GAMEPADS: LEFT STICK OR D-PAD MOVES, (A) OR RB PUNCHES.",
                       {kCentre, {0.f, -130.f}, {1300.f, 50.f}}, MenuStyle::CaptionSize, MenuStyle::Caption);
    MenuWidgets::label(p, "Pause", "ESC OR START PAUSES THE MATCH.", {kCentre, {0.f, -180.f}, {1300.f, 50.f}},
                       MenuStyle::CaptionSize, MenuStyle::Caption);
    eng::ui::Button* ret = w.button(p, "returnControlsBtn", "BACK", {kCentre, {0.f, -290.f}, {300.f, 84.f}}, Style::Normal, back, back);
    // This is the page's one control. With navigation off, an arrow key cannot carry the focus to
    // a button hidden behind the page.
    ret->navigation.mode = Nav::Mode::None;
    *page = &dim->gameObject();
    *backBtn = &ret->gameObject();
    dim->gameObject().SetActive(false);

    eng::ui::Button* open = opener ? opener->gameObject().GetComponent<eng::ui::Button>() : nullptr;
    // The menu goes on without the page: it stays built and hidden, and the log tells why nothing
    // opens it.
    if (!open) {
        eng::Log::Error("menu: no controls button in the options panel; the controls page cannot be opened");
        return;
    }
    // The button was created with an empty action, so this is where its click gets its effect. The
    // page is shown before the focus goes to BACK, which lies on it.
    open->onClick.add(m, [m, page, backBtn] {
        m->btn1SFX();
        if (eng::GameObject* go = page->get()) go->SetActive(true);
        m->selectControl(backBtn->get());
    });
}

}  // namespace content
