#include "weapons/beams/BeamRecord.h"

#include "core/laserData.h"

namespace weapons::beams {

void BeamRecord::closeRecord() { core::laserManager::close(laser); }

void BeamRecord::restartAt(eng::Vec2 origin) {
    laser->points.clear();
    laser->points.push_back(origin);
}

}  // namespace weapons::beams
