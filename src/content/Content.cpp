#include "content/Content.h"

#include "content/SceneIndex.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"

namespace content {

void registerContent(eng::Engine& engine) {
    // Until the menus exist, the entry scene is empty.
    engine.scenes().registerScene(kEntryScene, "entry", [] {});
}

}  // namespace content
