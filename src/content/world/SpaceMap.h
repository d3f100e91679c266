#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The space station: a deck under the fighters with walkways above it, open to space at both
// ends, low gravity and stars outside; a space ship roams the hall firing at whatever is in its
// way, and laser emitters hung from the ceiling girders sweep the deck, their beams bouncing off
// hanging mirror panels.
eng::GameObject* buildSpaceMap();

}  // namespace content
