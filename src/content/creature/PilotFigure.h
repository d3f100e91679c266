#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
}

namespace content::creature {

// The little pilot a creature flings out of its cabin when it dies: a white stick figure (the
// pilot tints it) drawn over every fighter, growing and shrinking as it flies off spinning.
eng::render::SpritePtr pilotFigurePicture();
eng::GameObject* buildPilotFigure(const std::string& name);

}  // namespace content::creature
