#pragma once
#include "engine/object/Component.h"

namespace content {

// Shows the player's experience against the end of the reward track on its text, once the
// save has been read.
class XpLabel : public eng::Component {
public:
    void Start() override;
};

}  // namespace content
