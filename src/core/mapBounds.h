#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// Where the loaded map ends, one per map beside its mapSettings: the kill rectangle (outside the
// walls and off screen; a fighter whose reference body leaves it dies) and the soft ceiling
// (above `ceilingY` a live fighter's bodies are pulled down, harder the higher they are). The
// first instance stays as the instance; a later one destroys its object.
class mapBounds : public eng::Component {
public:
    static eng::Ref<mapBounds> Instance;

    eng::Vec2 killMin{-40.f, -20.f};
    eng::Vec2 killMax{40.f, 80.f};
    float ceilingY = 40.f;
    // Downward acceleration per unit of height above the ceiling (1/s^2).
    float ceilingPull = 10.f;

    // Strictly outside the kill rectangle (a point on its edge is still inside).
    bool outside(eng::Vec2 p) const { return p.x < killMin.x || p.x > killMax.x || p.y < killMin.y || p.y > killMax.y; }

    void Awake() override;
};

}  // namespace core
