#pragma once
#include <string>
#include <vector>

namespace core::KindAddresses {

// The address of every kind of each list, in kind order (prefix and name from the settings).
std::vector<std::string> characterTemplates();
std::vector<std::string> charIcons();
std::vector<std::string> weaponSprites();
std::vector<std::string> itemTemplates();
std::vector<std::string> weaponTemplates();

}  // namespace core::KindAddresses
