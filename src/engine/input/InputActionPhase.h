#pragma once

namespace eng {

// Where an action stands: Waiting (enabled, not actuated), Started and Performed while actuated,
// Canceled in the frame it returned to rest.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

}  // namespace eng
