/*
 * Requests the menu scene's asynchronous load once, from Start.
 */
#include "menus/tutorialSkip.h"

#include "engine/core/Engine.h"
#include "menus/MenuSettings.h"

namespace menus {

void tutorialSkip::Start() { engine().scenes().LoadSceneAsync(Settings::MenuSceneIndex); }

}  // namespace menus
