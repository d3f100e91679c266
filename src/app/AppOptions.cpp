/*
 * Turns the argument list into an AppOptions and builds the help text. The parser walks the
 * arguments once; an option with a value fetches it through small nested helpers that share the
 * loop index, so a fetched value is not read again as an option. A bad value does not end the
 * walk: its message joins the error list and the field keeps its default, so one run can report
 * several mistakes. Match options are checked against --match only after the walk, so their order
 * does not matter.
 */
#include "app/AppOptions.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "content/SceneIndex.h"

#include "content/MapTable.h"

namespace app {

namespace {
// stoll stops at the first character it cannot use, so the count of characters read must equal the
// length: "12x" reads 2 of 3 and is refused. The output may have been written even when the result
// is false.
bool toInt(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return !s.empty() && used == s.size();
    } catch (...) {
        // Text with no digits and numbers beyond the long long range both arrive here as
        // exceptions.
        return false;
    }
}
// Works like toInt, but stof also reads "inf" and "nan", so the caller has to test for a finite
// number itself.
bool toFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return !s.empty() && used == s.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

std::string usageText() {
    // The names come from the map table, so the help follows it when maps are added.
    const std::string maps = content::mapNameList();
    return "usage: stompfield [options]\n"
           "  --help               this text\n"
           "  --headless           no window and no sound; prints a summary line at the end\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --seed N             fix the random source (without it every run draws its own)\n"
           "  --data-dir DIR       where the save file and preferences live\n"
           "  --screenshot F.png   write the last frame as PNG\n"
           "  --debug-physics      draw bodies, joints and contacts\n"
           "  --match              start a match from the saved set-up\n"
           "  --players N          human players (with --match)\n"
           "  --bots M             computer opponents (with --match)\n"
           "  --characters a,b,..  character per slot (or random; with --match)\n"
           "  --map NAME|K         map by name (" + maps + ") or number (0 random, K the K-th), with --match\n"
           "  --teams 0,1,0,1      team per slot (with --match)\n"
           "  --difficulty 0..2    computer difficulty (with --match)\n"
           "  --mode practice|fight (with --match)\n"
           "development:\n"
           "  --scene N            start at scene N (4: the development tools)\n"
           "  --log                print debug and info lines (the game keeps them quiet)\n"
           "  --edit-terrain N     edit terrain shape N of the map with the mouse (0 the first); the\n"
           "                       edited outline is logged when the run ends\n";
}

AppOptions parseOptions(int argc, char** argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves the loop index on to the value. The following word is taken whatever it looks
        // like, which lets "--seed -1" through. With no word left it records the error and leaves
        // the output alone.
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) {
                o.errors.push_back(a + " needs a value");
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Has already recorded the error whenever it returns false, so callers just skip the
        // assignment.
        auto nextInt = [&](long long& out) {
            std::string v;
            if (!next(v)) return false;
            if (!toInt(v, out)) {
                o.errors.push_back(a + ": not a whole number: " + v);
                return false;
            }
            return true;
        };
        // A count or index: a whole number from 0 to the int range.
        auto nextCount = [&](int& out) {
            long long n = 0;
            if (!nextInt(n)) return;
            // Compared as long long, before narrowing: 2147483648 still fits there and is refused
            // instead of wrapping. Negative input is refused too, since -1 in the options means
            // "not given".
            if (n < 0 || n > std::numeric_limits<int>::max()) {
                o.errors.push_back(a + ": must be a whole number from 0 to " +
                                   std::to_string(std::numeric_limits<int>::max()) + ": " + std::to_string(n));
                return;
            }
            out = static_cast<int>(n);
        };
        long long n = 0;
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--frames") nextCount(o.frames);
        else if (a == "--seconds") {
            float s = 0.f;
            // Empty on purpose: next has already reported the missing value, and the later
            // branches would add a second message.
            if (!next(v)) {
            } else if (!toFloat(v, s) || !std::isfinite(s)) {
                o.errors.push_back("--seconds: not a finite number: " + v);
            } else if (s < 0.f) {
                o.errors.push_back("--seconds: must not be negative: " + v);
            } else {
                o.seconds = s;
            }
        }
        else if (a == "--seed") { if (nextInt(n)) o.seed = static_cast<unsigned long long>(n); }
        else if (a == "--data-dir") next(o.dataDir);
        else if (a == "--screenshot") next(o.screenshot);
        else if (a == "--debug-physics") o.debugPhysics = true;
        else if (a == "--match") o.match = true;
        else if (a == "--players") nextCount(o.players);
        else if (a == "--bots") nextCount(o.bots);
        else if (a == "--characters") next(o.characters);
        else if (a == "--map") {
            if (next(v)) {
                // The test is whether a number came back, not whether it is nonzero, so 0, the
                // random map, counts as a valid answer.
                if (auto k = content::mapNumber(v)) o.map = *k;
                else o.errors.push_back("--map: no map '" + v + "' (known maps: " + content::mapNameList() + "; or 0 to " +
                                        std::to_string(content::mapTable().size()) + ")");
            }
        }
        else if (a == "--teams") next(o.teams);
        else if (a == "--difficulty") { if (nextInt(n)) o.difficulty = static_cast<int>(n); }
        else if (a == "--mode") next(o.mode);
        else if (a == "--log") o.log = true;
        else if (a == "--edit-terrain") nextCount(o.editTerrain);
        else if (a == "--scene") {
            if (nextInt(n)) {
                // The range tests come first, so the value handed to isSceneIndex is never a
                // truncated one: 4294967300 is refused here instead of turning into scene 4.
                if (n < 0 || n > std::numeric_limits<int>::max() || !content::isSceneIndex(static_cast<int>(n)))
                    o.errors.push_back("--scene: no scene " + std::to_string(n));
                else o.scene = static_cast<int>(n);
            }
        }
        else o.errors.push_back("unknown option " + a);
    }
    if (!o.match) {
        // The menu opens with the saved set-up: these only shape a match started at once.
        std::string unused;
        // Builds a comma-separated list: --players and --map without --match give "--players,
        // --map". The values stay in the options; only a warning is added.
        auto given = [&unused](bool on, const char* name) {
            if (on) unused += (unused.empty() ? "" : ", ") + std::string(name);
        };
        // A field still at -1, or an empty text, counts as not given, so "--players 0" is listed
        // as well.
        given(o.players >= 0, "--players");
        given(o.bots >= 0, "--bots");
        given(!o.characters.empty(), "--characters");
        given(o.map >= 0, "--map");
        given(!o.teams.empty(), "--teams");
        given(o.difficulty >= 0, "--difficulty");
        given(!o.mode.empty(), "--mode");
        if (!unused.empty())
            o.warnings.push_back(unused + ": these set up only a match started with --match; the menu opens with the saved set-up");
    }
    return o;
}

}  // namespace app
