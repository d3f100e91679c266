#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::ui {
class RawImage;
}

namespace menus {

// Scrolls a repeating background: each frame the image's texture window moves by (`_x`, `_y`)
// texture units per second of scaled time (it stands still while the game is paused); its size
// stays.
class UI_Scroll : public eng::Component {
public:
    eng::Ref<eng::ui::RawImage> _img;
    float _x = 0.f;
    float _y = 0.f;

    void Update() override;
};

}  // namespace menus
