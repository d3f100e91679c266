#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::render {
class SpriteRenderer;
}

namespace body {

class partRobot;

// A decorative piece (a visor, say) that shows on the side the fighter faces: it mirrors its
// place and flips its sprite with the remembered direction, and goes for good once its part has
// no live block left.
class AbsVisual : public eng::Component {
public:
    static constexpr float FindPartDelay = 0.1f;
    static constexpr float FacingDelay = 0.2f;
    static constexpr float FacingPeriod = 0.1f;

    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Vec2 originPos{};
    bool changeOnDir = true;  // kept with the component; not read
    eng::Ref<partRobot> pr;

    void Start() override;
    // Finds the part up the hierarchy (timed call).
    void findPart();
    // Follows the facing, or leaves once the part is gone (repeating timed call).
    void updateFacing();

private:
    void face(bool right);
};

}  // namespace body
