#include "content/Content.h"

#include "content/SceneIndex.h"
#include "content/SoundLibrary.h"
#include "content/fighter/HumanoidTemplate.h"
#include "content/fighter/TestFighterTemplate.h"
#include "content/match/MatchScene.h"
#include "content/match/PlainMap.h"
#include "content/match/TeamMarkerTemplate.h"
#include "content/services/ServiceContent.h"
#include "content/world/DebrisTemplate.h"
#include "core/PersistentObjects.h"
#include "core/PhysicsLayers.h"
#include "engine/assets/AssetModule.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"

namespace content {

void registerContent(eng::Engine& engine) {
    if (engine.module<eng::Physics2DModule>()) core::PhysicsLayers::apply(engine);
    registerSounds(eng::assets::install(engine).registry());
    registerServiceContent(engine);
    registerTestFighter(engine);
    registerHumanoid(engine);
    registerPlainMap(engine);
    registerDebrisTemplates(engine);
    registerTeamMarker(engine);

    // The entry scene makes the objects that live for the whole application. Until the menus
    // exist it holds nothing else.
    engine.scenes().registerScene(kEntryScene, "entry", [] { core::createPersistentObjects(); });
    engine.scenes().registerScene(kMatchScene, "match", [] { buildMatchScene(); });
}

}  // namespace content
