#pragma once
#include "engine/object/Component.h"

namespace core {

// The computer opponent of a fighter template (one per template). The match manager only
// switches it on, for computer slots outside practice; while on it steers its fighter through
// setDirection and punch. Templates add it switched off.
class ComputerOpponent : public eng::Component {};

}  // namespace core
