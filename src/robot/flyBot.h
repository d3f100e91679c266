#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace robot {

class RobotController;
class robotLife;

// The robot fighter's state script in flight (state 1). While it is the enabled script the
// controller's state reads 1; its thrust, steering and fuel burn come with the walking scripts.
class flyBot : public eng::Component {
public:
    static constexpr int State = 1;

    eng::Ref<RobotController> rb;
    eng::Ref<robotLife> rl;

    void FixedUpdate() override;
};

}  // namespace robot
