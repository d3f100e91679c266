/*
 * Start schedules two timed calls: initConnect finds the part and records the piece's resting
 * place, then check repeatedly compares block counts and sets visibility and side.
 */
#include "body/absPartConnect.h"

#include <algorithm>
#include <string>

#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

namespace body {

void absPartConnect::Start() {
    // InitDelay is shorter than CheckDelay so that the first check finds pr and the resting place
    // set.
    Invoke(BodySettings::CallInitConnect, InitDelay, [this] { initConnect(); });
    InvokeRepeating(BodySettings::CallCheckConnect, CheckDelay, CheckPeriod, [this] { check(); });
}

void absPartConnect::initConnect() {
    pr = GetComponentInParent<partRobot>();
    baseRot = eng::Mathf::Repeat(transform().localRotation(), 360.f);
    basePos = transform().localPosition();
    if (partRobot* part = pr.get()) maxHpBloc = part->blockCount();
}

void absPartConnect::check() {
    partRobot* part = pr.get();
    if (!part) return;
    // The highest count seen is the measure of a whole part, so blocks added later raise it.
    maxHpBloc = std::max(maxHpBloc, part->blockCount());
    if (part->blocActive < maxHpBloc) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    core::ROBOTCONT_CLASS* fighter = part->rc.get();
    if (!fighter) return;
    const float x = fighter->getDirPower().x;
    if (x > SideDeadZone) {
        transform().setLocalPosition(basePos);
        transform().setLocalRotation(baseRot);
    } else if (x < -SideDeadZone) {
        // A base x of 0.3 and turn of 30 become -0.3 and -30; inside the dead zone the last side
        // stays.
        transform().setLocalPosition({-basePos.x, transform().localPosition().y});
        transform().setLocalRotation(-baseRot);
    }
}

}  // namespace body
