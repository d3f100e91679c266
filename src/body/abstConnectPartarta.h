#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace body {

class partRobot;

// Hides its piece once its part has too few blocks left. The template binds OndestroyPart to the
// part's destroyedPart event.
class abstConnectPartarta : public eng::Component {
public:
    eng::Ref<partRobot> part;
    int minPart = 2;

    void OndestroyPart();
};

}  // namespace body
