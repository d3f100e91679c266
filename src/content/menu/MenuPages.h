#pragma once

namespace eng {
class Transform;
}

namespace content {

class MenuWidgets;

// The pages of the menu scene, each built under the canvas and linked into the menu controller.
namespace MenuPages {

// The sky, the city and the two giant robots of the main page.
void buildBackground(MenuWidgets& w, eng::Transform* root);
// Title, player-count buttons, the pass badge, options, links and quit.
void buildMain(MenuWidgets& w, eng::Transform* root);
// The four slot cards and the match settings under them, with the fight button.
void buildSelection(MenuWidgets& w, eng::Transform* root);
// The options panel with its sound panel, and the controls page.
void buildOptions(MenuWidgets& w, eng::Transform* root);
void buildControls(MenuWidgets& w, eng::Transform* root);

}  // namespace MenuPages

}  // namespace content
