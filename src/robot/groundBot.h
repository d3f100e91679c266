#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace robot {

class RobotController;

// The robot fighter's state script on the ground (state 0). While it is the enabled script the
// controller's state reads 0; its walking, balance, jump and refuelling steps come with the
// walking scripts.
class groundBot : public eng::Component {
public:
    static constexpr int State = 0;

    eng::Ref<RobotController> rb;

    void FixedUpdate() override;
};

}  // namespace robot
