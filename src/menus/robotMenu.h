#pragma once
#include "menus/PreviewMenu.h"

namespace menus {

// The robot's preview: its sprites take the head colour, the visor (the seventh) its own. A
// list of fewer than eight sprites is left as it is.
class robotMenu : public PreviewMenu {
public:
    static constexpr int SpriteCount = 8;
    static constexpr int VisorSprite = 6;
    SpriteGroup sp;

protected:
    void tintGroups(const core::ROBOT_COLOR& set) override;
};

}  // namespace menus
