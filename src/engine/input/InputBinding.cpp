/*
 * Tests whether two ';'-separated group lists share a name, trimming spaces around items and
 * skipping empty ones.
 */
#include "engine/input/InputBinding.h"
#include "engine/input/NameMatch.h"

namespace eng {

namespace {

template <class Fn>
bool anyItem(std::string_view list, Fn fn) {
    while (!list.empty()) {
        size_t semi = list.find(';');
        std::string_view item = list.substr(0, semi);
        while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front()))) item.remove_prefix(1);
        while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back()))) item.remove_suffix(1);
        if (!item.empty() && fn(item)) return true;
        // Needed to end the loop: npos + 1 wraps to 0, so the last item would be read forever.
        if (semi == std::string_view::npos) break;
        list.remove_prefix(semi + 1);
    }
    return false;
}

}  // namespace

// An empty list on either side gives false.
bool InputBinding::inAnyGroup(std::string_view groupList) const {
    return anyItem(groups, [&](std::string_view mine) {
        return anyItem(groupList, [&](std::string_view wanted) { return sameName(mine, wanted); });
    });
}

}  // namespace eng
