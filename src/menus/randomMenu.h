#pragma once
#include "menus/PreviewMenu.h"

namespace menus {

// The random slot's preview: its first sprite spins about the vertical axis by `speed` degrees
// every frame, however long the frame.
class randomMenu : public PreviewMenu {
public:
    SpriteGroup sp;
    // The spin so far (degrees), kept within one turn.
    float offset = 0.f;

protected:
    void tintGroups(const core::ROBOT_COLOR& set) override;
    void recordRestAngles() override {}
    void animate(float t) override;
};

}  // namespace menus
