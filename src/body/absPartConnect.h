#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace body {

class partRobot;

// A decorative piece shown only while its part is whole: it hides as soon as the part has lost
// a block (and shows again if the count comes back), and mirrors its place and turn with the
// remembered direction.
class absPartConnect : public eng::Component {
public:
    static constexpr float InitDelay = 0.2f;
    static constexpr float CheckDelay = 0.22f;
    static constexpr float CheckPeriod = 0.1f;
    // Remembered stick x beyond which the piece changes side.
    static constexpr float SideDeadZone = 0.01f;

    eng::Ref<partRobot> pr;
    int maxHpBloc = 0;
    float baseRot = 0.f;
    eng::Vec2 basePos{};

    void Start() override;
    void initConnect();
    void check();
};

}  // namespace body
