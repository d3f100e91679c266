#include "core/musicManager.h"

#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"

namespace core {

eng::Ref<musicManager> musicManager::Instance;

void musicManager::Awake() {
    if (!eng::ClaimSingleInstance(Instance, this)) return;
    eng::DontDestroyOnLoad(&gameObject());
    LoadMusic();
}

}  // namespace core
