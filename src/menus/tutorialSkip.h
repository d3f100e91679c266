#pragma once
#include "engine/object/Component.h"

namespace menus {

// The entry scene's only behaviour: when it starts, the menu scene replaces the entry scene.
class tutorialSkip : public eng::Component {
public:
    void Start() override;
};

}  // namespace menus
