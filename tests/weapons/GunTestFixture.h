#pragma once
// Guns on the weapon fixture: a floating two-handed fighter whose torso is a free body (so the
// recoil shows in its speed), guns attached with a chosen budget, and punches on a manual clock.
#include <functional>

#include "weapons/ElementFixture.h"
#include "weapons/GunBase.h"

namespace weapon_tests {

class GunTest : public ElementTest {
protected:
    // The torso takes the recoil three times a shot (it stands for chest, belly and pelvis).
    static constexpr float kTorsoMass = 4.f;

    TwoHandFighter* shooter(int layer = 6) {
        TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, layer);
        f->torso->setBodyType(eng::BodyType2D::Dynamic);
        f->torso->setMass(kTorsoMass);
        f->torso->setGravityScale(0.f);
        steps(1);
        return f;
    }

    // A weapon of the kind, set up by `tune` before it is attached to hand 1 as an item does.
    template <class G>
    G* armed(core::WeaponId kind, TwoHandFighter* f, const std::function<void(G&)>& tune = {}) {
        weapons::WEAPON_CLASS* w = weaponAt(kind, f->hands[0].get());
        G* g = dynamic_cast<G*>(w);
        if (!g) return nullptr;
        if (tune) tune(*g);
        g->activateWeap(f->hands[0].get(), f, true);
        f->grabs[0]->grabbed = true;
        steps(1);
        return g;
    }

    static void punch(TwoHandFighter* f) {
        f->canPunch = true;
        f->punch();
    }
};

}  // namespace weapon_tests
