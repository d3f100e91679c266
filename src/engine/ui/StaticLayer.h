#pragma once
#include "engine/object/Component.h"

namespace eng::ui {

// Marks a part of a canvas that seldom changes (a backdrop, large pictures): the graphics of its
// object and of everything below it, together with the marked graphics drawn right before or
// after them, are drawn once into a picture of the screen, and that picture is shown each frame
// until what they draw changes. The frame looks the same either way; only its cost differs.
// One with `holdsStill` false marks the opposite: a part inside a static layer that changes
// every frame (a scrolling pattern), drawn as it is between the pictures of what lies under and
// over it.
class StaticLayer : public Component {
public:
    bool holdsStill = true;
};

}  // namespace eng::ui
