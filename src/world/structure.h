#pragma once
#include "body/grabbablePiece.h"
#include "engine/object/Ref.h"

namespace world {

class structureManager;

// A building piece: a body with its blocks as child objects, part of a building. Fighters may
// grab it, which puts it on their team's weapon layer with the building's grab mass until the
// last of them lets go; it is restored shortly afterwards. (The least form: destruction comes
// with the buildings.)
class structure : public body::grabbablePiece {
public:
    // Layer of a piece nobody holds.
    static constexpr int FreeLayer = 8;

    eng::Ref<structureManager> mainStruct;
    // The body mass before the first grab.
    float rbMass = 0.f;

    bool canBeGrabbed() const override;
    void setLayer(int layer) override;
    void scheduleRestore(float delay) override;
    // The restore step: back on the free layer with its own mass, destroyable again. Nothing
    // while somebody holds it again.
    void restorePiece();

    void Awake() override;

private:
    bool massTaken_ = false;
};

}  // namespace world
