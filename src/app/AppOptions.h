#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct AppOptions {
    bool help = false;
    bool headless = false;
    int frames = -1;        // stop after this many frames (-1: no limit)
    float seconds = -1.f;   // stop after this much game time (-1: no limit)
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string screenshot;
    bool debugPhysics = false;
    // Match options, read by the match core.
    bool match = false;
    int players = -1;
    int bots = -1;
    std::string characters;
    int map = -1;
    std::string teams;
    int difficulty = -1;
    std::string mode;
    // Development: the scene the run starts at (-1: the entry scene, or the match with --match).
    int scene = -1;
    // Development: debug and info lines go to the standard error stream all through the run.
    bool log = false;
    // Development: the terrain shape of the loaded map the mouse edits (-1: none).
    int editTerrain = -1;
    std::vector<std::string> errors;
    // Said to the player, and the run goes on (match options given without --match).
    std::vector<std::string> warnings;
};

AppOptions parseOptions(int argc, char** argv);
std::string usageText();

}  // namespace app
