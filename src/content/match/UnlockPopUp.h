#pragma once

namespace eng {
class Transform;
}

namespace content {

class MenuArt;

// The match's unlock pop-up over the end screen: the card container in the upper middle, the
// hidden glow and light rays the cards take, a burst of sparks over the screen's centre, the two
// reward fanfares, and the card template (centred, its icon empty until it arrives).
void buildUnlockPopUp(eng::Transform* canvasRoot, MenuArt& art);

}  // namespace content
