/*
 * Keeps one name per layer and turns names into indices and bit masks. Five layers are named from
 * the start; the rest stay empty until set.
 */
#include "engine/physics/LayerNames.h"

#include "engine/core/Log.h"

namespace eng {

LayerNames::LayerNames() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void LayerNames::set(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Warn("layer ", layer, " is out of range 0..31; name '", name, "' ignored");
        return;
    }
    names_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& LayerNames::name(int layer) const {
    static const std::string empty;
    if (layer < 0 || layer > 31) return empty;
    return names_[static_cast<size_t>(layer)];
}

int LayerNames::index(std::string_view name) const {
    // An empty name would otherwise match the first unnamed layer, which is 3 at the start.
    if (name.empty()) return -1;
    // When two layers share a name, the lower index wins.
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

uint32_t LayerNames::mask(std::initializer_list<std::string_view> names) const {
    uint32_t m = 0;
    for (std::string_view n : names) {
        int i = index(n);
        if (i < 0) {
            Log::Warn("unknown layer name '", std::string(n), "' left out of a mask");
            continue;
        }
        // With the starting names, Water and UI set bits 4 and 5: 0x10 | 0x20 = 0x30.
        m |= 1u << i;
    }
    return m;
}

}  // namespace eng
