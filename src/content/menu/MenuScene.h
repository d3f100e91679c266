#pragma once

namespace content {

// Builds the menu scene: the run's persistent objects when they are missing, the menu
// controller with its sources and sounds, the preview loaders and every page.
void buildMenuScene();

// Builds the entry scene: the run's persistent objects and the step that replaces the scene
// with the menu.
void buildEntryScene();

}  // namespace content
