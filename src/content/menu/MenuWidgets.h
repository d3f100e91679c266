#pragma once
#include <functional>
#include <string>

#include "content/menu/MenuArt.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Slider;
class Toggle;
}  // namespace ui
}  // namespace eng

namespace menus {
class MenuManager;
}

namespace content {

// Where a control sits: an anchor of its parent's rectangle, the position of its centre from
// that anchor, and its size (canvas units).
struct Place {
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 at{};
    eng::Vec2 size{100.f, 100.f};
};

// The menu's controls in its own look. Every control plays the selection sound and pulses when
// it takes the focus, and runs `back` (when given) on the cancel key or button.
class MenuWidgets {
public:
    enum class Style { Normal, Accent, Quiet };
    using Action = std::function<void()>;

    MenuWidgets(menus::MenuManager& manager, MenuArt& art) : mm_(manager), art_(art) {}

    MenuArt& art() { return art_; }
    menus::MenuManager& manager() { return mm_; }

    static eng::GameObject* node(eng::Transform* parent, const std::string& name, const Place& place);
    eng::ui::Image* image(eng::Transform* parent, const std::string& name, const Place& place,
                          eng::render::SpritePtr sprite, const eng::Color& colour = eng::Color::white());
    eng::ui::Image* panel(eng::Transform* parent, const std::string& name, const Place& place, const eng::Color& fill,
                          const eng::Color& edge, float radius = 26.f);
    static eng::ui::Text* label(eng::Transform* parent, const std::string& name, const std::string& text,
                                const Place& place, float fontSize, const eng::Color& colour,
                                eng::ui::Text::Alignment align = eng::ui::Text::Alignment::MiddleCenter,
                                bool bold = false);
    // A text with a dark copy behind it, for titles over pictures.
    static eng::ui::Text* shadowedLabel(eng::Transform* parent, const std::string& name, const std::string& text,
                                        const Place& place, float fontSize, const eng::Color& colour, float offset);

    eng::ui::Button* button(eng::Transform* parent, const std::string& name, const std::string& text, const Place& place,
                            Style style, Action onClick, Action back = {});
    eng::ui::Button* iconButton(eng::Transform* parent, const std::string& name, eng::render::SpritePtr icon,
                                const Place& place, Style style, Action onClick, Action back = {},
                                const eng::Color& iconColour = eng::Color::white());
    eng::ui::Slider* slider(eng::Transform* parent, const std::string& name, const Place& place, Action back = {});
    eng::ui::Toggle* toggle(eng::Transform* parent, const std::string& name, const std::string& text, const Place& place,
                            std::function<void(bool)> onChange, Action back = {});

    // The selection sound and pulse, and the cancel action, on a control.
    void watchFocus(eng::GameObject* control, Action back);
    // A button's face of a size in a style.
    eng::render::SpritePtr face(eng::Vec2 size, Style style);

private:

    menus::MenuManager& mm_;
    MenuArt& art_;
};

}  // namespace content
