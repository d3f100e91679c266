/*
 * Builds the menu's labels, panels and controls as game objects under a given parent. Each control
 * is created and placed first, then skinned with sprites from art_, and passes through watchFocus
 * last, because the focus frame is measured from the control's final size. Callbacks are
 * registered with the menu manager's address, and the select handler keeps that pointer, so the
 * manager must outlive the controls.
 */
#include "content/menu/MenuWidgets.h"

#include <vector>

#include "content/menu/FocusRing.h"
#include "content/menu/MenuStyle.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "menus/MenuManager.h"

namespace content {

namespace {

using eng::ui::RectTransform;

// Shared by the button faces and the focus frame, which adds its margin to it so that the two
// curves stay parallel.
constexpr float kButtonRadius = 20.f;
constexpr float kFocusMargin = 8.f;

// Both anchors sit on one point, so the rect doesn't stretch with its parent and the size delta is
// its whole size. The centre pivot makes place.at the position of the middle: size {400, 100} at
// {0, -50} spans -200 to 200 across and -100 to 0 in height, measured from the anchor. It also
// lets the scale transition grow a control evenly on all sides.
void applyPlace(eng::GameObject* go, const Place& place) {
    RectTransform* rt = RectTransform::Of(go);
    rt->setAnchors(place.anchor, place.anchor);
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(place.size);
    rt->setAnchoredPosition(place.at);
}

// Controls show their state by size: a little larger under the mouse or with the focus.
void useScaleTransition(eng::ui::Selectable* s) {
    // The scales count only in this transition mode. A control 100 units high shows at 105 when
    // highlighted, 110 when selected and 94 when pressed, so a press dips below the resting size.
    s->transition = eng::ui::Selectable::Transition::Scale;
    s->scales.highlightedScale = 1.05f;
    s->scales.selectedScale = 1.1f;
    s->scales.pressedScale = 0.94f;
}

}  // namespace

eng::GameObject* MenuWidgets::node(eng::Transform* parent, const std::string& name, const Place& place) {
    eng::GameObject* go = eng::GameObject::Create(name, parent, true);
    applyPlace(go, place);
    return go;
}

eng::ui::Image* MenuWidgets::image(eng::Transform* parent, const std::string& name, const Place& place,
                                   eng::render::SpritePtr sprite, const eng::Color& colour) {
    eng::GameObject* go = node(parent, name, place);
    auto* im = go->AddComponent<eng::ui::Image>();
    im->sprite = std::move(sprite);
    im->color = colour;
    // Images start as decoration that lets clicks through; panel and button switch this back on
    // for themselves.
    im->raycastTarget = false;
    return im;
}

eng::ui::Image* MenuWidgets::panel(eng::Transform* parent, const std::string& name, const Place& place,
                                   const eng::Color& fill, const eng::Color& edge, float radius) {
    // The same fill goes in for both fill colours, which gives a plain face instead of a blend.
    eng::ui::Image* im = image(parent, name, place, art_.box(place.size, radius, fill, fill, edge));
    im->raycastTarget = true;  // a panel keeps clicks from the controls behind it
    return im;
}

eng::ui::Text* MenuWidgets::label(eng::Transform* parent, const std::string& name, const std::string& text,
                                  const Place& place, float fontSize, const eng::Color& colour,
                                  eng::ui::Text::Alignment align, bool bold) {
    eng::GameObject* go = node(parent, name, place);
    auto* t = go->AddComponent<eng::ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = align;
    t->fontStyle = bold ? eng::ui::Text::FontStyle::Bold : eng::ui::Text::FontStyle::Normal;
    // Keeps a caption from catching the click meant for the button beneath it.
    t->raycastTarget = false;
    return t;
}

// An empty holder takes the place, and two labels of the same size sit inside it. The shadow is
// created first so that the text is drawn over it; with offset 4 it lies at {4, -4}. Only the
// front label is returned, so changing its text later leaves the shadow with the string given
// here.
eng::ui::Text* MenuWidgets::shadowedLabel(eng::Transform* parent, const std::string& name, const std::string& text,
                                          const Place& place, float fontSize, const eng::Color& colour, float offset) {
    eng::GameObject* holder = node(parent, name, place);
    Place fill{{0.5f, 0.5f}, {offset, -offset}, place.size};
    label(&holder->transform(), "Shadow", text, fill, fontSize, MenuStyle::Shadow, eng::ui::Text::Alignment::MiddleCenter, true);
    fill.at = {};
    return label(&holder->transform(), "Text", text, fill, fontSize, colour, eng::ui::Text::Alignment::MiddleCenter, true);
}

eng::render::SpritePtr MenuWidgets::face(eng::Vec2 size, Style style) {
    switch (style) {
    case Style::Accent:
        return art_.box(size, kButtonRadius, MenuStyle::AccentLight, MenuStyle::Accent, MenuStyle::AccentEdge, 4.f);
    case Style::Quiet:
        return art_.box(size, kButtonRadius, MenuStyle::Panel, MenuStyle::Panel, MenuStyle::PanelEdge, 3.f);
    case Style::Normal:
        break;
    }
    // Normal breaks out of the switch to get here, as would any value without a case, so a sprite
    // is returned for every style.
    return art_.box(size, kButtonRadius, MenuStyle::ButtonLight, MenuStyle::Button, MenuStyle::ButtonEdge, 3.f);
}

void MenuWidgets::watchFocus(eng::GameObject* control, Action back) {
    // A bright frame around the control while it has the focus.
    const eng::Vec2 size = RectTransform::Of(control)->size() + eng::Vec2{kFocusMargin, kFocusMargin} * 2.f;
    // The frame is 8 units larger on each side: a 300 x 80 control gets 316 x 96 with radius 28.
    // Clear fills leave only the edge visible, so the control shows through. As a child, the frame
    // scales along with the control.
    eng::ui::Image* frame = image(&control->transform(), "Focus", {{0.5f, 0.5f}, {}, size},
                                  art_.box(size, kButtonRadius + kFocusMargin, eng::Color::clear(), eng::Color::clear(),
                                           MenuStyle::Focus, 5.f));
    // Hidden at first, so a new control doesn't look focused; FocusRing gets the object to work
    // with.
    frame->gameObject().SetActive(false);
    control->AddComponent<FocusRing>()->ring = &frame->gameObject();

    auto* trigger = control->AddComponent<eng::ui::EventTrigger>();
    // The handler captures this pointer and not the builder, so it doesn't depend on the
    // MenuWidgets object staying alive.
    menus::MenuManager* mm = &mm_;
    trigger->add(eng::ui::EventTriggerType::Select, [mm](eng::ui::BaseEventData& e) { mm->selectSFX(e); });
    // Without a back action no Cancel entry is added, so an empty function is never called.
    if (back) trigger->add(eng::ui::EventTriggerType::Cancel, [back](eng::ui::BaseEventData&) { back(); });
}

eng::ui::Button* MenuWidgets::button(eng::Transform* parent, const std::string& name, const std::string& text,
                                     const Place& place, Style style, Action onClick, Action back) {
    eng::ui::Image* im = image(parent, name, place, face(place.size, style));
    // image() turned this off; without it the button's face would not receive the mouse.
    im->raycastTarget = true;
    eng::GameObject* go = &im->gameObject();
    auto* b = go->AddComponent<eng::ui::Button>();
    useScaleTransition(b);
    // Height 60 gives min(42, 30) = 30, height 100 gives min(42, 50) = 42, height 120 gives
    // min(67.2, 60) = 60, and from about 135 upwards the full 67.2 applies.
    const float size = std::min(MenuStyle::ButtonTextSize * (place.size.y >= 120.f ? 1.6f : 1.f), place.size.y * 0.5f);
    // The text box is 16 narrower and 8 lower than the button, which keeps the words off the edge.
    label(&go->transform(), "Text", text, {{0.5f, 0.5f}, {0.f, 2.f}, place.size - eng::Vec2{16.f, 8.f}}, size,
          style == Style::Accent ? MenuStyle::City : MenuStyle::Text, eng::ui::Text::Alignment::MiddleCenter, true);
    if (onClick) b->onClick.add(&mm_, std::move(onClick));
    watchFocus(go, std::move(back));
    return b;
}

// Builds a normal button with an empty caption and adds the icon afterwards as its last child. The
// icon is a square of 72% of the shorter side, so a 200 x 100 button gets 72 x 72. It takes no
// clicks itself, leaving them to the button.
eng::ui::Button* MenuWidgets::iconButton(eng::Transform* parent, const std::string& name, eng::render::SpritePtr icon,
                                         const Place& place, Style style, Action onClick, Action back,
                                         const eng::Color& iconColour) {
    eng::ui::Button* b = button(parent, name, "", place, style, std::move(onClick), std::move(back));
    const float side = std::min(place.size.x, place.size.y) * 0.72f;
    image(&b->gameObject().transform(), "Icon", {{0.5f, 0.5f}, {}, {side, side}}, std::move(icon), iconColour);
    return b;
}

// The factory makes the parts and this restyles them by object name, so the names compared below
// must match the ones it gives. The value runs from 0 to 1.
eng::ui::Slider* MenuWidgets::slider(eng::Transform* parent, const std::string& name, const Place& place, Action back) {
    eng::ui::Slider* s = eng::ui::UiFactory::CreateSlider(parent, name, place.size, 0.f, 1.f);
    applyPlace(&s->gameObject(), place);
    useScaleTransition(s);
    std::vector<eng::ui::Image*> parts = s->gameObject().GetComponentsInChildren<eng::ui::Image>(true);
    for (eng::ui::Image* part : parts) {
        const std::string& n = part->gameObject().name();
        const eng::Vec2 size = RectTransform::Of(part->gameObject())->size();
        if (n == "Background") {
            part->sprite = art_.box(size, size.y * 0.5f, MenuStyle::Track, MenuStyle::Track, MenuStyle::PanelEdge, 2.f);
        } else if (n == "Fill") {
            // The sprite is made for the slider's full width and not for the fill's width at this
            // moment; only the height comes from the part.
            part->sprite = art_.box({place.size.x, size.y}, size.y * 0.5f, MenuStyle::AccentLight, MenuStyle::Fill,
                                    MenuStyle::Fill, 0.f);
        } else if (n == "Handle") {
            part->sprite = art_.disc();
            // The handle is as wide as the slider is high, 40 for a height of 40, which suits a
            // round sprite. The zero leaves its height to its anchors.
            RectTransform::Of(part->gameObject())->setSizeDelta({place.size.y, 0.f});
        }
        // White leaves the sprite's own colours untinted; another colour here would multiply into
        // them.
        part->color = eng::Color::white();
    }
    watchFocus(&s->gameObject(), std::move(back));
    return s;
}

eng::ui::Toggle* MenuWidgets::toggle(eng::Transform* parent, const std::string& name, const std::string& text,
                                     const Place& place, std::function<void(bool)> onChange, Action back) {
    eng::ui::Toggle* t = eng::ui::UiFactory::CreateToggle(parent, name, text, place.size);
    applyPlace(&t->gameObject(), place);
    useScaleTransition(t);
    for (eng::ui::Image* part : t->gameObject().GetComponentsInChildren<eng::ui::Image>(true)) {
        const eng::Vec2 size = RectTransform::Of(part->gameObject())->size();
        // Only the box is told apart by name; any other image under the toggle is styled as the
        // mark, in accent colours and with a smaller radius.
        if (part->gameObject().name() == "Background")
            part->sprite = art_.box(size, 12.f, MenuStyle::ButtonLight, MenuStyle::Button, MenuStyle::ButtonEdge, 3.f);
        else
            part->sprite = art_.box(size, 8.f, MenuStyle::AccentLight, MenuStyle::Accent, MenuStyle::Accent, 0.f);
        part->color = eng::Color::white();
    }
    // Replaces the factory's text look on every label under the toggle, whatever its name.
    for (eng::ui::Text* l : t->gameObject().GetComponentsInChildren<eng::ui::Text>(true)) {
        l->color = MenuStyle::Text;
        l->fontSize = MenuStyle::LabelSize;
        l->fontStyle = eng::ui::Text::FontStyle::Bold;
    }
    // As with a button's click, an empty handler is not registered.
    if (onChange) t->onValueChanged.add(&mm_, std::move(onChange));
    watchFocus(&t->gameObject(), std::move(back));
    return t;
}

}  // namespace content
