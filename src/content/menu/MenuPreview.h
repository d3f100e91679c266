#pragma once
#include "menus/PreviewMenu.h"

namespace content {

// The preview of a character kind without a picture of its own: a plain picture tinted with the body colour of the slot's colour set, swaying a
// little, with every control of a preview menu.
class MenuPreview : public menus::PreviewMenu {
public:
    SpriteGroup picture;

protected:
    void tintGroups(const core::ROBOT_COLOR& set) override { tint(picture, set.corps); }
};

}  // namespace content
