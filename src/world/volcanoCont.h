#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
}

namespace world {

// Ground that sinks and rises. Every 5 s a tick either picks one piece at random to sink down to
// `lowValue` or lets the lowered piece rise back to `hightValue`, so a cycle lasts 10 s. The
// chosen piece moves 1 unit a second along its own up axis, each physics step while the component
// is enabled; every tick enables it and nothing disables it again.
class volcanoCont : public eng::Component {
public:
    static constexpr float TickPeriod = 5.f;
    static constexpr float Speed = 1.f;

    std::vector<eng::Ref<eng::GameObject>> terrain;
    int selectTerrain = 0;
    bool stateUp = false;
    float hightValue = 0.f;
    float lowValue = 0.f;
    bool modified = false;

    void Awake() override;
    void FixedUpdate() override;
    // Chooses the piece that sinks, or lets the lowered one rise.
    void switchTerrain();

private:
    bool warned_ = false;
    bool supported();
};

}  // namespace world
