#pragma once

namespace characters {

// What a snake segment strikes with: the head slams and strikes when spinning, the tail strikes
// when spinning, the others only carry the body.
enum class SnakePartKind { head = 0, tail = 1, none = 2 };

}  // namespace characters
