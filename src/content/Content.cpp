#include "content/Content.h"

#include "content/SceneIndex.h"
#include "content/SoundLibrary.h"
#include "content/services/ServiceContent.h"
#include "core/PersistentObjects.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"

namespace content {

void registerContent(eng::Engine& engine) {
    registerSounds(eng::Assets::registry());
    registerServiceContent(engine);
    // The entry scene makes the objects that live for the whole application. Until the menus
    // exist it holds nothing else.
    engine.scenes().registerScene(kEntryScene, "entry", [] { core::createPersistentObjects(); });
}

}  // namespace content
