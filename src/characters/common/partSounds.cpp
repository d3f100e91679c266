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

void loadInto(partSounds* owner, const std::string& address, Slot slot) {
    if (address.empty()) return;
    eng::Assets::Load<core::soundReceip>(address, owner, [owner, address, slot](const eng::AssetResult<core::soundReceip>& r) {
        if (!r.succeeded()) {
            eng::Log::Warn("partSounds: no sounds at '", address, "': ", r.error);
            return;
        }
        for (body::partRobot* part : owner->gameObject().GetComponentsInChildren<body::partRobot>(true)) part->*slot = r.asset;
    });
}

}  // namespace

void partSounds::Start() {
    loadInto(this, contactAddress, &body::partRobot::contactSound);
    loadInto(this, punchAddress, &body::partRobot::punchSound);
    loadInto(this, explodeAddress, &body::partRobot::explodeSound);
}

}  // namespace characters
