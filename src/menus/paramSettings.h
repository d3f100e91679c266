#pragma once
#include "engine/object/Component.h"

namespace menus {

// A marker left on the parameter panels of the preview templates; it holds nothing and does
// nothing, and no code looks it up.
class paramSettings : public eng::Component {};

}  // namespace menus
