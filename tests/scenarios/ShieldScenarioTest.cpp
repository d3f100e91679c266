// The shields and fields in a practice match: the kaiju takes each one from an item next to the
// ape and uses it (the wall thrown and grown, the bubble shown then gone, the field planted and
// gone, the glove's blasts); each ends spent, the kaiju's hand free, and every body of the match
// keeps a finite place.
#include <gtest/gtest.h>

#include <string>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/shields/Barrier.h"

namespace {

using core::WeaponId;

class ShieldScenario : public WeaponScenarioFixture, public ::testing::WithParamInterface<WeaponId> {};

TEST_P(ShieldScenario, TheKaijuUsesItNextToTheApeAndItEndsSpent) {
    const WeaponId kind = GetParam();
    const std::string name(core::WeaponIdNames[static_cast<size_t>(kind)]);
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    weapons::WEAPON_CLASS* w = takeWeapon(kaiju, kind);
    ASSERT_TRUE(w) << name;
    const eng::Ref<weapons::WEAPON_CLASS> weapon(w);
    auto toApe = [&] { return (ape->getCorps()->position() - kaiju->getCorps()->position()); };
    for (int i = 0; i < 20 && toApe().magnitude() > 7.f; ++i) hold(kaiju, {toApe().x > 0.f ? 1.f : -1.f, 0.f}, 0.1f);
    hold(kaiju, toApe().normalized(), 0.3f);
    kaiju->punch();
    // The held shield is dropped at 15 s; the others are spent within 10 s.
    engine->runSeconds(kind == WeaponId::shield ? 15.5f : 10.f, kFrame);

    ASSERT_TRUE(weapon) << name;
    EXPECT_TRUE(weapon->dropped()) << name;
    EXPECT_NE(heldWeapon(kaiju, 1), w) << name << ": the hand is free";
    if (kind == WeaponId::barrier) {
        auto* wall = dynamic_cast<weapons::Barrier*>(w);
        EXPECT_TRUE(!wall->gameObject().activeSelf() || !wall->enabled()) << "the wall grew to its length (or broke)";
    } else {
        EXPECT_FALSE(weapon->gameObject().activeSelf()) << name << " is gone";
    }
    for (eng::RigidBody2D* body : eng::FindObjectsOfType<eng::RigidBody2D>())
        EXPECT_TRUE(body->position().isFinite()) << name << ": " << body->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(Shields, ShieldScenario,
                         ::testing::Values(WeaponId::barrier, WeaponId::forceField, WeaponId::magnet, WeaponId::gauntlet,
                                           WeaponId::shield),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param)]); });

}  // namespace
