#pragma once

namespace eng::ui {

class UiModule;

// Draws the canvases of a UI module after the world (the screen-space overlay pass).
class UiRenderer {
public:
    virtual ~UiRenderer() = default;
    virtual void draw(UiModule& ui) = 0;
};

}  // namespace eng::ui
