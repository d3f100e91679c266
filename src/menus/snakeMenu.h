#pragma once
#include "menus/PreviewMenu.h"

namespace menus {

// The snake's preview: `parts` sway one way and `partsInverse` the other.
class snakeMenu : public PreviewMenu {
public:
    SpriteGroup spMainColor, spEyeColor, spPicColor;
    std::vector<eng::Ref<eng::GameObject>> partsInverse;
    std::vector<float> baseAnglesInverse;

protected:
    void tintGroups(const core::ROBOT_COLOR& set) override;
    void recordRestAngles() override;
    void animate(float t) override;
};

}  // namespace menus
