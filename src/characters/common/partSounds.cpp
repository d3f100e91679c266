/*
 * Hands loaded sounds to the block parts under the owner. Start requests one load per kind of
 * sound, and each callback walks the parts and stores the shared asset in the member that its slot
 * points to. A failed load logs a warning and leaves the parts as they were.
 */
#include "characters/common/partSounds.h"

#include <memory>

#include "body/partRobot.h"
#include "core/soundReceip.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace characters {

namespace {

using Slot = std::shared_ptr<const core::soundReceip> body::partRobot::*;

bool listed(const partSounds* owner, const body::partRobot* part) {
    for (const auto& p : owner->ownPunchParts)
        if (p.get() == part) return true;
    return false;
}

// Every part under the owner (own: only the listed ones; otherwise, with `skipListed`, all but
// them) takes the sounds at the address.
void loadInto(partSounds* owner, const std::string& address, Slot slot, bool own, bool skipListed) {
    if (address.empty()) return;
    eng::Assets::Load<core::soundReceip>(address, owner, [owner, address, slot, own, skipListed](const eng::AssetResult<core::soundReceip>& r) {
        if (!r.succeeded()) {
            eng::Log::Warn("partSounds: no sounds at '", address, "': ", r.error);
            return;
        }
        // Parts are gathered when the load completes, not when it was requested, so the list
        // reflects the creature at that moment.
        for (body::partRobot* part : owner->gameObject().GetComponentsInChildren<body::partRobot>(true)) {
            const bool isListed = listed(owner, part);
            if (own ? !isListed : (skipListed && isListed)) continue;
            part->*slot = r.asset;
        }
    });
}

}  // namespace

void partSounds::Start() {
    const bool ownPunch = !ownPunchAddress.empty();
    loadInto(this, contactAddress, &body::partRobot::contactSound, false, false);
    // Listed parts are skipped only when they have an address of their own. The two hard-hit loads
    // then touch separate parts and may finish in either order.
    loadInto(this, punchAddress, &body::partRobot::punchSound, false, ownPunch);
    loadInto(this, explodeAddress, &body::partRobot::explodeSound, false, false);
    if (ownPunch) loadInto(this, ownPunchAddress, &body::partRobot::punchSound, true, false);
}

}  // namespace characters
