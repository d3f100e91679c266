/*
 * Keeps the layer names in drawing order, with a map from each name back to its index, which is
 * its rank.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::render {

namespace {
const std::string kDefault = "Default";
}

SortingLayers::SortingLayers() { define({kDefault}); }

void SortingLayers::define(const std::vector<std::string>& names) {
    names_.clear();
    ranks_.clear();
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names_.push_back(kDefault);
    for (const auto& n : names)
        if (!n.empty() && !ranks_.count(n)) {
            // Only marks the name as seen, so a repeat is skipped; the ranks are set below. {"A",
            // "B", "A"} gives Default 0, A 1, B 2.
            ranks_[n] = -1;
            names_.push_back(n);
        }
    ranks_.clear();
    for (size_t i = 0; i < names_.size(); ++i) ranks_[names_[i]] = static_cast<int>(i);
    ++version_;
}

int SortingLayers::rank(const std::string& name) {
    const std::string& key = name.empty() ? kDefault : name;
    auto it = ranks_.find(key);
    if (it != ranks_.end()) return it->second;
    Log::Info("Render: sorting layer '", key, "' was not defined; drawn above the others");
    // Taken before the push, so it is the new name's index.
    int r = static_cast<int>(names_.size());
    names_.push_back(key);
    ranks_[key] = r;
    ++version_;
    return r;
}

}  // namespace eng::render
