#pragma once
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace core {

class GAME_STATE;

// What the command line asks of the match core. main fills one in and keeps it as a service of
// the engine; the match scene reads it. Negative numbers and empty texts mean "not given".
struct LaunchOptions {
    // Start the match scene directly from the saved set-up.
    bool match = false;
    // No window: the run ends once the match has ended.
    bool headless = false;
    int players = -1;
    int bots = -1;
    // Per slot: a character name, a template address or "random".
    std::vector<std::string> characters;
    int map = -1;
    std::vector<int> teams;
    int difficulty = -1;
    std::string mode;  // "practice" or "fight"
    // Development: the terrain shape of the loaded map that the mouse edits (0 the first the map
    // builder made; -1: none, so no map carries the editor).
    int editTerrain = -1;
    // Set once the overrides have been written into the set-up (they apply to the first match of
    // the run; replays keep the set-up as it then stands).
    bool applied = false;

    // The engine's options, or null when none were given.
    static LaunchOptions* of(eng::Engine& engine);
    static LaunchOptions* current();

    // Splits "a,b,c" into its parts (spaces around parts are dropped; empty parts are kept so
    // that a slot can be skipped).
    static std::vector<std::string> splitList(const std::string& text);
    // Parses "0,1,0,1"; a part that is not a whole number is logged and becomes -1.
    static std::vector<int> parseIntList(const std::string& text);
};

// Writes the command line's overrides into the set-up, once per run. With `match`, the slots of
// the last fight are taken from the save at once (the deferred restore would come too late for a
// match that starts right away). Bad values are logged and leave the set-up as it was.
void applyLaunchOptions(LaunchOptions& options, GAME_STATE& state);

// Counts the contiguous human and computer slots from slot 0 (humans first, then computers), as
// the match expects them.
void countSlots(const GAME_STATE& state, int& humans, int& computers);

}  // namespace core
