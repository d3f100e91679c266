#pragma once
#include "engine/object/Component.h"

namespace eng::ui {

// Fades, disables or makes click-through a whole branch of a canvas at once: alpha multiplies
// into every graphic below, interactable false greys out the selectables below, and
// blocksRaycasts false lets pointers pass through the branch.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng::ui
