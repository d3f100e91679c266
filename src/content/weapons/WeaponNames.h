#pragma once
#include <string_view>

#include "core/WeaponId.h"

namespace content {

// The name a player reads for a pick-up kind, on reward cards and on the power-up page.
std::string_view weaponDisplayName(core::WeaponId kind);

}  // namespace content
