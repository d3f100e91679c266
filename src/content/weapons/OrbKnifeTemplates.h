#pragma once

namespace eng {
class GameObject;
}

namespace content::OrbKnifeTemplates {

inline constexpr float OrbMass = 1.f;
inline constexpr float OrbRadius = 0.3f;
// The black hole: how far it pulls, how hard, its solid core and how long it stays open.
inline constexpr float PullRadius = 5.f;
inline constexpr float PullForce = -180.f;
inline constexpr float CoreRadius = 0.45f;
inline constexpr int OpenSteps = 240;
inline constexpr float PictureSize = 3.f;

// The turbo knife: at most 15 for its punch to throw it.
inline constexpr float KnifeMass = 1.f;

eng::GameObject* orb();
// The black hole the orb opens: a pull toward its centre, a core that is solid every third
// step, swirling motes and a picture; it closes after OpenSteps physics steps.
eng::GameObject* blackHole();
eng::GameObject* knife();

}  // namespace content::OrbKnifeTemplates
