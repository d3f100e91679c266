#pragma once
#include <memory>
#include <optional>

#include "body/EQUIL_DATA.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}
namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

// Keeps the trunk upright (a four-legged body level) by turning one trunk body toward a target
// direction each physics step: the first of pelvis, belly and chest that the asset enables.
// Inert for its first second; switches itself off for good once the fighter is dead.
class absBalance : public eng::Component {
public:
    static constexpr float ReadyDelay = 1.f;
    // Trunk bodies by index.
    static constexpr int Chest = 0, Belly = 1, Pelvis = 2;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    std::shared_ptr<const EQUIL_DATA> ED;
    bool balanceReady = false;

    // What one correction reads of the fighter.
    struct Input {
        eng::Vec2 up{};        // the body's up axis
        eng::Vec2 dir{};       // getDirection
        eng::Vec2 dirPower{};  // getDirPower
        bool grounded = true;  // getGroundTime
    };
    // The turn (degrees) one correction of trunk body `partIndex` makes in a step of dt; none
    // while the steering direction points down at or below the asset's yDirLimit.
    static std::optional<float> correction(const EQUIL_DATA& data, int partIndex, const Input& in, float dt);

    void Start() override;
    void FixedUpdate() override;

    // Sets balanceReady (the timed call 1 s after start).
    void enableBalance() { balanceReady = true; }
    // One correction of one trunk body; a body with any constraint set is left alone.
    void balancePart(eng::RigidBody2D* body, int partIndex);
};

}  // namespace body
