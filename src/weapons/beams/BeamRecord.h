#pragma once
#include <memory>

#include "core/laserClashHandler.h"
#include "core/laserManager.h"
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class RigidBody2D;
}  // namespace eng
namespace core {
struct laserData;
}

namespace weapons::beams {

// A beam's entry in the match's beam registry (a beam weapon's, a creature's): opened when the
// beam comes out, refilled every step from the emitter, closed however the beam ends. Its owner
// takes the registry's clash reports without acting on them (the tracer reads the clash from
// the record).
class BeamRecord : public core::laserClashHandler {
public:
    // Room for the points of the longest traced polyline (a line's positions and its origin).
    static constexpr size_t PointsReserved = 16;

    BeamRecord();

    std::shared_ptr<core::laserData> laser;

    void OnClash(eng::Vec2, eng::Vec2, int, core::laserClashHandler*) override {}
    void OnNoClash() override {}

protected:
    // Opens the record for `owner` (this record's component, so the registry stops calling it
    // once it is being destroyed), of the fighter `character` (none: a beam of its own), from
    // `body`.
    template <class Owner>
    void openRecord(Owner* owner, eng::GameObject* character, eng::RigidBody2D* body) {
        laser = core::laserManager::open(owner, character, body, takeSpare());
    }
    void closeRecord();
    // Starts this step's polyline at `origin`, in place (the record keeps its room from step to
    // step).
    void restartAt(eng::Vec2 origin);

private:
    // The record last closed (or one made with the component), cleared, for the next opening:
    // a beam that comes out in a busy step allocates nothing. Null while someone else still
    // holds the closed record.
    std::shared_ptr<core::laserData> takeSpare();

    std::shared_ptr<core::laserData> spare_;
};

}  // namespace weapons::beams
