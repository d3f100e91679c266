/*
 * Colours the robot's sprites, or none of them when the list is too short.
 */
#include "menus/robotMenu.h"

#include "engine/core/Log.h"

namespace menus {

void robotMenu::tintGroups(const core::ROBOT_COLOR& set) {
    if (static_cast<int>(sp.size()) < SpriteCount) {
        eng::Log::Warn("robotMenu: ", sp.size(), " sprites, ", SpriteCount, " wanted; the picture keeps its colours");
        return;
    }
    // The visor sprite is in this range too, so its own colour must come second.
    tint(SpriteGroup(sp.begin(), sp.begin() + SpriteCount), set.Tete);
    tint(SpriteGroup{sp[VisorSprite]}, set.Visor);
}

}  // namespace menus
