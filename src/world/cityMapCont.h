#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
}

namespace world {

// Chooses the map's barrier layout once, at its start, half the time each. The normal layout
// activates every normal barrier. The force layout activates every force barrier and the normal
// barrier of the same index, then widens the first normal barrier (the cap) threefold and lifts
// it, and moves the second and third (the end walls) outward. The map keeps all of them inactive
// until then.
class cityMapCont : public eng::Component {
public:
    static constexpr float CapWiden = 3.f;
    static constexpr float Shift = 50.f;
    // The cap and the two end walls the force layout moves.
    static constexpr size_t MovedBarriers = 3;

    std::vector<eng::Ref<eng::GameObject>> normalBarrier;
    std::vector<eng::Ref<eng::GameObject>> forceBarrier;

    void Start() override;

private:
    void normalLayout();
    void forceLayout();
};

}  // namespace world
