#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The starfish on the selection page: its middle, eye and five arms drawn from the starfish atlas,
// every piece tagged by region (the middle as the head, the roots and middles as arms, the tips
// as hands, the pupil as the visor) and hung from the piece before it, so the picture assembler
// sways each arm from the middle out and the preview menu paints it in the slot's colour set.
eng::GameObject* buildStarfishPicture();
// Registers the picture's pivot template.
void registerStarfishPicture(eng::Engine& engine);

}  // namespace content
