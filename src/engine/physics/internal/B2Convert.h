#pragma once
// Inside the physics wrapper only: conversions between our values and Box2D's.
#include <box2d/box2d.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"

namespace eng::physics::detail {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float toRad(float degrees) { return degrees * Mathf::Deg2Rad; }
inline float toDeg(float radians) { return radians * Mathf::Rad2Deg; }

}  // namespace eng::physics::detail
