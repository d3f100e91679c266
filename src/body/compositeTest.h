#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Collider2D;
namespace ui {
class Text;
}
}  // namespace eng

namespace body {

// A diagnostic view: shows, each frame, a collider's state, its shape count and its outline count
// in three labels.
class compositeTest : public eng::Component {
public:
    eng::Ref<eng::Collider2D> cc;
    eng::Ref<eng::ui::Text> errorText;
    eng::Ref<eng::ui::Text> shapeText;
    eng::Ref<eng::ui::Text> pathText;

    void Update() override;
};

}  // namespace body
