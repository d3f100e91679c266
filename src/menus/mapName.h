#pragma once
#include <string>
#include <vector>

namespace menus {

// The display names of the maps (a data asset). Entry 0 names the random choice and entry k the
// map k - 1 of the match's own list, so the list holds one entry more than the match has maps.
struct mapName {
    std::vector<std::string> mapNames;
};

}  // namespace menus
