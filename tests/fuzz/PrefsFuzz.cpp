// The preferences file: what a store loads, it saves and loads again unchanged.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/JsonRead.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {

struct Reading {
    int i;
    float f;
    std::string s;
    bool has;
    bool operator==(const Reading&) const = default;
};

Reading readKey(const eng::PlayerPrefsStore& store, const std::string& key) {
    // Defaults no file value could hold by accident.
    return {store.GetInt(key, -7), store.GetFloat(key, -7.5f), store.GetString(key, "\x01"), store.HasKey(key)};
}

}  // namespace

int prefs(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The keys the file names, found without the store's help (and without nesting it refuses).
    std::vector<std::string> keys = {"numTotalGame"};
    if (eng::JsonRead::withinDepth(bytes)) {
        nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
        if (doc.is_object())
            for (const auto& item : doc.items()) keys.push_back(item.key());
    }
    const auto path = scratchFile("prefs.json", bytes);
    std::vector<Reading> first;
    {
        eng::PlayerPrefsStore store(path);
        for (const std::string& key : keys) first.push_back(readKey(store, key));
        store.Save();
    }
    eng::PlayerPrefsStore again(path);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const Reading now = readKey(again, keys[k]);
        // A float keeps its bits through the file (a NaN cannot be stored, so equality holds).
        FUZZ_CHECK(now == first[k]);
    }
    return 0;
}

}  // namespace fuzz
