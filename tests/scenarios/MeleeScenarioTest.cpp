// The melee weapons in a practice match: the kaiju takes each from an item and sweeps its stick
// toward the ape across the field; the ape loses blocks or is thrown back, and the timed weapons
// leave the hand when their time is up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "body/hitEffector.h"
#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/weaponPart.h"

namespace {

using core::WeaponId;

struct MeleeCase {
    WeaponId kind;
    // What the ape shows: lost blocks, or a push away from the kaiju.
    bool breaksBlocks;
    // Seconds after the take at which the weapon leaves the hand (0: held on).
    float dropsAfter;
    // The kaiju keeps close to the ape: a blade that hangs from the hand down to the ground meets
    // the ape's arms only from close by.
    bool closesIn = false;
};

class MeleeScenario : public WeaponScenarioFixture, public ::testing::WithParamInterface<MeleeCase> {
protected:
    // How far the kaiju's weapon hand may be from the ape, across, before it walks up again.
    static constexpr float kReach = 1.5f;
};

TEST_P(MeleeScenario, TheKaijuSweepsTheWeaponAtTheApe) {
    const MeleeCase c = GetParam();
    const std::string kind(core::WeaponIdNames[static_cast<size_t>(c.kind)]);
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    // Walks up to the ape first.
    for (int i = 0; i < 40 && (ape->getCorps()->position() - kaiju->getCorps()->position()).magnitude() > 5.f; ++i)
        hold(kaiju, (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized(), 0.1f);
    // It takes the weapon with its arm drawn back, out of the ape's reach.
    hold(kaiju, (kaiju->getCorps()->position() - ape->getCorps()->position()).normalized(), 0.3f);
    weapons::WEAPON_CLASS* weapon = takeWeapon(kaiju, c.kind);
    ASSERT_TRUE(weapon) << kind;
    const float taken = eng::Time::time();
    const eng::Ref<weapons::WEAPON_CLASS> held(weapon);
    const int before = liveBlocks(ape);
    const float side = ape->getCorps()->position().x > kaiju->getCorps()->position().x ? 1.f : -1.f;
    float farthest = ape->getCorps()->position().x * side;
    const float start = farthest;
    float droppedAt = -1.f;
    // A weapon with a breakable body throws back with that body's knock-back (the ape may also be
    // shoved by the kaiju itself once they stand close).
    const weapons::weaponPart* body = weapon->GetComponent<weapons::weaponPart>();
    bool knockedBack = false;
    for (int i = 0; i < 16; ++i) {
        for (int k = 0; c.closesIn && k < 10 && std::fabs(ape->getCorps()->position().x - kaiju->getMain1()->position().x) > kReach; ++k)
            hold(kaiju, (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized(), 0.1f);
        const eng::Vec2 toApe = (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized();
        for (const float turn : {60.f, -60.f}) {
            for (int k = 0; k < 15; ++k) {
                hold(kaiju, eng::Vec2::Rotate(toApe, turn), 1.f / 60.f);
                farthest = std::max(farthest, ape->getCorps()->position().x * side);
                if (body && body->hitEffect) knockedBack = knockedBack || body->hitEffect->gameObject().activeSelf();
                if (droppedAt < 0.f && (!held || held->dropped())) droppedAt = eng::Time::time() - taken;
            }
        }
    }
    if (c.breaksBlocks) {
        EXPECT_LT(liveBlocks(ape), before) << kind << " broke some of the ape's blocks";
    } else {
        EXPECT_GT(farthest - start, 1.f) << kind << " threw the ape back";
        if (body) {
            EXPECT_TRUE(knockedBack) << kind << " fired its knock-back";
        }
    }
    if (c.dropsAfter > 0.f) {
        EXPECT_NEAR(droppedAt, c.dropsAfter, 0.1f) << kind << " left the hand on time";
    } else {
        EXPECT_LT(droppedAt, 0.f) << kind << " is held while the hand is whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Melee, MeleeScenario,
                         ::testing::Values(MeleeCase{WeaponId::sword, false, 0.f}, MeleeCase{WeaponId::chainsaw, false, 0.f, true},
                                           MeleeCase{WeaponId::hammer, true, 5.f}, MeleeCase{WeaponId::lightsaber, true, 6.5f},
                                           MeleeCase{WeaponId::drill, true, 3.5f}),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param.kind)]); });

}  // namespace
