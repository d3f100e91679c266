#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace eng::ui {

class Button;
class Slider;
class Toggle;
class ScrollRect;
class Text;

// Builds the common controls at run time, each a small tree of objects with RectTransforms,
// anchored at the parent's centre with the given size unless said otherwise.
class UiFactory {
public:
    // A root canvas scaled from the reference resolution.
    static GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // A coloured image stretched over the whole parent.
    static GameObject* CreatePanel(Transform* parent, const std::string& name, Color color);
    static GameObject* CreateImage(Transform* parent, const std::string& name, Vec2 size, Color color);
    static Text* CreateText(Transform* parent, const std::string& name, const std::string& text, float fontSize, Vec2 size);
    // A button: an image with a centred label child named "Text".
    static Button* CreateButton(Transform* parent, const std::string& name, const std::string& label, Vec2 size);
    // A horizontal slider: "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
    static Slider* CreateSlider(Transform* parent, const std::string& name, Vec2 size, float minValue, float maxValue);
    // A toggle: "Background/Checkmark" at the left and a "Label".
    static Toggle* CreateToggle(Transform* parent, const std::string& name, const std::string& label, Vec2 size);
    // A scroll view: "Viewport" (clipping) holding "Content" of the given size, anchored at the
    // viewport's top-left.
    static ScrollRect* CreateScrollView(Transform* parent, const std::string& name, Vec2 size, Vec2 contentSize);
};

}  // namespace eng::ui
