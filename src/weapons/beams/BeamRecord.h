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

// A beam weapon's entry in the match's beam registry: opened when its beam comes out, refilled
// every step from the emitter, closed however the beam ends. The weapon takes the registry's
// clash reports without acting on them (the tracer reads the clash from the record).
class BeamRecord : public core::laserClashHandler {
public:
    std::shared_ptr<core::laserData> laser;

    void OnClash(eng::Vec2, eng::Vec2, int, core::laserClashHandler*) override {}
    void OnNoClash() override {}

protected:
    // Opens the record for `weapon` (this record's component, so the registry stops calling it
    // once it is being destroyed), of the fighter `character` (none: a beam of its own), from
    // `body`.
    template <class Weapon>
    void openRecord(Weapon* weapon, eng::GameObject* character, eng::RigidBody2D* body) {
        laser = core::laserManager::open(weapon, character, body);
    }
    void closeRecord();
    // Starts this step's polyline at `origin`, in place (the record keeps its room from step to
    // step).
    void restartAt(eng::Vec2 origin);
};

}  // namespace weapons::beams
