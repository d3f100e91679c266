/*
 * Reparents a decoration to the nearest block of its part in two timed steps. The part is looked
 * up at 0.9 s and the attach runs between 1 and 1.1 s, so the lookup has been made by then.
 */
#include "robot/spriteInPart.h"

#include <limits>

#include "body/partRobot.h"
#include "body/parts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"

namespace robot {

void spriteInPart::Start() {
    Invoke("findPart", FindPartDelay, [this] { findPart(); });
    Invoke("attachToNearestBlock", eng::Random::Range(AttachDelayMin, AttachDelayMax), [this] { attachToNearestBlock(); });
}

void spriteInPart::findPart() {
    if (part) return;
    if (eng::Transform* up = transform().parent()) part = up->gameObject().GetComponentInParent<body::partRobot>();
}

void spriteInPart::attachToNearestBlock() {
    body::partRobot* p = part.get();
    if (!p) return;
    const eng::Vec2 at = transform().position();
    body::parts* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& r : p->bloc) {
        body::parts* b = r.get();
        if (!b) continue;
        const eng::Vec2 d = b->transform().position() - at;
        const float d2 = d.x * d.x + d.y * d.y;
        // Squared distances order the same as real ones. Offsets (3, 4) and (0, 5) both give 25,
        // and the strict comparison keeps the earlier block.
        if (d2 < best) {
            best = d2;
            nearest = b;
        }
    }
    if (nearest) transform().SetParent(&nearest->transform(), true);
}

}  // namespace robot
