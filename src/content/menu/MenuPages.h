#pragma once
#include <string_view>

namespace eng {
class Transform;
}

namespace content {

class MenuWidgets;

// The pages of the menu scene, each built under the canvas and linked into the menu controller.
namespace MenuPages {

// The pass badge's button on the main page, which opens the reward track window.
inline constexpr std::string_view PassButtonName = "passBtn";
// Each slot card's button that opens the character chooser for the slot.
inline constexpr std::string_view ChooserButtonName = "chooserBtn";
// The options panel's button that opens the page of keyboard and pad controls.
inline constexpr std::string_view ControlsButtonName = "controlsbtn";

// The sky, the city and the two giant robots of the main page.
void buildBackground(MenuWidgets& w, eng::Transform* root);
// Title, player-count buttons, the pass badge, options, links and quit.
void buildMain(MenuWidgets& w, eng::Transform* root);
// The four slot cards and the match settings under them, with the fight button.
void buildSelection(MenuWidgets& w, eng::Transform* root);
// The options panel with its sound panel; the page of keyboard and pad controls it opens; the
// power-up page it opens (the parameter page), after the reward window's track is known.
void buildOptions(MenuWidgets& w, eng::Transform* root);
void buildControls(MenuWidgets& w, eng::Transform* root);
void buildPowerUps(MenuWidgets& w, eng::Transform* root);
// The reward track window over every page, opened by the main page's pass badge.
void buildRewardWindow(MenuWidgets& w, eng::Transform* root);
// The character chooser over the selection page, opened by each slot card's chooser button.
void buildChooserWindow(MenuWidgets& w, eng::Transform* root);

}  // namespace MenuPages

}  // namespace content
