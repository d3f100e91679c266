/*
 * Feeds tuning numbers from a remote configuration into the shared set-up record through a chain
 * of callbacks. Start hands the engine to the analytics dependency check; an available service
 * leads to a fetch, the fetch to an activation, and the activation to the copy. The steps after
 * Start are static and pass the engine along by raw pointer, so it has to outlive them. A step
 * that cannot go on logs the reason and ends the chain, which leaves the record as it was. The
 * copy walks a table that pairs a key with its kind, range and store function.
 */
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

// Stores a value (already within its key's range) into its field: an int field takes it as it
// is, a float field as the nearest float.
using Store = void (*)(GAME_STATE&, int64_t);

// One row per tuning field. applyRemoteConfig checks the range before it calls store, so store
// narrows the number without a check of its own. A further field is added as a row; the loop needs
// no change.
struct TuningValue {
    std::string_view key;
    bool boolean;  // read as a boolean (stored as 0 or 1), else as a whole number in `range`
    Settings::RemoteRange range;
    Store store;
};

// readBoolean yields 0 or 1, so boolean rows pass the range check they share with the number rows.
constexpr Settings::RemoteRange kBooleanRange{0, 1};

// In the order the remote configuration writes them.
constexpr TuningValue kTuningValues[] = {
    {Settings::RemoteKeyFlyMode, true, kBooleanRange, [](GAME_STATE& s, int64_t v) { s.FLY_MODE = v != 0; }},
    {Settings::RemoteKeyHandMove, true, kBooleanRange, [](GAME_STATE& s, int64_t v) { s.HAND_MOVE = v != 0; }},
    {Settings::RemoteKeyNumMatchWithoutWeapon, false, Settings::RemoteRangeNumMatchWithoutWeapon,
     [](GAME_STATE& s, int64_t v) { s.NUM_MATCH_WITHOUT_WEAPON = static_cast<int>(v); }},
    {Settings::RemoteKeyOldAirControl, true, kBooleanRange, [](GAME_STATE& s, int64_t v) { s.OLD_AIR_CONTROL = v != 0; }},
    {Settings::RemoteKeyBreakGrab, true, kBooleanRange, [](GAME_STATE& s, int64_t v) { s.BREAK_GRAB = v != 0; }},
    {Settings::RemoteKeyGravity, false, Settings::RemoteRangeGravity,
     [](GAME_STATE& s, int64_t v) { s.GRAVITY = static_cast<float>(v); }},
    {Settings::RemoteKeyPunchCooldown, false, Settings::RemoteRangePunchCooldown,
     [](GAME_STATE& s, int64_t v) { s.PUNCH_COOLDOWN = static_cast<float>(v); }},
    {Settings::RemoteKeyPlayer2Default, false, Settings::RemoteRangePlayer2Default,
     [](GAME_STATE& s, int64_t v) { s.PLAYER_2_DEFAULT = static_cast<int>(v); }},
    {Settings::RemoteKeyColor2Default, false, Settings::RemoteRangeColor2Default,
     [](GAME_STATE& s, int64_t v) { s.COLOR_2_DEFAULT = static_cast<int>(v); }},
    {Settings::RemoteKeyAdsPerRound, false, Settings::RemoteRangeAdsPerRound,
     [](GAME_STATE& s, int64_t v) { s.ADS_PER_ROUND = static_cast<int>(v); }},
    {Settings::RemoteKeyHumanDef, false, Settings::RemoteRangeHumanDef,
     [](GAME_STATE& s, int64_t v) { s.HUMAN_DEF = static_cast<float>(v); }},
    {Settings::RemoteKeyCamType, false, Settings::RemoteRangeCamType,
     [](GAME_STATE& s, int64_t v) { s.CAM_TYPE = static_cast<int>(v); }},
    {Settings::RemoteKeyNewGrabType, true, kBooleanRange, [](GAME_STATE& s, int64_t v) { s.NEW_GRABTYPE = v != 0; }},
    {Settings::RemoteKeyExpRatio, false, Settings::RemoteRangeExpRatio,
     [](GAME_STATE& s, int64_t v) { s.EXP_RATIO = static_cast<float>(v); }},
};

// The result is a view into the caller's text and must not outlive it. The casts are needed
// because std::isspace is undefined for a negative char, which bytes above 127 can be.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The configuration is outside input: a value is taken only when it is plainly of its kind.
std::optional<int64_t> readBoolean(std::string_view text) {
    // Works on a copy because a view cannot be lowered in place: " True " becomes "true" and reads
    // as 1.
    std::string t(trimmed(text));
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true" || t == "1") return 1;
    if (t == "false" || t == "0") return 0;
    // Other text, such as "yes", "2" or an empty value, has no boolean meaning, and the caller
    // keeps the field as it is.
    return std::nullopt;
}

// Reads the whole trimmed text as one decimal number or gives nothing: " +12 " gives 12, while
// "1.5" and "12abc" are refused instead of being cut to 1 and 12.
std::optional<int64_t> readWholeNumber(std::string_view text) {
    std::string_view t = trimmed(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is taken off first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // ec reports text without digits and numbers too large for 64 bits; the end test catches
    // characters left over after the digits.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

}  // namespace

// ---- Start-up -----------------------------------------------------------------------------------

bool analyticsInit::shouldRun(const GAME_STATE* state, eng::SystemLanguage language) {
    // The null test comes first because newGame is read through the pointer. A set newGame counts
    // as "start-up already done", whatever its name suggests.
    return state && !state->newGame && !eng::IsChinese(language);
}

void analyticsInit::Start() {
    const GAME_STATE* state = GAME_STATE::instance.get();
    const eng::SystemLanguage language = eng::Application::systemLanguage();
    if (!shouldRun(state, language)) {
        // The tests follow the order of shouldRun, so the last branch is reached just when the
        // language was the reason.
        if (!state) eng::Log::Info("analyticsInit: no set-up record; nothing to configure");
        else if (state->newGame) eng::Log::Info("analyticsInit: the start-up is done already");
        else eng::Log::Info("analyticsInit: off for the language ", eng::LanguageName(language));
        return;
    }
    eng::Log::Info("analyticsInit: checking the analytics service");
    // The callback captures the engine and not this component, which may be gone by the time the
    // answer comes.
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
    // The event is sent once the service has reported itself available, and before the fetch, so
    // it does not depend on the configuration arriving.
    eng::platform::analytics(engine).logEvent(eng::AnalyticsService::kEventLogin);
    CheckRemoveConfigValues(engine);
}

void analyticsInit::CheckRemoveConfigValues(eng::Engine& engine) {
    eng::Log::Info("analyticsInit: fetching the remote configuration");
    eng::Engine* e = &engine;
    eng::platform::remoteConfiguration(engine).fetch(0.0, [e](bool completed) { onFetchCompleted(*e, completed); });
}

// Two things are checked in turn: that the fetch ended properly, and what its status says. Only
// the second has a fallback, the values of an earlier fetch.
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
    // The flag handed to the callback is ignored: the copy runs either way and filters by the
    // source of a value.
    config.activate([e](bool) { applyRemoteConfig(*e); });
}

void analyticsInit::applyRemoteConfig(eng::Engine& engine) {
    eng::RemoteConfiguration& config = eng::platform::remoteConfiguration(engine);
    eng::Log::Info("analyticsInit: remote configuration of ", config.info().fetchTime, " active");
    // The record is looked up again because the fetch took time and the one seen in Start may have
    // gone since.
    GAME_STATE* state = GAME_STATE::instance.get();
    if (!state) {
        eng::Log::Warn("analyticsInit: no set-up record to configure");
        return;
    }
    const int applied = applyRemoteConfig(config, *state);
    eng::Log::Info("analyticsInit: ", applied, " tuning values set, ", config.allValues().size(), " values in the configuration");
    // Called after the copy so that it works on the tuned record, and called even when no value
    // was applied.
    state->SET_PLAYER_1_IN_MENU();
}

// The rows are handled independently, so one bad value does not stop the rest. For a boolean key
// holding "TRUE", readBoolean gives 1, the range 0..1 accepts it, the store sets the field to true
// and the count goes up by one.
int analyticsInit::applyRemoteConfig(const eng::RemoteConfiguration& config, GAME_STATE& state) {
    int applied = 0;
    for (const TuningValue& field : kTuningValues) {
        const std::string key(field.key);
        const eng::RemoteConfiguration::Value value = config.getValue(key);
        // A value from another source, such as a built-in default, must not overwrite the field;
        // it is passed over without a log line and is not counted.
        if (value.source() != eng::RemoteConfiguration::ValueSource::Remote) continue;
        std::optional<int64_t> v = field.boolean ? readBoolean(value.asString()) : readWholeNumber(value.asString());
        if (!v) {
            eng::Log::Warn("remote configuration: ", key, " = '", value.asString(), "' is not ",
                           field.boolean ? "true or false" : "a whole number", "; it keeps its value");
            continue;
        }
        // Both bounds are allowed values. The test has to run on the 64-bit number, before the
        // store narrows it to int or float, or a huge value could wrap into the range unnoticed.
        if (*v < field.range.min || *v > field.range.max) {
            eng::Log::Warn("remote configuration: ", key, " = ", *v, " is out of range (", field.range.min, "..",
                           field.range.max, "); it keeps its value");
            continue;
        }
        field.store(state, *v);
        ++applied;
    }
    return applied;
}

}  // namespace core
