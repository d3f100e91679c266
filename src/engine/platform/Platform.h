#pragma once
#include <string>

namespace eng {

class ApplicationServices;
class DataFolder;
class Engine;
class PlayerPrefsStore;

namespace platform {

// Installs the data folder (the given folder, or the default rules when it is empty), takes its
// lock, and installs the player preferences stored in it and the application services as
// services of the engine; the preferences are written at the end of each frame that changed them. main and the
// test fixtures call it before the first scene.
void install(Engine& engine, const std::string& dataDirOverride = {});

// True while this engine holds the lock of its data folder (taken by install()); without it the
// game plays but must not write the player's files. The reason when it does not.
bool ownsDataFolder(Engine& engine);
std::string dataFolderProblem(Engine& engine);

// The engine's services; an engine that was never installed gets the defaults on first use.
DataFolder& dataFolder(Engine& engine);
PlayerPrefsStore& prefs(Engine& engine);
ApplicationServices& application(Engine& engine);

}  // namespace platform
}  // namespace eng
