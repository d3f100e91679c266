// The local remote-configuration file, parsed and applied to the tuning values: whatever it holds,
// every value lands within its key's range or keeps the built-in one.
#include <cmath>
#include <map>
#include <string>

#include "core/GAME_STATE.h"
#include "core/Settings.h"
#include "core/analyticsInit.h"
#include "engine/object/GameObject.h"
#include "engine/platform/LocalRemoteConfiguration.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {

// The values of one parsed file, as a fetched and activated configuration holds them.
class ParsedValues : public eng::RemoteConfiguration {
public:
    // Takes the map by value and moves it in, so the object owns its strings and does not depend
    // on the parse result staying alive.
    explicit ParsedValues(std::map<std::string, std::string> values) : values_(std::move(values)) {}
    void setDefaults(const std::map<std::string, std::string>&) override {}
    // Both callbacks run before the call returns, so a caller never has to wait. The fetch reports
    // success, and the activation passes false.
    void fetch(double, std::function<void(bool)> done) override { done(true); }
    void activate(std::function<void(bool)> done) override { done(false); }
    Info info() const override { return {FetchStatus::Success, 0.0}; }
    Value getValue(const std::string& key) const override {
        auto it = values_.find(key);
        // A key the file lacks gives "0" marked Static, while a file that really says "0" gives
        // the same text marked Remote. Only the source tells the two apart.
        return it == values_.end() ? Value("0", ValueSource::Static) : Value(it->second, ValueSource::Remote);
    }
    std::map<std::string, Value> allValues() const override {
        std::map<std::string, Value> out;
        for (const auto& [k, v] : values_) out[k] = Value(v, ValueSource::Remote);
        return out;
    }

private:
    std::map<std::string, std::string> values_;
};

// The fourteen tuning values of a set-up record.
struct Tuning {
    // The order of these fields matters: the record is filled by position, so swapping two of the
    // same type would still compile and silently exchange their values.
    bool flyMode, handMove, oldAirControl, breakGrab, newGrabType;
    int numMatchWithoutWeapon, player2Default, color2Default, adsPerRound, camType;
    float gravity, punchCooldown, humanDef, expRatio;

    static Tuning of(const core::GAME_STATE& s) {
        return {s.FLY_MODE,         s.HAND_MOVE,       s.OLD_AIR_CONTROL, s.BREAK_GRAB,     s.NEW_GRABTYPE,
                s.NUM_MATCH_WITHOUT_WEAPON, s.PLAYER_2_DEFAULT, s.COLOR_2_DEFAULT, s.ADS_PER_ROUND, s.CAM_TYPE,
                s.GRAVITY,          s.PUNCH_COOLDOWN,  s.HUMAN_DEF,       s.EXP_RATIO};
    }
    void putInto(core::GAME_STATE& s) const {
        // Every field that is captured has to be written back here. One left out would carry a
        // value from one fuzz input into the next and make a failure depend on the order of
        // inputs.
        s.FLY_MODE = flyMode;
        s.HAND_MOVE = handMove;
        s.OLD_AIR_CONTROL = oldAirControl;
        s.BREAK_GRAB = breakGrab;
        s.NEW_GRABTYPE = newGrabType;
        s.NUM_MATCH_WITHOUT_WEAPON = numMatchWithoutWeapon;
        s.PLAYER_2_DEFAULT = player2Default;
        s.COLOR_2_DEFAULT = color2Default;
        s.ADS_PER_ROUND = adsPerRound;
        s.CAM_TYPE = camType;
        s.GRAVITY = gravity;
        s.PUNCH_COOLDOWN = punchCooldown;
        s.HUMAN_DEF = humanDef;
        s.EXP_RATIO = expRatio;
    }
};

bool within(double v, core::Settings::RemoteRange r) {
    // The finite test rejects NaN and the infinities. The value must also be whole, so 2.5 fails
    // even between a minimum of 1 and a maximum of 5, while both ends themselves pass.
    return std::isfinite(v) && v == std::trunc(v) && v >= static_cast<double>(r.min) && v <= static_cast<double>(r.max);
}

}  // namespace

int remoteConfig(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    namespace S = core::Settings;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::LocalRemoteConfiguration::FetchResult parsed = eng::LocalRemoteConfiguration::parseText(text);
    // Refused text must come with a reason. This path returns before the shared record is touched,
    // so nothing needs restoring.
    if (!parsed.ok) {
        FUZZ_CHECK(!parsed.problem.empty());
        return 0;
    }
    static core::GAME_STATE* state = eng::GameObject::Create("GAME_STATE")->AddComponent<core::GAME_STATE>();
    // Initialised on the first accepted input, before any configuration is applied, so it holds
    // the values the record was created with. Taken after the apply call, it would preserve that
    // input's values instead.
    static const Tuning builtIn = Tuning::of(*state);
    ParsedValues config(std::move(parsed.values));
    const int applied = core::analyticsInit::applyRemoteConfig(config, *state);
    // Fourteen is the number of fields in Tuning: five flags and nine numbers.
    FUZZ_CHECK(applied >= 0 && applied <= 14);
    // The nine numbers are checked whether or not the file named them, so the built-in values must
    // lie within the ranges too. The five flags have no range to check.
    FUZZ_CHECK(within(state->NUM_MATCH_WITHOUT_WEAPON, S::RemoteRangeNumMatchWithoutWeapon));
    FUZZ_CHECK(within(state->GRAVITY, S::RemoteRangeGravity));
    FUZZ_CHECK(within(state->PUNCH_COOLDOWN, S::RemoteRangePunchCooldown));
    FUZZ_CHECK(within(state->PLAYER_2_DEFAULT, S::RemoteRangePlayer2Default));
    FUZZ_CHECK(within(state->COLOR_2_DEFAULT, S::RemoteRangeColor2Default));
    FUZZ_CHECK(within(state->ADS_PER_ROUND, S::RemoteRangeAdsPerRound));
    FUZZ_CHECK(within(state->HUMAN_DEF, S::RemoteRangeHumanDef));
    FUZZ_CHECK(within(state->CAM_TYPE, S::RemoteRangeCamType));
    FUZZ_CHECK(within(state->EXP_RATIO, S::RemoteRangeExpRatio));
    // The next input starts from the built-in values.
    builtIn.putInto(*state);
    return 0;
}

}  // namespace fuzz
