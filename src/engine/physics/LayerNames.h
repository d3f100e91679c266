#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// Names of the 32 layers. Masks are built from names, which are settings of the game.
class LayerNames {
public:
    LayerNames();

    // Names layer i (0..31); an empty name clears it. Out-of-range indices are logged.
    void set(int layer, std::string name);
    const std::string& name(int layer) const;
    // The layer with that name, or -1.
    int index(std::string_view name) const;
    // A mask of the named layers; unknown names are logged and left out.
    uint32_t mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, 32> names_;
};

}  // namespace eng
