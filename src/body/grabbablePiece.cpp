/*
 * Keeps the list of fighters holding a piece: adding does not look for duplicates, while removing
 * drops every entry of that fighter together with references that have gone empty.
 */
#include "body/grabbablePiece.h"

#include <algorithm>

#include "core/ROBOTCONT_CLASS.h"

namespace body {

bool grabbablePiece::hasOwner() const {
    return std::any_of(owner.begin(), owner.end(), [](const eng::Ref<core::ROBOTCONT_CLASS>& o) { return bool(o); });
}

void grabbablePiece::addOwner(core::ROBOTCONT_CLASS* fighter) {
    if (fighter) owner.emplace_back(fighter);
}

void grabbablePiece::removeOwner(core::ROBOTCONT_CLASS* fighter) {
    std::erase_if(owner, [fighter](const eng::Ref<core::ROBOTCONT_CLASS>& o) { return !o || o.get() == fighter; });
}

}  // namespace body
