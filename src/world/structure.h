#pragma once
#include "body/grabbablePiece.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace world {

class structureManager;

// One rigid piece of a building: a body whose child objects are the building's blocks and which
// carries their merged box colliders. It keeps its velocity from before each physics step and
// hands every contact that begins to its building's hit rule. Fighters may grab it: held, it is
// on the holder's weapon layer with the building's grab mass; shortly after the last holder lets
// go it is heavy and destroyable again and knocks fighters back easily for a while.
class structure : public body::grabbablePiece {
public:
    // Layer of a piece nobody holds.
    static constexpr int FreeLayer = 8;
    // After a release the piece pushes fighters it hits, even slowly, for this long.
    static constexpr float EasyKnockbackTime = 1.5f;

    eng::Ref<structureManager> mainStruct;
    // Pushes fighters it hits even when slow (set by resetLayer for EasyKnockbackTime).
    bool easyKnockback = false;
    // The body's velocity, stored at every physics step before the step moves the body.
    eng::Vec2 vel{};

    bool canBeGrabbed() const override;
    // The piece's object goes to `layer` and its body takes the building's grab mass. Its blocks
    // keep their layer.
    void setLayer(int layer) override;
    // Runs resetLayer after `delay`.
    void scheduleRestore(float delay) override;
    // Back on the free layer with the building's mass, destroyable, knocking back easily for a
    // while. Nothing while somebody holds it again.
    void resetLayer();
    // Back on the free layer when nobody holds it.
    void removeOwnerBuilding();

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace world
