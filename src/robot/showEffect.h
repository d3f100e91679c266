#pragma once

namespace eng {
class GameObject;
}

namespace robot {

// Shows an effect object and starts its particles afresh, whether or not they were playing.
void showEffect(eng::GameObject* effect);

}  // namespace robot
