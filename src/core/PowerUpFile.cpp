/*
 * Loads and stores the list of enabled item kinds as a small JSON file, and keeps one live copy of
 * that list per engine. Reading passes through existence, text, parse and type checks, and a
 * failure at one of them gives nullopt, so the caller has a single case to handle, for which
 * freshInstallValues makes the default list. Neither read nor write touches the list behind
 * enabledPowerUps; keeping it in step with the file is up to the caller.
 */
#include "core/PowerUpFile.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/ServicesSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRead.h"
#include "engine/platform/Platform.h"

namespace core {

namespace {
// The flags of one engine's run.
struct EnabledPowerUps {
    std::vector<bool> values;
};
}  // namespace

std::filesystem::path PowerUpFile::FilePath() {
    return eng::platform::dataFolder(eng::Engine::current()).path(ServicesSettings::PowerUpFileName);
}

// The first call for an engine registers an empty list as a service; later calls return a
// reference to that same list, so a change made through it is seen by every holder.
std::vector<bool>& PowerUpFile::enabledPowerUps() {
    eng::Engine& engine = eng::Engine::current();
    auto* state = engine.service<EnabledPowerUps>();
    if (!state) state = engine.setService(std::make_shared<EnabledPowerUps>());
    return state->values;
}

std::optional<PowerUpData> PowerUpFile::read() {
    const std::filesystem::path path = FilePath();
    // Temporary files of a write that a killed run left behind (only by the game owning the folder).
    if (eng::platform::ownsDataFolder(eng::Engine::current())) eng::Files::sweepStaleTemps(path);
    return read(path);
}

std::optional<PowerUpData> PowerUpFile::read(const std::filesystem::path& path) {
    // A missing file is the normal state before the first save, so it is not logged, unlike the
    // failures below.
    if (path.empty() || !eng::Files::exists(path)) return std::nullopt;
    auto text = eng::Files::readText(path);
    if (!text) {
        eng::Log::Warn("power-ups: '", path.string(), "' could not be read; it counts as missing");
        return std::nullopt;
    }
    eng::JsonRead::Problems problems;
    auto json = eng::JsonRead::parse(*text, problems);
    // Each step passes its null on to the next, so a parse failure, a missing key and a wrong
    // element type all end in the one check of flags.
    const nlohmann::json* values = json ? eng::JsonRead::child(*json, ServicesSettings::PowerUpValuesKey) : nullptr;
    auto flags = values ? eng::JsonRead::as<std::vector<bool>>(*values) : std::nullopt;
    if (!flags) {
        // No problem recorded means the text parsed but its content did not fit; otherwise the
        // parser's own message is kept.
        if (problems.ok()) problems.add("\"values\" is not a list of booleans");
        eng::Log::Warn("power-ups: '", path.string(), "' is malformed (", problems.summary(),
                       "); it counts as missing");
        return std::nullopt;
    }
    return PowerUpData{std::move(*flags)};
}

bool PowerUpFile::write(const PowerUpData& data) { return write(FilePath(), data); }

bool PowerUpFile::write(const std::filesystem::path& path, const PowerUpData& data) {
    nlohmann::json doc = nlohmann::json::object();
    doc[std::string(ServicesSettings::PowerUpValuesKey)] = data.values;
    if (!eng::Files::replaceAtomic(path, doc.dump())) {
        eng::Log::Warn("power-ups: the settings could not be written to '", path.string(), "'");
        return false;
    }
    return true;
}

std::vector<bool> PowerUpFile::freshInstallValues(int kinds) {
    // A zero or negative count gives an empty list; with kinds at 3, only listed kinds numbered 0
    // to 2 are switched on and the rest are skipped.
    std::vector<bool> out(static_cast<size_t>(kinds > 0 ? kinds : 0), false);
    for (WeaponId k : FreshInstallKinds) {
        const auto i = static_cast<size_t>(k);
        if (i < out.size()) out[i] = true;
    }
    return out;
}

}  // namespace core
