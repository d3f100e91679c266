#include "core/mapSettings.h"

#include "core/GAME_STATE.h"
#include "engine/object/SingleInstance.h"
#include "engine/physics/Physics2D.h"

namespace core {

eng::Ref<mapSettings> mapSettings::Instance;

void mapSettings::Start() {
    eng::ClaimSingleInstance(Instance, this);
    const GAME_STATE* state = GAME_STATE::instance.get();
    const float factor = state ? state->GRAVITY : 1.f;
    eng::Physics2D::setGravity(gravity * factor);
}

}  // namespace core
