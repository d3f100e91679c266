#pragma once
#include "engine/object/Component.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

// Fits its RectTransform to the screen's safe area (the part free of notches and rounded
// corners; the whole window on this platform), as anchors of its parent, the canvas.
class SafeArea : public Component {
public:
    void OnEnable() override { apply(); }
    void Update() override { apply(); }
    void apply();

private:
    Rect applied_{-1.f, -1.f, -1.f, -1.f};
};

}  // namespace eng::ui
