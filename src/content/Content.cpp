#include "content/Content.h"

#include "body/AssemblySettings.h"
#include "characters/parts/PartSpriteCache.h"
#include "content/MapTable.h"
#include "content/SceneIndex.h"
#include "content/SoundLibrary.h"
#include "content/dev/ToolsScene.h"
#include "content/ape/ApeTemplate.h"
#include "content/elephant/ElephantTemplate.h"
#include "content/fighter/HumanoidTemplate.h"
#include "content/fighter/TestFighterTemplate.h"
#include "content/kaiju/KaijuTemplate.h"
#include "content/match/MatchScene.h"
#include "content/match/TeamMarkerTemplate.h"
#include "content/menu/MenuContent.h"
#include "content/menu/MenuScene.h"
#include "content/services/ServiceContent.h"
#include "content/robot/RobotTemplate.h"
#include "content/shark/SharkTemplate.h"
#include "content/snake/SnakeTemplate.h"
#include "content/squid/SquidTemplate.h"
#include "content/starfish/StarfishAtlas.h"
#include "content/starfish/StarfishTemplate.h"
#include "content/fighter/RobotAtlas.h"
#include "content/tank/TankAtlas.h"
#include "content/tank/TankTemplate.h"
#include "content/weapons/WeaponArtCache.h"
#include "content/world/DebrisTemplate.h"
#include "core/PhysicsLayers.h"
#include "engine/assets/AssetModule.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "menus/MenuSettings.h"

namespace content {

static_assert(kMenuScene == menus::Settings::MenuSceneIndex && kMatchScene == menus::Settings::MatchSceneIndex,
              "the menus load the scenes by these indices");

void registerContent(eng::Engine& engine) {
    if (engine.module<eng::Physics2DModule>()) core::PhysicsLayers::apply(engine);
    registerSounds(eng::assets::install(engine).registry());
    // The generated body-part pictures: their cache, emptied through the match core's hook.
    characters::parts::PartSpriteCache::install(engine);
    // The weapons' pictures, painted once a look (every pick-up builds its weapon anew).
    WeaponArtCache::install(engine);
    registerTankAtlas(engine);
    registerRobotAtlas(engine);
    registerStarfishAtlas(engine);
    // The fighters whose template is also their menu picture take their preview address first;
    // the menu's pictures take the other character-preview addresses before the services'
    // stand-ins.
    registerHumanoid(engine);
    registerElephant(engine);
    registerShark(engine);
    registerMenuContent(engine);
    registerServiceContent(engine);
    registerTestFighter(engine);
    registerKaiju(engine);
    registerApe(engine);
    registerSnake(engine);
    registerSquid(engine);
    registerTank(engine);
    registerStarfish(engine);
    registerRobot(engine);
    registerMaps(engine);
    registerDebrisTemplates(engine);
    registerTeamMarker(engine);

    // The entry scene makes the objects that live for the whole application and hands over to
    // the menu at once.
    engine.scenes().registerScene(kEntryScene, "entry", [] { buildEntryScene(); });
    // The pictures of the character templates look for the menu scene by this name.
    engine.scenes().registerScene(kMenuScene, std::string(body::AssemblySettings::MenuSceneName),
                                  [] { buildMenuScene(); });
    engine.scenes().registerScene(kMatchScene, "match", [] { buildMatchScene(); });
    engine.scenes().registerScene(kToolsScene, "tools", [] { buildToolsScene(); });
}

}  // namespace content
