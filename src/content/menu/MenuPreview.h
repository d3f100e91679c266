#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"
#include "core/ROBOT_MENU_CLASS.h"
#include "engine/object/Ref.h"

namespace eng::ui {
class Image;
}

namespace content {

// The menu picture of a character whose own animated preview is not made yet: a plain picture
// tinted with the slot's colour set, with the character's name under it. It keeps its slot's
// person-or-computer label up to date and stores a chosen colour set in the slot's record.
class MenuPreview : public core::ROBOT_MENU_CLASS {
public:
    // The bound slot; -1 until the loader binds it.
    int numPlayer = -1;
    std::vector<core::ROBOT_COLOR> colSets;
    eng::Ref<eng::ui::Image> picture;

    void initRobotMenu(int slot) override;
    void setColor(int index) override;
    void removeRobotMenu(int) override {}
    void resetRobotMenu() override;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void refreshLabel();
};

}  // namespace content
