#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace content {

// The flying saucer's laser: a mount the saucer carries, the emitter hung from it on a hinge with
// its aiming line, beam, impact flash, glow, charge bar, hum and firing sound. Returns the mount.
eng::GameObject* buildSaucerLaser(eng::Transform& parent, eng::Vec2 at);
// The same emitter hung from a fixed mount at `at` (a ceiling girder), its charge bar along the
// girder; its beam passes buildings (the craft flying through). Returns the mount.
eng::GameObject* buildHangingLaser(eng::Transform& parent, eng::Vec2 at);

}  // namespace content
