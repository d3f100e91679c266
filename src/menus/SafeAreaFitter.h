#pragma once
#include "engine/object/Component.h"

namespace menus {

// On a canvas's root panel: at creation, fits the panel's anchors to the screen's safe area (the
// part free of notches and rounded corners). A screen of no width or height (a minimised
// window) leaves the anchors as they are.
class SafeAreaFitter : public eng::Component {
public:
    void Awake() override;
};

}  // namespace menus
