#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace content {

// The bright frame around a menu control while it is the selected one. It follows the event
// system's selection every frame rather than select and deselect notices, which a control that
// was hidden while it had the focus never receives, so exactly one frame shows at a time.
class FocusRing : public eng::Component {
public:
    eng::Ref<eng::GameObject> ring;

    void OnEnable() override { refresh(); }
    void OnDisable() override;
    void LateUpdate() override { refresh(); }

    // Whether the control of this ring is the selected one.
    bool focused() const;

private:
    void refresh();
};

}  // namespace content
