#include "core/analyticsInit.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GAME_STATE.h"
#include "core/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/platform/StandIns.h"

namespace core {

namespace {

// ---- The fourteen tuning values -----------------------------------------------------------------

// Stores a value into its field; false when the value is outside the field's range. Integers
// going into an int field keep their low 32 bits, ones going into a float field become the
// nearest float.
using Store = bool (*)(GAME_STATE&, int64_t);

struct TuningValue {
    std::string_view key;
    bool boolean;  // read as a boolean (stored as 0 or 1), else as a whole number
    Store store;
    const char* range;  // for the log when a value is refused
};

int32_t low32(int64_t v) { return static_cast<int32_t>(v); }

// In the order the remote configuration writes them.
constexpr TuningValue kTuningValues[] = {
    {Settings::RemoteKeyFlyMode, true, [](GAME_STATE& s, int64_t v) { s.FLY_MODE = v != 0; return true; }, ""},
    {Settings::RemoteKeyHandMove, true, [](GAME_STATE& s, int64_t v) { s.HAND_MOVE = v != 0; return true; }, ""},
    {Settings::RemoteKeyNumMatchWithoutWeapon, false,
     [](GAME_STATE& s, int64_t v) { s.NUM_MATCH_WITHOUT_WEAPON = low32(v); return true; }, ""},
    {Settings::RemoteKeyOldAirControl, true, [](GAME_STATE& s, int64_t v) { s.OLD_AIR_CONTROL = v != 0; return true; }, ""},
    {Settings::RemoteKeyBreakGrab, true, [](GAME_STATE& s, int64_t v) { s.BREAK_GRAB = v != 0; return true; }, ""},
    {Settings::RemoteKeyGravity, false,
     [](GAME_STATE& s, int64_t v) {
         if (v <= 0) return false;
         s.GRAVITY = static_cast<float>(v);
         return true;
     },
     "above 0"},
    {Settings::RemoteKeyPunchCooldown, false,
     [](GAME_STATE& s, int64_t v) {
         if (v < 0) return false;
         s.PUNCH_COOLDOWN = static_cast<float>(v);
         return true;
     },
     "0 or more"},
    {Settings::RemoteKeyPlayer2Default, false, [](GAME_STATE& s, int64_t v) { s.PLAYER_2_DEFAULT = low32(v); return true; }, ""},
    {Settings::RemoteKeyColor2Default, false,
     [](GAME_STATE& s, int64_t v) {
         if (v < 0 || v >= Settings::SlotColorLimit) return false;
         s.COLOR_2_DEFAULT = static_cast<int>(v);
         return true;
     },
     "a colour-set index"},
    // Any whole number: the match manager shows no adverts for 0 or less.
    {Settings::RemoteKeyAdsPerRound, false, [](GAME_STATE& s, int64_t v) { s.ADS_PER_ROUND = low32(v); return true; }, ""},
    {Settings::RemoteKeyHumanDef, false,
     [](GAME_STATE& s, int64_t v) {
         if (v <= 0) return false;
         s.HUMAN_DEF = static_cast<float>(v);
         return true;
     },
     "above 0"},
    {Settings::RemoteKeyCamType, false,
     [](GAME_STATE& s, int64_t v) {
         if (v != 0 && v != 1) return false;
         s.CAM_TYPE = static_cast<int>(v);
         return true;
     },
     "0 or 1"},
    {Settings::RemoteKeyNewGrabType, true, [](GAME_STATE& s, int64_t v) { s.NEW_GRABTYPE = v != 0; return true; }, ""},
    {Settings::RemoteKeyExpRatio, false, [](GAME_STATE& s, int64_t v) { s.EXP_RATIO = static_cast<float>(v); return true; }, ""},
};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The configuration is outside input: a value is taken only when it is plainly of its kind.
std::optional<int64_t> readBoolean(std::string_view text) {
    std::string t(trimmed(text));
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true" || t == "1" || t == "yes" || t == "on") return 1;
    if (t == "false" || t == "0" || t == "no" || t == "off") return 0;
    return std::nullopt;
}

std::optional<int64_t> readWholeNumber(std::string_view text) {
    std::string_view t = trimmed(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

}  // namespace

// ---- Start-up -----------------------------------------------------------------------------------

bool analyticsInit::shouldRun(const GAME_STATE* state, eng::SystemLanguage language) {
    return state && !state->newGame && !eng::IsChinese(language);
}

void analyticsInit::Start() {
    const GAME_STATE* state = GAME_STATE::instance.get();
    const eng::SystemLanguage language = eng::Application::systemLanguage();
    if (!shouldRun(state, language)) {
        if (!state) eng::Log::Info("analyticsInit: no set-up record; nothing to configure");
        else if (state->newGame) eng::Log::Info("analyticsInit: the start-up is done already");
        else eng::Log::Info("analyticsInit: off for the language ", eng::LanguageName(language));
        return;
    }
    eng::Log::Info("analyticsInit: checking the analytics service");
    eng::Engine* e = &engine();
    eng::platform::analytics(*e).checkAndFixDependencies(
        [e](eng::AnalyticsService::DependencyStatus status) { onDependencyStatus(*e, status); });
}

void analyticsInit::onDependencyStatus(eng::Engine& engine, eng::AnalyticsService::DependencyStatus status) {
    // This step may run away from the main thread: it logs and asks the services, and leaves the
    // set-up record alone.
    if (status != eng::AnalyticsService::DependencyStatus::Available) {
        eng::Log::Error("analyticsInit: the analytics service is ", eng::AnalyticsService::toString(status),
                        "; the tuning constants keep their values");
        return;
    }
    eng::Log::Info("analyticsInit: analytics service available");
    eng::platform::analytics(engine).logEvent(eng::AnalyticsService::kEventLogin);
    CheckRemoveConfigValues(engine);
}

void analyticsInit::CheckRemoveConfigValues(eng::Engine& engine) {
    eng::Log::Info("analyticsInit: fetching the remote configuration");
    eng::Engine* e = &engine;
    eng::platform::remoteConfiguration(engine).fetch(0.0, [e](bool completed) { onFetchCompleted(*e, completed); });
}

void analyticsInit::onFetchCompleted(eng::Engine& engine, bool completed) {
    eng::Log::Info("analyticsInit: remote configuration fetch ended");
    if (!completed) {
        eng::Log::Error("analyticsInit: the remote configuration fetch did not complete");
        return;
    }
    eng::RemoteConfiguration& config = eng::platform::remoteConfiguration(engine);
    const eng::RemoteConfiguration::Info info = config.info();
    if (info.lastFetchStatus != eng::RemoteConfiguration::FetchStatus::Success) {
        eng::Log::Error("analyticsInit: the remote configuration fetch did not succeed");
        // Values of an earlier successful fetch may still be activated; with none there is
        // nothing to read.
        if (info.fetchTime <= 0.0) {
            eng::Log::Warn("analyticsInit: no remote configuration was ever fetched; the tuning constants keep their values");
            return;
        }
    }
    eng::Engine* e = &engine;
    config.activate([e](bool) { applyRemoteConfig(*e); });
}

void analyticsInit::applyRemoteConfig(eng::Engine& engine) {
    eng::RemoteConfiguration& config = eng::platform::remoteConfiguration(engine);
    eng::Log::Info("analyticsInit: remote configuration of ", config.info().fetchTime, " active");
    GAME_STATE* state = GAME_STATE::instance.get();
    if (!state) {
        eng::Log::Warn("analyticsInit: no set-up record to configure");
        return;
    }
    const int applied = applyRemoteConfig(config, *state);
    eng::Log::Info("analyticsInit: ", applied, " tuning values set, ", config.allValues().size(), " values in the configuration");
    state->SET_PLAYER_1_IN_MENU();
}

int analyticsInit::applyRemoteConfig(const eng::RemoteConfiguration& config, GAME_STATE& state) {
    int applied = 0;
    for (const TuningValue& field : kTuningValues) {
        const std::string key(field.key);
        const eng::RemoteConfiguration::Value value = config.getValue(key);
        if (value.source() != eng::RemoteConfiguration::ValueSource::Remote) continue;
        std::optional<int64_t> v = field.boolean ? readBoolean(value.asString()) : readWholeNumber(value.asString());
        if (!v) {
            eng::Log::Warn("remote configuration: ", key, " = '", value.asString(), "' is not ",
                           field.boolean ? "true or false" : "a whole number", "; it keeps its value");
            continue;
        }
        if (!field.store(state, *v)) {
            eng::Log::Warn("remote configuration: ", key, " = ", *v, " is out of range (", field.range, "); it keeps its value");
            continue;
        }
        ++applied;
    }
    return applied;
}

}  // namespace core
