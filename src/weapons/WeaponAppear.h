#pragma once
#include "engine/object/Component.h"

namespace weapons {

// A marker that weapon templates may carry; nothing looks for it.
class WeaponAppear : public eng::Component {};

}  // namespace weapons
