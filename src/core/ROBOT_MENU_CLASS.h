#pragma once
#include "engine/object/Component.h"

namespace core {

// The per-slot character preview of the set-up menu. Every preview implements all four.
class ROBOT_MENU_CLASS : public eng::Component {
public:
    // Binds the preview to a player slot (0..3) and its controls; called right after it is made.
    virtual void initRobotMenu(int slot) = 0;
    // Applies a colour set and stores its index in the slot's record.
    virtual void setColor(int index) = 0;
    // Nothing calls it; kept for the previews that implement it.
    virtual void removeRobotMenu(int slot) = 0;
    // Puts size and armour back to their defaults.
    virtual void resetRobotMenu() = 0;
};

}  // namespace core
