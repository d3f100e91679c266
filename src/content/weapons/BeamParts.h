#pragma once
// The pieces the beam weapons' templates share: the masks their beams trace on, the line that
// draws a beam, its burning tip and the curves of its life.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/AnimationCurve.h"

namespace eng {
class GameObject;
namespace render {
class LineRenderer;
class ParticleSystem;
}  // namespace render
}  // namespace eng

namespace content::BeamParts {

// Six positions: at most five segments.
inline constexpr int LinePositions = 6;
inline constexpr int EffectsOrder = 30;

// The ground, the buildings, loose weapons and every side's fighters and weapons (a held beam
// takes its owner's side out of the first segment's mask at attach).
uint32_t beamMask();

// The line on a child of the weapon, hidden until the beam fires; flat, so a beam sets its width
// through the multiplier.
eng::render::LineRenderer* beamLine(eng::GameObject& weapon, const eng::Color& beam);

// The beam's burning end as an object of its own: a glow and sparks round a trigger circle that
// starts with the striking tag, hidden until the beam shows it. `particles` receives the sparks.
eng::GameObject* beamTip(const eng::Color& beam, float radius, eng::render::ParticleSystem** particles = nullptr);

// Rises fast, holds and fades at the end of the beam's life.
eng::render::AnimationCurve rampHoldFade(float start, float rise, float fadeFrom);

}  // namespace content::BeamParts
