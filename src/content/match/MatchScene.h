#pragma once

namespace content {

// Builds the match scene: the objects that live for the whole run (when the match is the first
// scene), the camera, the match manager with its four player inputs, the team marker holder,
// the music player, the victory labels and the match screen (pause, pause menu, home, replay,
// rate, black screen, screen edges).
void buildMatchScene();

}  // namespace content
