#pragma once
#include <string>

namespace eng {

class ApplicationServices;
class DataFolder;
class Engine;
class PlayerPrefsStore;

namespace platform {

// Installs the data folder (the given folder, or the default rules when it is empty), the player
// preferences stored in it and the application services as services of the engine. main and the
// test fixtures call it before the first scene.
void install(Engine& engine, const std::string& dataDirOverride = {});

// The engine's services; an engine that was never installed gets the defaults on first use.
DataFolder& dataFolder(Engine& engine);
PlayerPrefsStore& prefs(Engine& engine);
ApplicationServices& application(Engine& engine);

}  // namespace platform
}  // namespace eng
