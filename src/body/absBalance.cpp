/*
 * Turns one trunk body a little toward a target direction on each physics step. FixedUpdate picks
 * the body, balancePart gathers the fighter's state, and correction, which touches no object,
 * works out the turn that is then added to the body's rotation. A timed call from Start opens the
 * gate, so steps before it return without even the alive test.
 */
#include "body/absBalance.h"

#include <string>

#include "body/BodySettings.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

std::optional<float> absBalance::correction(const EQUIL_DATA& data, int partIndex, const Input& in, float dt) {
    const eng::Vec2 d = data.useMemoDir ? in.dirPower : in.dir;
    float dy = d.y;
    float e = 0.f;
    switch (data.typeStand) {
        case StandType::human: {
            const float ratios[3] = {data.xRatioCorps, data.xRatioVentre, data.xRatioBassin};
            const float r = partIndex >= 0 && partIndex < 3 ? ratios[partIndex] * d.x : 0.f;
            // The target leans with the stick: ratio 0.5 and d.x 1 give (0.5, 1), about 27 degrees
            // right of upright, while d.x 0 gives straight up.
            e = eng::Mathf::SignedAngle(in.up, {r, 1.f});
            break;
        }
        case StandType::quadripede: {
            float f = 1.f;
            if (data.useMemoDir || d.x != 0.f || d.y != 0.f) {
                f = d.x < 0.f ? -1.f : 1.f;
            } else {
                // Stick released: face the remembered side, level, or up or down when the memory
                // holds no side.
                const eng::Vec2 p = in.dirPower;
                if (p.x < 0.f) {
                    f = -1.f;
                    dy = 0.f;
                } else if (p.x > 0.f) {
                    dy = 0.f;
                } else {
                    dy = p.y;
                }
            }
            // The clamp bounds the error in degrees, before dt and equilForce scale it.
            e = eng::Mathf::Clamp(eng::Mathf::SignedAngle(in.up, {f, dy * data.upwardRatio}), -data.limitBalanceForce,
                                  data.limitBalanceForce);
            break;
        }
    }
    // For a quadruped dy may have been replaced above, so with the stick released a remembered
    // direction straight down can also stop the correction.
    if (!(dy > data.yDirLimit)) return std::nullopt;
    const float k = in.grounded ? 1.f : data.ratioAirBalance;
    return k * e * dt * data.equilForce;
}

void absBalance::Start() {
    Invoke(BodySettings::CallEnableBalance, ReadyDelay, [this] { enableBalance(); });
}

void absBalance::FixedUpdate() {
    if (!balanceReady) return;
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter || !fighter->isAlive()) {
        setEnabled(false);
        return;
    }
    const EQUIL_DATA* data = ED.get();
    if (!data) return;
    // The flags alone choose: a chosen body that is null is not replaced by the next one.
    if (data->applyOnBassin) balancePart(fighter->getBassin(), Pelvis);
    else if (data->applyOnVentre) balancePart(fighter->getVentre(), Belly);
    else if (data->applyOnCorps) balancePart(fighter->getCorps(), Chest);
}

void absBalance::balancePart(eng::RigidBody2D* body, int partIndex) {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!body || !fighter || !ED || body->constraints() != eng::Constraints2D::None) return;
    const Input in{body->up(), fighter->getDirection(), fighter->getDirPower(), fighter->getGroundTime()};
    if (const auto turn = correction(*ED, partIndex, in, eng::Time::fixedDeltaTime()))
        body->MoveRotation(body->rotation() + *turn);
}

}  // namespace body
