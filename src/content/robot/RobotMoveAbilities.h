#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content::RobotMoveAbilities {

// The robot's far boot dashes on the punch, a trail in the boot's colour behind it. `order` is
// the boot's drawing order.
void fitBoot(eng::GameObject& boot, int order);
// The cabin's turbo: a boost of the trunk along the facing with a blast thrown out behind.
void fitCabin(eng::GameObject& cabin, int order);
// The pelvis's short jump back, a flicker left on the belly where it went.
void fitPelvis(eng::GameObject& pelvis, int order);

// Registers the movement abilities by their type names, and the foot pulse's wave template (for
// an ability added by name).
void registerTypes(eng::Engine& engine);

}  // namespace content::RobotMoveAbilities
