/*
 * Colours the snake and sways its two sets of pieces in opposition.
 */
#include "menus/snakeMenu.h"

#include <cmath>

namespace menus {

void snakeMenu::tintGroups(const core::ROBOT_COLOR& set) {
    tint(spMainColor, set.Tete);
    tint(spEyeColor, set.Visor);
    tint(spPicColor, set.avantBras);
}

void snakeMenu::recordRestAngles() {
    // The base call comes first to record the angles of the other pieces.
    PreviewMenu::recordRestAngles();
    baseAnglesInverse.clear();
    for (const auto& piece : partsInverse) baseAnglesInverse.push_back(restAngle(piece.get()));
}

void snakeMenu::animate(float t) {
    // Both sets share one sine, so they mirror each other.
    const float s = angleMax * std::sin(t * speed);
    sway(parts, baseAngles, s);
    sway(partsInverse, baseAnglesInverse, -s);
}

}  // namespace menus
