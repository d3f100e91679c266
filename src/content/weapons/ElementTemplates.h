#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// The bullet and its effects, drawn in code and shared by every shooter: the bullet, the
// explosion, the fire patch and the ice block.
namespace content::ElementTemplates {

// Explosion: the growing picture's full size and the blast's push.
inline constexpr float ExplosionSize = 2.6f;
inline constexpr float ExplosionGrowth = 0.06f;
inline constexpr float BlastForce = 260.f;
// Bullet body.
inline constexpr float BulletRadius = 0.12f;
inline constexpr float BulletMass = 1.f;

// A bullet: a small fast circle body with a tinted disc and a trail; its explosion, fire patch
// and ice block are the templates below.
eng::GameObject* bullet();
// An explosion: a bright disc that grows and fades, with a short flare-tagged blast that pushes.
eng::GameObject* explosion();
// A fire patch: a light burning trigger with flames.
eng::GameObject* firePatch();
// An ice block: a pale box body with its hinge, off until it freezes something.
eng::GameObject* iceBlock();

// Registers the four under their template names.
void registerAll(eng::Engine& engine);

}  // namespace content::ElementTemplates
