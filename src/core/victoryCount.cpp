/*
 * Keeps a single win counter alive across scene loads; a copy whose claim fails is not made
 * persistent.
 */
#include "core/victoryCount.h"

#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"

namespace core {

eng::Ref<victoryCount> victoryCount::instance;

void victoryCount::Awake() {
    if (!eng::ClaimSingleInstance(instance, this)) return;
    eng::DontDestroyOnLoad(&gameObject());
}

}  // namespace core
