#pragma once
#include <memory>

#include "body/EQUIL_DATA.h"
#include "body/SPEED_DATA.h"
#include "body/WALK_DATA.h"

namespace content {

// The elephant's tuning of the body behaviours: its belly kept level along the way it faces
// (the four-legged balance), each leg pair's stride, and the feet's drive.
namespace ElephantData {

std::shared_ptr<const body::EQUIL_DATA> equil();
std::shared_ptr<const body::WALK_DATA> walk();
std::shared_ptr<const body::SPEED_DATA> speed();

}  // namespace ElephantData

}  // namespace content
