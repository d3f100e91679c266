/*
 * Fits a creature's root with its sound component and its steering component, neither of which is
 * returned to the caller.
 */
#include "content/creature/CreatureRoot.h"

#include <string>

#include "characters/common/partSounds.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/ServicesSettings.h"
#include "engine/object/GameObject.h"
#include "robot/robotAiCont.h"

namespace content::creature {

void addImpactSounds(eng::GameObject& root) {
    auto* sounds = root.AddComponent<characters::partSounds>();
    sounds->contactAddress = std::string(core::ServicesSettings::ImpactSoundsAddress);
    sounds->punchAddress = std::string(core::ServicesSettings::HeavyImpactSoundsAddress);
    // Break-ups read the same setting as punches, so changing that address alters both.
    sounds->explodeAddress = std::string(core::ServicesSettings::HeavyImpactSoundsAddress);
}

void addComputerOpponent(eng::GameObject& root, core::ROBOTCONT_CLASS* cont) {
    auto* ai = root.AddComponent<robot::robotAiCont>();
    ai->setEnabled(false);
    // The controller is assigned although the component is off, so enabling it later needs no
    // further wiring.
    ai->rc = cont;
}

}  // namespace content::creature
