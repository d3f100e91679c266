/*
 * Converts the saved progression to JSON text and back. Writing builds the sections one by one in
 * an ordered object, so the order of the assignments is the order in the file. Reading parses the
 * text, checks its outline, then fills a default SaveData through Reader, whose methods return
 * false at the first bad value and keep its description. Missing keys keep their defaults, but a
 * single value of the wrong type rejects the whole text. A key renamed on one side must be renamed
 * on the other.
 */
#include "core/SaveDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/JsonRead.h"

namespace core::SaveDataJson {

namespace {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float (0.1f is written 0.1).
double shortest(float f) {
    // JSON has no infinity or NaN, so such a value is stored as 0.
    if (!std::isfinite(f)) return 0.0;
    char buf[64];
    // Going through text avoids the digits a direct widening would bring in: 0.1f as a double
    // prints as 0.10000000149011612, while the text 0.1 parsed as a double prints as 0.1. One byte
    // of the buffer is held back for the terminator that strtod needs.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

Json strings(const std::vector<std::string>& list) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json a = Json::array();
    for (const auto& s : list) a.push_back(s);
    return a;
}

Json slot(const MECHA_DATA_CLASS& m) {
    Json o = Json::object();
    o["numPlayer"] = m.numPlayer;
    o["typeMecha"] = m.typeMecha;
    o["speed"] = m.speed;
    o["flySpeed"] = m.flySpeed;
    o["size"] = shortest(m.size);
    o["defence"] = shortest(m.defence);
    o["team"] = m.team;
    o["color"] = m.color;
    o["mechaCont"] = static_cast<int>(m.mechaCont);
    return o;
}

// Strict reading: a missing or null key keeps the default; a value of another type is an error.
struct Reader {
    // The first failure's description; empty while nothing has failed.
    std::string error;

    // Returns false in every case so that a caller can report and leave in one statement. Later
    // failures do not overwrite the first, which is the one that stopped the reading.
    bool fail(const std::string& where, const char* expected, const Json& v) {
        if (error.empty()) error = "\"" + where + "\": expected " + expected + ", found " + v.type_name();
        return false;
    }

    // Gives null both for an absent key and for an explicit null, which is how the two come to be
    // treated alike.
    static const Json* child(const Json& obj, const char* key) {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return nullptr;
        return &*it;
    }

    bool toInt(const Json& v, const std::string& where, int& out) {
        if (v.is_number_integer() || v.is_number_unsigned()) {
            // Unsigned values are tested first because one above the signed 64-bit range would
            // change its value if fetched as int64. 3000000000 fits either type but exceeds an
            // int, so it is refused.
            if (v.is_number_unsigned()) {
                auto u = v.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return fail(where, "an int", v);
                out = static_cast<int>(u);
                return true;
            }
            auto i = v.get<std::int64_t>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return fail(where, "an int", v);
            out = static_cast<int>(i);
            return true;
        }
        if (v.is_number_float()) {
            double d = v.get<double>();
            // A whole number written with a decimal point is accepted: 5.0 gives 5, while 5.5 is
            // refused. The range is tested before the cast, since converting an out-of-range
            // double to int is undefined.
            if (std::isfinite(d) && std::trunc(d) == d && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(d);
                return true;
            }
        }
        return fail(where, "an int", v);
    }
    bool toFloat(const Json& v, const std::string& where, float& out) {
        if (!v.is_number()) return fail(where, "a number", v);
        double d = v.get<double>();
        // Checked while still a double: 1e39 is a valid double but too large for a float.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return fail(where, "a finite float", v);
        out = static_cast<float>(d);
        return true;
    }

    // The type of out selects the overload and with it the accepted JSON type. True means that
    // reading may go on, not that the key was found; out is then unchanged if the key was absent.
    bool field(const Json& obj, const char* key, int& out) {
        const Json* v = child(obj, key);
        return !v || toInt(*v, key, out);
    }
    bool field(const Json& obj, const char* key, float& out) {
        const Json* v = child(obj, key);
        return !v || toFloat(*v, key, out);
    }
    bool field(const Json& obj, const char* key, std::string& out) {
        const Json* v = child(obj, key);
        if (!v) return true;
        if (!v->is_string()) return fail(key, "a string", *v);
        out = v->get<std::string>();
        return true;
    }
    bool field(const Json& obj, const char* key, std::vector<std::string>& out) {
        const Json* v = child(obj, key);
        if (!v) return true;
        if (!v->is_array()) return fail(key, "a list", *v);
        // Filled apart from out, so a bad element halfway leaves the previous list whole.
        std::vector<std::string> list;
        for (const auto& e : *v) {
            if (!e.is_string()) return fail(std::string(key) + "[]", "a string", e);
            list.push_back(e.get<std::string>());
        }
        out = std::move(list);
        return true;
    }
    // The object at key, or null when the key is missing; false when it is not an object.
    bool record(const Json& obj, const char* key, const Json*& out) {
        out = child(obj, key);
        if (out && !out->is_object()) {
            fail(key, "a record", *out);
            return false;
        }
        return true;
    }

    bool slot(const Json& v, MECHA_DATA_CLASS& m) {
        if (!v.is_object()) return fail("selectionAllPlayers[]", "a record", v);
        // Seeded with the current kind, so a missing mechaCont key leaves it as it was.
        int control = static_cast<int>(m.mechaCont);
        // The chain stops at the first field that fails; the fields before it have already been
        // changed, so the caller must drop the record on false.
        bool ok = field(v, "numPlayer", m.numPlayer) && field(v, "typeMecha", m.typeMecha) && field(v, "speed", m.speed) &&
                  field(v, "flySpeed", m.flySpeed) && field(v, "size", m.size) && field(v, "defence", m.defence) &&
                  field(v, "team", m.team) && field(v, "color", m.color) && field(v, "mechaCont", control);
        // The control kind is range-checked where the slots are used; keep the raw value here.
        m.mechaCont = static_cast<MechaControl>(control);
        return ok;
    }
};

}  // namespace

std::string write(const SaveData& d) {
    Json root = Json::object();
    root["version"] = d.version;
    Json cur = Json::object();
    cur["coins"] = d.currencies.coins;
    cur["gems"] = d.currencies.gems;
    root["currencies"] = std::move(cur);
    const ProgressionData& p = d.progression;
    Json prog = Json::object();
    prog["xp"] = shortest(p.xp);
    prog["playerName"] = p.playerName;
    prog["playerLevel"] = p.playerLevel;
    prog["claimedRewardIds"] = strings(p.claimedRewardIds);
    prog["dailyProgressDate"] = p.dailyProgressDate;
    prog["dailyUnlocksToday"] = p.dailyUnlocksToday;
    prog["dailyXpEarnedToday"] = shortest(p.dailyXpEarnedToday);
    root["progression"] = std::move(prog);
    Json un = Json::object();
    un["ownedWeaponIds"] = strings(d.unlocks.ownedWeaponIds);
    un["ownedCharacterIds"] = strings(d.unlocks.ownedCharacterIds);
    un["ownedSkinIds"] = strings(d.unlocks.ownedSkinIds);
    un["ownedMapIds"] = strings(d.unlocks.ownedMapIds);
    root["unlocks"] = std::move(un);
    const EquippedData& e = d.equipped;
    Json eq = Json::object();
    eq["selectedWeaponId"] = e.selectedWeaponId;
    eq["selectedCharacterId"] = e.selectedCharacterId;
    eq["selectedSkinId"] = e.selectedSkinId;
    eq["selectedMapId"] = e.selectedMapId;
    Json sel = Json::array();
    // Empty references are left out, so the stored list can be shorter than the one in memory.
    for (const MechaRef& m : e.selectionAllPlayers)
        if (m) sel.push_back(slot(*m));
    eq["selectionAllPlayers"] = std::move(sel);
    root["equipped"] = std::move(eq);
    // Replace invalid UTF-8 rather than throw: names come from the player.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Returns a complete SaveData or nothing; on failure error holds the reason, and on success it is
// left untouched. The version number is read like any other field and not compared with the
// current one.
std::optional<SaveData> read(std::string_view text, std::string& error) {
    eng::JsonRead::Problems problems;
    std::optional<Json> parsed = eng::JsonRead::parse<Json>(text, problems);
    if (!parsed) {
        error = problems.summary();
        return std::nullopt;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        error = std::string("expected a record, found ") + root.type_name();
        return std::nullopt;
    }
    static constexpr const char* kTopKeys[] = {"version", "currencies", "progression", "unlocks", "equipped"};
    bool any = false;
    // At least one known section must hold something other than null. Without this test, {} or
    // {"version": null} would be accepted and give a record made of defaults only.
    for (const char* k : kTopKeys) any = any || Reader::child(root, k);
    if (!any) {
        error = "empty record";
        return std::nullopt;
    }

    Reader r;
    SaveData d;
    bool ok = r.field(root, "version", d.version);
    const Json* cur = nullptr;
    const Json* prog = nullptr;
    const Json* un = nullptr;
    const Json* eq = nullptr;
    // All section types are checked before any section's fields are read. A pointer still null
    // afterwards means the section is absent, and its block below is skipped.
    ok = ok && r.record(root, "currencies", cur) && r.record(root, "progression", prog) && r.record(root, "unlocks", un) &&
         r.record(root, "equipped", eq);
    if (ok && cur) ok = r.field(*cur, "coins", d.currencies.coins) && r.field(*cur, "gems", d.currencies.gems);
    if (ok && prog) {
        ProgressionData& p = d.progression;
        ok = r.field(*prog, "xp", p.xp) && r.field(*prog, "playerName", p.playerName) &&
             r.field(*prog, "playerLevel", p.playerLevel) && r.field(*prog, "claimedRewardIds", p.claimedRewardIds) &&
             r.field(*prog, "dailyProgressDate", p.dailyProgressDate) &&
             r.field(*prog, "dailyUnlocksToday", p.dailyUnlocksToday) &&
             r.field(*prog, "dailyXpEarnedToday", p.dailyXpEarnedToday);
    }
    if (ok && un) {
        UnlockData& u = d.unlocks;
        ok = r.field(*un, "ownedWeaponIds", u.ownedWeaponIds) && r.field(*un, "ownedCharacterIds", u.ownedCharacterIds) &&
             r.field(*un, "ownedSkinIds", u.ownedSkinIds) && r.field(*un, "ownedMapIds", u.ownedMapIds);
    }
    if (ok && eq) {
        EquippedData& e = d.equipped;
        ok = r.field(*eq, "selectedWeaponId", e.selectedWeaponId) &&
             r.field(*eq, "selectedCharacterId", e.selectedCharacterId) &&
             r.field(*eq, "selectedSkinId", e.selectedSkinId) && r.field(*eq, "selectedMapId", e.selectedMapId);
        if (ok) {
            if (const Json* sel = Reader::child(*eq, "selectionAllPlayers")) {
                if (!sel->is_array()) {
                    ok = r.fail("selectionAllPlayers", "a list", *sel);
                } else {
                    for (const auto& v : *sel) {
                        // Each entry gets a new record of its own, so keys missing from one slot
                        // take the type's defaults and not the values of the slot before.
                        auto m = std::make_shared<MECHA_DATA_CLASS>();
                        if (!r.slot(v, *m)) {
                            ok = false;
                            break;
                        }
                        e.selectionAllPlayers.push_back(std::move(m));
                    }
                }
            }
        }
    }
    // The partly filled record is dropped here, so a caller never receives a mix of loaded and
    // default values after an error.
    if (!ok) {
        error = r.error;
        return std::nullopt;
    }
    return d;
}

}  // namespace core::SaveDataJson
