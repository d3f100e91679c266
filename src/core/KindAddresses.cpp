/*
 * Builds lists of addresses by putting a settings prefix before each name of a kind table. The
 * public functions differ just in the prefix and table they hand to join, which keeps the table's
 * order, so an entry's index is the index of its name.
 */
#include "core/KindAddresses.h"

#include <string_view>

#include "core/CharIconKind.h"
#include "core/CharacterKind.h"
#include "core/ServicesSettings.h"
#include "core/WeaponId.h"

namespace core::KindAddresses {

// Each menu character kind shows the icon of the same number.
static_assert(CharIconKindCount == CharacterKindCount);

namespace {
template <class Names>
std::vector<std::string> join(std::string_view prefix, const Names& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (std::string_view n : names) out.push_back(std::string(prefix) + std::string(n));
    return out;
}
}  // namespace

std::vector<std::string> characterTemplates() {
    return join(ServicesSettings::CharacterTemplatePrefix, CharacterKindNames);
}
std::vector<std::string> charIcons() { return join(ServicesSettings::CharIconPrefix, CharIconKindNames); }
std::vector<std::string> weaponSprites() { return join(ServicesSettings::WeaponSpritePrefix, WeaponIdNames); }
// Items, weapons and weapon sprites share WeaponIdNames, so one index picks the same weapon in all
// three lists.
std::vector<std::string> itemTemplates() { return join(ServicesSettings::ItemTemplatePrefix, WeaponIdNames); }
std::vector<std::string> weaponTemplates() { return join(ServicesSettings::WeaponTemplatePrefix, WeaponIdNames); }

}  // namespace core::KindAddresses
