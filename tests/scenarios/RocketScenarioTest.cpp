// The rockets and remote weapons in a practice match: the kaiju takes each one from an item,
// walks up to the ape and punches toward it; the weapon is launched and explodes (the missile,
// the pod's mini missiles, the fist), calls in its strike, or carries the kaiju off in its pod
// and back; the kaiju's hand ends free and every body of the match keeps a finite place.
#include <gtest/gtest.h>

#include <string>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/WeaponScenarioFixture.h"

namespace {

using core::WeaponId;

struct RocketCase {
    WeaponId kind;
    // How long the weapon may take to be spent after the punch.
    float seconds;
    // Its blast reaches the ape.
    bool hitsApe;
};

void PrintTo(const RocketCase& c, std::ostream* os) { *os << core::WeaponIdNames[static_cast<size_t>(c.kind)]; }

class RocketScenario : public WeaponScenarioFixture, public ::testing::WithParamInterface<RocketCase> {};

TEST_P(RocketScenario, TheKaijuLaunchesItTowardTheApeAndItIsSpent) {
    const RocketCase& c = GetParam();
    const std::string kind(core::WeaponIdNames[static_cast<size_t>(c.kind)]);
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    weapons::WEAPON_CLASS* w = takeWeapon(kaiju, c.kind);
    ASSERT_TRUE(w) << kind;
    const eng::Ref<weapons::WEAPON_CLASS> weapon(w);

    auto toApe = [&] { return (ape->getCorps()->position() - kaiju->getCorps()->position()); };
    for (int i = 0; i < 40 && toApe().magnitude() > 9.f; ++i) hold(kaiju, {toApe().x > 0.f ? 1.f : -1.f, 0.f}, 0.1f);
    const int blocks = liveBlocks(ape);
    const eng::Vec2 apeAt = ape->getCorps()->position();
    const eng::Vec2 kaijuAt = kaiju->getCorps()->position();
    hold(kaiju, toApe().normalized(), 0.3f);
    kaiju->punch();

    bool moved = false, kaijuHidden = false;
    const int frames = static_cast<int>(c.seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        engine->runFrames(1, kFrame);
        moved = moved || (ape->getCorps()->position() - apeAt).magnitude() > 0.5f;
        kaijuHidden = kaijuHidden || !kaiju->gameObject().activeSelf();
    }
    EXPECT_TRUE(!weapon || !weapon->gameObject().activeSelf()) << kind << " is spent";
    EXPECT_NE(heldWeapon(kaiju, 1), w) << kind << ": the hand is free";
    if (c.hitsApe) {
        EXPECT_TRUE(moved || liveBlocks(ape) < blocks) << kind << " hit or shoved the ape";
    }
    if (c.kind == WeaponId::teleporter) {
        EXPECT_TRUE(kaijuHidden) << "the kaiju rode in the pod";
        EXPECT_TRUE(kaiju->gameObject().activeSelf()) << "and came back";
        EXPECT_GT((kaiju->getCorps()->position() - kaijuAt).magnitude(), 0.5f);
    }
    for (eng::RigidBody2D* body : eng::FindObjectsOfType<eng::RigidBody2D>())
        EXPECT_TRUE(body->position().isFinite()) << kind << ": " << body->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(Rockets, RocketScenario,
                         ::testing::Values(RocketCase{WeaponId::missile, 3.f, true}, RocketCase{WeaponId::minimissiles, 4.f, true},
                                           RocketCase{WeaponId::rocket, 5.f, true}, RocketCase{WeaponId::command, 8.f, false},
                                           RocketCase{WeaponId::teleporter, 3.f, false}),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param.kind)]); });

}  // namespace
