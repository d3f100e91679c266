/*
 * Start records each piece's rest angle, and LateUpdate sets the angle afresh from it and the
 * clock, so no error accumulates.
 */
#include "body/MultiPartYoyoRotate.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"

namespace body {

void MultiPartYoyoRotate::Start() {
    for (Part& p : parts)
        if (eng::GameObject* go = p.t.get()) p.baseZ = normalizeAngle(go->transform().rotation());
}

void MultiPartYoyoRotate::LateUpdate() {
    const float t = eng::Time::time();
    for (const Part& p : parts) {
        eng::GameObject* go = p.t.get();
        if (!go) continue;
        // With baseZ 10 and angleMax 15, a sine of 1 gives 25, or -5 when inverted.
        const float s = std::sin(p.phase + t * baseSpeed * p.speedMul + globalPhase);
        go->transform().setRotation(p.invert ? p.baseZ - p.angleMax * s : p.baseZ + p.angleMax * s);
    }
}

}  // namespace body
