#pragma once
#include "engine/object/Component.h"

namespace eng::ui {

// Clips everything below its object to its rectangle, for drawing and for pointers (the
// viewport of a scroll view).
class RectMask2D : public Component {};

}  // namespace eng::ui
