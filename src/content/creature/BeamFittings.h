#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace characters {
class CreatureBeam;
}

namespace eng {
class GameObject;
namespace render {
class LineRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace content::creature {

// The parts of a creature's beam (the kaiju's mouth beam, the starfish's eye beam), made under
// the fighter's root and handed to its beam.

// The beam's line, in world space with that many positions, fading from `start` to `end`; off
// until the beam fires.
eng::render::LineRenderer* addBeamLine(characters::CreatureBeam& beam, eng::GameObject& root, int positions, eng::Color start,
                                       eng::Color end, int order);
// The flash where the beam ends: its picture at that scale over a trigger circle of that radius,
// hidden until the beam fires. Its renderer goes to `out` where one is given.
eng::GameObject* addBeamFlash(characters::CreatureBeam& beam, eng::GameObject& root, const char* name,
                              const eng::render::SpritePtr& picture, int order, float radius, float scale,
                              eng::render::SpriteRenderer** out = nullptr);
// The indicator that shows the beam is ready, hidden until it is.
eng::GameObject* addBeamIndicator(characters::CreatureBeam& beam, eng::GameObject& root, const eng::render::SpritePtr& picture,
                                  int order);
// The beam's push on what it hits and its recoil on the fighter, both ramped in over its first
// moments and out over its last ones.
void setBeamPush(characters::CreatureBeam& beam, float push, float recoil);
// The layers the beam meets: the ground, buildings, dropped weapons and every side's fighters
// and weapons.
uint32_t beamLayers();

}  // namespace content::creature
