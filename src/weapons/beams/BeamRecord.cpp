/*
 * Recycles a beam's clash record, so that the next opening can reuse its point storage.
 */
#include "weapons/beams/BeamRecord.h"

#include "core/laserData.h"

namespace weapons::beams {

BeamRecord::BeamRecord() : spare_(std::make_shared<core::laserData>()) { spare_->points.reserve(PointsReserved); }

void BeamRecord::closeRecord() {
    // This second reference keeps the record alive across the close, whatever happens to laser.
    std::shared_ptr<core::laserData> closed = laser;
    core::laserManager::close(laser);
    // Kept only when nothing else (a clash pass under way) still reads it.
    if (closed && closed.use_count() == 1) spare_ = std::move(closed);
}

std::shared_ptr<core::laserData> BeamRecord::takeSpare() {
    if (!spare_ || spare_.use_count() != 1) return nullptr;
    // Moved out first because the reset below would replace the vector and lose its room; clear
    // keeps the capacity.
    std::vector<eng::Vec2> points = std::move(spare_->points);
    points.clear();
    *spare_ = core::laserData{};
    spare_->points = std::move(points);
    return std::move(spare_);
}

void BeamRecord::restartAt(eng::Vec2 origin) {
    laser->points.clear();
    laser->points.push_back(origin);
}

}  // namespace weapons::beams
