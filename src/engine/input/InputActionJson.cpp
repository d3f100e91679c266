// Reads an input action definition text into an InputActionAsset.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {

// Ordered, so binding indices follow the order of the text.
using Json = nlohmann::ordered_json;

// A value of the wrong type counts as missing: "name": 5 gives the fallback, and no exception is
// thrown by get.
std::string text(const Json& j, const char* key, std::string fallback = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void readBinding(const Json& jb, InputAction& action) {
    if (!jb.is_object()) {
        Log::Warn("input action '", action.name(), "': a binding is not an object; skipped");
        return;
    }
    const std::string groups = text(jb, "groups");
    // The "composite" key alone decides the kind of binding; a "path" beside it is not read.
    if (jb.contains("composite")) {
        // The key is known to exist here, so the fallback applies when its value is not a string,
        // as in "composite": true.
        const std::string kind = text(jb, "composite", "2DVector");
        auto parts = jb.find("parts");
        if (parts == jb.end() || !parts->is_object()) {
            Log::Warn("input action '", action.name(), "': composite without parts; skipped");
            return;
        }
        // A list of pairs, not a map, because a part name may repeat: the array form of "up" with
        // two paths gives two entries named "up". Entries that are neither strings nor arrays are
        // dropped without a log line.
        std::vector<std::pair<std::string, std::string>> list;
        for (auto it = parts->begin(); it != parts->end(); ++it) {
            if (it->is_string()) {
                list.emplace_back(it.key(), it->get<std::string>());
            } else if (it->is_array()) {
                // Several controls for one part: "up": ["<Keyboard>/w", "<Keyboard>/upArrow"].
                for (const auto& p : *it) {
                    if (p.is_string()) list.emplace_back(it.key(), p.get<std::string>());
                }
            }
        }
        action.AddCompositeBinding(kind, groups, list, text(jb, "mode"));
        return;
    }
    // An empty path is treated like an absent one.
    const std::string path = text(jb, "path");
    if (path.empty()) {
        Log::Warn("input action '", action.name(), "': binding without a path; skipped");
        return;
    }
    action.AddBinding(path, groups);
}

void readAction(const Json& ja, InputActionMap& map, InputSystem& system) {
    const std::string name = text(ja, "name");
    if (name.empty()) {
        Log::Warn("input map '", map.name(), "': action without a name; skipped");
        return;
    }
    bool known = true;
    const std::string typeName = text(ja, "type", "Value");
    InputActionType type = inputActionTypeFromName(typeName, &known);
    if (!known) Log::Warn("input action '", name, "': unknown type '", typeName, "', read as Value");
    // The action is filled with its bindings before the map takes it over. One whose bindings are
    // missing or all skipped is still added, so code can find it by name and bind it later.
    auto action = std::make_unique<InputAction>(name, type, text(ja, "controlType"), &system);
    if (auto b = ja.find("bindings"); b != ja.end() && b->is_array()) {
        for (const auto& jb : *b) readBinding(jb, *action);
    }
    map.AddAction(std::move(action));
}

}  // namespace

// Problems are handled at the level where they occur: a bad entry is left out while its siblings
// are still read, and only a root that is not an object gives up on the whole text. The result is
// never null, so callers can search it without a check.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view source, InputSystem& system) {
    // The final false turns parse exceptions off; malformed text then yields a discarded value,
    // which the next test catches.
    Json root = Json::parse(source.begin(), source.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("input actions: the definition text is not a JSON object; no actions");
        return std::make_unique<InputActionAsset>();
    }
    auto asset = std::make_unique<InputActionAsset>(text(root, "name"));
    if (auto s = root.find("controlSchemes"); s != root.end() && s->is_array()) {
        for (const auto& js : *s) {
            if (!js.is_object()) continue;
            InputControlScheme scheme;
            scheme.name = text(js, "name");
            // Must follow the reading of the name: a scheme "Keyboard1" with no "bindingGroup"
            // gets the group "Keyboard1".
            scheme.bindingGroup = text(js, "bindingGroup", scheme.name);
            if (auto d = js.find("devices"); d != js.end() && d->is_array()) {
                for (const auto& dev : *d) {
                    if (dev.is_string()) scheme.devices.push_back(dev.get<std::string>());
                }
            }
            // Unlike a scheme, which is dropped when nameless, a map without a name is kept below
            // under an empty one.
            if (!scheme.name.empty()) asset->AddControlScheme(std::move(scheme));
        }
    }
    if (auto m = root.find("maps"); m != root.end() && m->is_array()) {
        for (const auto& jm : *m) {
            if (!jm.is_object()) continue;
            auto map = std::make_unique<InputActionMap>(text(jm, "name"));
            if (auto a = jm.find("actions"); a != jm.end() && a->is_array()) {
                for (const auto& ja : *a) {
                    if (ja.is_object()) readAction(ja, *map, system);
                }
            }
            asset->AddMap(std::move(map));
        }
    } else {
        // Also reached when "maps" exists but is not an array. The set is still returned, with any
        // schemes already read.
        Log::Warn("input actions '", asset->name(), "': no maps");
    }
    return asset;
}

}  // namespace eng
