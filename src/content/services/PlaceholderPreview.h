#pragma once
#include "core/ROBOT_MENU_CLASS.h"

namespace content {

// The menu preview of a character whose own preview is not made yet: a plain picture that
// keeps its slot and stores a chosen colour set in the slot's record.
class PlaceholderPreview : public core::ROBOT_MENU_CLASS {
public:
    int slot = -1;
    int colorIndex = 0;

    void initRobotMenu(int s) override { slot = s; }
    void setColor(int index) override;
    void removeRobotMenu(int) override {}
    void resetRobotMenu() override {}
};

}  // namespace content
