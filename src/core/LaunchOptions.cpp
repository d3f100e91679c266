/*
 * Turns command line texts into values and writes them over the saved match set-up. splitList and
 * parseIntList prepare the lists, and applyLaunchOptions then works once per LaunchOptions object,
 * in a fixed order: restore the saved slots, settle the fighter counts, then teams, difficulty,
 * mode and map. The order matters because the counts default to the restored slots and the team
 * rule depends on the final counts.
 */
#include "core/LaunchOptions.h"

#include <cctype>

#include "core/GAME_STATE.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace core {

namespace {

constexpr int kMinFighters = 2;
constexpr int kMaxFighters = 4;
constexpr int kTeams = 4;
constexpr int kDifficultyLevels = 3;
constexpr const char* kRestoreCall = "restoreSavedSlots";

std::string trim(const std::string& s) {
    // a and b close in on the kept range from both ends; a blank text leaves them equal and gives
    // an empty string.
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Puts humans first and computers after them, the order countSlots expects. With 1 human and 2
// computers, slot 0 is player, slots 1 and 2 are cpu and slot 3 is none.
void setControls(GAME_STATE& state, int humans, int computers) {
    for (int i = 0; i < static_cast<int>(state.mechas.size()); ++i) {
        auto& slot = state.mechas[i];
        // An empty slot gets a default record with its own index as number and team; an existing
        // record is changed in place, so other holders of it see the new control.
        if (!slot) slot = std::make_shared<MECHA_DATA_CLASS>(MechaControl::none, i, 0, i, 0, 1, 1, 1.f, 1);
        slot->mechaCont = i < humans ? MechaControl::player : (i < humans + computers ? MechaControl::cpu : MechaControl::none);
    }
}

}  // namespace

LaunchOptions* LaunchOptions::of(eng::Engine& engine) { return engine.service<LaunchOptions>(); }

LaunchOptions* LaunchOptions::current() {
    eng::Engine* e = eng::Engine::currentOrNull();
    return e ? of(*e) : nullptr;
}

std::vector<std::string> LaunchOptions::splitList(const std::string& text) {
    std::vector<std::string> out;
    // A blank text means no parts at all; without this check the loop would return one empty part.
    if (trim(text).empty()) return out;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // The text after the last comma is a part too, so "a,,b" gives three parts and "a," gives
        // two.
        out.push_back(trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::vector<int> LaunchOptions::parseIntList(const std::string& text) {
    std::vector<int> out;
    for (const std::string& part : splitList(text)) {
        try {
            size_t used = 0;
            int v = std::stoi(part, &used);
            // stoi stops at the first character it can't use, so "2x" would pass as 2 without this
            // check. An empty part makes stoi throw, so "0,,1" becomes 0, -1, 1.
            if (used != part.size()) throw std::invalid_argument(part);
            out.push_back(v);
        } catch (...) {
            eng::Log::Warn("launch options: '", part, "' is not a whole number");
            out.push_back(-1);
        }
    }
    return out;
}

// Counting stops at the first gap or change of order: player, none, cpu gives 1 human and 0
// computers.
void countSlots(const GAME_STATE& state, int& humans, int& computers) {
    humans = computers = 0;
    size_t i = 0;
    while (i < state.mechas.size() && state.mechas[i] && state.mechas[i]->mechaCont == MechaControl::player) ++humans, ++i;
    while (i < state.mechas.size() && state.mechas[i] && state.mechas[i]->mechaCont == MechaControl::cpu) ++computers, ++i;
}

void applyLaunchOptions(LaunchOptions& o, GAME_STATE& s) {
    if (o.applied) return;
    // Set before the match check, so a call without match also uses up the single application.
    o.applied = true;
    if (!o.match) return;

    // The match starts now: take the last fight's slots from the save before anything reads them.
    if (s.IsInvoking(kRestoreCall)) {
        // The deferred restore is cancelled because running it later could overwrite the values
        // written below.
        s.CancelInvoke(kRestoreCall);
        s.restoreSavedSlots();
    }

    int humans = 0, computers = 0;
    countSlots(s, humans, computers);
    if (o.players >= 0 || o.bots >= 0) {
        // A count that wasn't given comes from the saved slots: 3 players over a saved 1 human and
        // 2 computers make 5 fighters and are refused. The wide type keeps the sum of two large
        // ints from overflowing.
        const long long p = o.players >= 0 ? o.players : humans;
        const long long b = o.bots >= 0 ? o.bots : computers;
        if (p + b < kMinFighters || p + b > kMaxFighters) {
            eng::Log::Warn("launch options: ", p, " players and ", b, " computer fighters make ", p + b,
                           " fighters (2 to 4 are possible); the saved set-up stays");
        } else {
            humans = static_cast<int>(p);
            computers = static_cast<int>(b);
            setControls(s, humans, computers);
        }
    }
    // Written even when no count was given or the request was refused, so the totals agree with
    // the slots.
    s.numPlayer = humans;
    s.numBot = computers;

    if (!o.teams.empty()) {
        if (humans + computers <= kMinFighters) {
            eng::Log::Warn("launch options: teams need more than two fighters; ignored");
        } else {
            // A list shorter than the slots leaves the remaining teams alone, and parts beyond the
            // last slot are ignored.
            for (size_t i = 0; i < o.teams.size() && i < s.mechas.size(); ++i) {
                if (o.teams[i] < 0 || o.teams[i] >= kTeams) {
                    eng::Log::Warn("launch options: team ", o.teams[i], " of slot ", i, " is not 0..3; kept ",
                                   s.mechas[i] ? s.mechas[i]->team : 0);
                    continue;
                }
                if (s.mechas[i]) s.mechas[i]->team = o.teams[i];
            }
            s.teamFight = true;
        }
    }
    if (o.difficulty >= 0) {
        if (o.difficulty < kDifficultyLevels) s.difficultySetting = o.difficulty;
        else eng::Log::Warn("launch options: difficulty ", o.difficulty, " is not 0..2; kept ", s.difficultySetting);
    }
    if (!o.mode.empty()) {
        if (o.mode == "practice") s.GameMode = 0;
        else if (o.mode == "fight") s.GameMode = 1;
        else eng::Log::Warn("launch options: mode '", o.mode, "' is neither practice nor fight; kept ",
                            s.GameMode == 0 ? "practice" : "fight");
    }
    if (o.map >= 0) s.map = o.map;
}

}  // namespace core
