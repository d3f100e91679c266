#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::ui {
class Image;
}

namespace menus {

// A full-screen cover that fades from clear to black each time it is switched on.
class blackScreenUI : public eng::Component {
public:
    eng::Ref<eng::ui::Image> screen;
    float fadeTime = 0.4f;

    void OnEnable() override;
};

}  // namespace menus
