#pragma once
// Forward declarations of the types the character contracts hand around. The contracts hold and
// return pointers only, so they depend on none of these headers.

namespace eng {
class AudioSource;
class GameObject;
class RigidBody2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace body {
class grabAbility;  // the grab service of one hand
class partRobot;    // a body part made of breakable blocks
}  // namespace body

namespace core {
class PlayerController;  // the input of one player slot
class ROBOTCONT_CLASS;
class ROBOTLIFE_CLASS;
struct MECHA_DATA_CLASS;
struct ROBOT_COLOR;
}  // namespace core
