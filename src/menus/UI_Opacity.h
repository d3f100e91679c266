#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::ui {
class Image;
}

namespace menus {

// A cover that clears at its start: the image fades to transparent black in 1.5 s.
class UI_Opacity : public eng::Component {
public:
    static constexpr float ClearTime = 1.5f;

    eng::Ref<eng::ui::Image> fond;

    void Start() override;
};

}  // namespace menus
