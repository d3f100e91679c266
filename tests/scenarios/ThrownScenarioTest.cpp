// The thrown weapons in a practice match: the kaiju takes each one from an item, walks up to the
// ape and throws it at the ape with a punch; the weapon goes off (or runs out) and the ape loses
// blocks or is shoved about, and every body of the match keeps a finite place.
#include <gtest/gtest.h>

#include <string>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/WeaponScenarioFixture.h"

namespace {

using core::WeaponId;

struct ThrownCase {
    WeaponId kind;
    // How long the weapon may take to go off after the throw.
    float seconds;
};

void PrintTo(const ThrownCase& c, std::ostream* os) { *os << core::WeaponIdNames[static_cast<size_t>(c.kind)]; }

class ThrownScenario : public WeaponScenarioFixture, public ::testing::WithParamInterface<ThrownCase> {};

TEST_P(ThrownScenario, TheKaijuThrowsItAtTheApeItGoesOffAndTheApeIsHitOrShoved) {
    const ThrownCase& c = GetParam();
    const std::string kind(core::WeaponIdNames[static_cast<size_t>(c.kind)]);
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    weapons::WEAPON_CLASS* w = takeWeapon(kaiju, c.kind);
    ASSERT_TRUE(w) << kind;
    const eng::Ref<weapons::WEAPON_CLASS> weapon(w);

    // Up to the ape, but out of reach of the kaiju's own blows, then the throw toward it.
    auto toApe = [&] { return (ape->getCorps()->position() - kaiju->getCorps()->position()); };
    for (int i = 0; i < 40 && toApe().magnitude() > 9.f; ++i) hold(kaiju, {toApe().x > 0.f ? 1.f : -1.f, 0.f}, 0.1f);
    const int blocks = liveBlocks(ape);
    const eng::Vec2 apeAt = ape->getCorps()->position();
    hold(kaiju, toApe().normalized(), 0.3f);
    kaiju->punch();
    hold(kaiju, {}, 0.5f);
    EXPECT_NE(heldWeapon(kaiju, 1), w) << kind << " left the hand";

    bool moved = false;
    const int frames = static_cast<int>(c.seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        engine->runFrames(1, kFrame);
        moved = moved || (ape->getCorps()->position() - apeAt).magnitude() > 0.5f;
    }
    EXPECT_TRUE(!weapon || !weapon->gameObject().activeSelf()) << kind << " went off";
    EXPECT_TRUE(moved || liveBlocks(ape) < blocks) << kind << " hit or shoved the ape";
    for (eng::RigidBody2D* body : eng::FindObjectsOfType<eng::RigidBody2D>())
        EXPECT_TRUE(body->position().isFinite()) << kind << ": " << body->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(Thrown, ThrownScenario,
                         ::testing::Values(ThrownCase{WeaponId::bomb, 3.f}, ThrownCase{WeaponId::mine, 4.f},
                                           ThrownCase{WeaponId::grenade, 3.f}, ThrownCase{WeaponId::flow, 21.f},
                                           ThrownCase{WeaponId::blackHole, 5.f},
                                           ThrownCase{WeaponId::throwingKnife, 4.f}),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param.kind)]); });

}  // namespace
