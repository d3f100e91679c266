// The whip in a match: the kaiju lashes it at the ape, its tip latches on and the kaiju's stick
// drags the ape along; nothing flies off to non-finite places.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "body/partRobot.h"
#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/reach/Whip.h"
#include "weapons/reach/whipTip.h"

namespace {

using core::WeaponId;

// Two tests take a whip into the kaiju's hand and look at it from different sides. The first plays
// it through the stick, frame by frame, until the tip latches on and the ape is pulled up. The
// second leaves the stick alone and hands made-up collisions to a fighter's chest, counting the
// blocks lost, so the outcome depends on who holds the whip and not on how the bodies happen to
// meet.
class WhipScenario : public WeaponScenarioFixture {};

TEST_F(WhipScenario, TheKaijuLatchesTheApeWithTheTipAndDragsIt) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    auto toApe = [&] { return (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized(); };
    // Closes in for at most 40 holds of 0.1 s, so about 4 s, and stops within 9 units of the ape.
    for (int i = 0; i < 40 && (ape->getCorps()->position() - kaiju->getCorps()->position()).magnitude() > 9.f; ++i)
        hold(kaiju, toApe(), 0.1f);
    auto* whip = dynamic_cast<weapons::Whip*>(takeWeapon(kaiju, WeaponId::whip));
    ASSERT_TRUE(whip);
    // The whip can go away while frames run, so the loops test this reference before they touch
    // the whip or its tip.
    const eng::Ref<weapons::Whip> held(whip);
    weapons::whipTip* tip = whip->whiptip.get();
    // Lashed at the ape, up and down across it, until the tip holds on.
    for (int k = 0; k < 240 && held && !held->dropped() && !tip->connected; ++k) {
        const eng::Vec2 at = toApe();
        // Swings the aim to both sides of the ape. With the ape straight to the right and sway at
        // its peak of 0.6, the stick is (1, 0.6), normalized to about (0.86, 0.51), some 31
        // degrees off; a full swing takes about 42 frames.
        const float sway = std::sin(static_cast<float>(k) * 0.15f) * 0.6f;
        hold(kaiju, (at + eng::Vec2{-at.y, at.x} * sway).normalized(), kFrame);
    }
    ASSERT_TRUE(held && tip->connected) << "the tip latched on";
    eng::RigidBody2D* victim = tip->partConnect.get();
    ASSERT_TRUE(victim);
    EXPECT_EQ(victim->gameObject().GetComponentInParent<characters::brakkaCont>(), ape) << "on the ape";
    // Up: the stick steers the latched ape.
    const float apeY = ape->getCorps()->position().y;
    // The peak is kept, not the last height, as the ape may sink again before the loop ends.
    float highest = apeY;
    for (int k = 0; k < 45 && held && !held->dropped(); ++k) {
        hold(kaiju, {0.f, 1.f}, kFrame);
        highest = std::max(highest, ape->getCorps()->position().y);
        for (eng::RigidBody2D* b : ape->gameObject().GetComponentsInChildren<eng::RigidBody2D>())
            ASSERT_TRUE(std::isfinite(b->position().x) && std::isfinite(b->position().y));
    }
    EXPECT_GT(highest, apeY + 2.f) << "dragged up by the kaiju's stick";
    engine->runSeconds(6.5f, kFrame);
    EXPECT_TRUE(!held || held->dropped()) << "gone by 6 s";
}

TEST_F(WhipScenario, AStiffenedChainBreaksOtherFightersBlocksButNeverItsHoldersOwn) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    auto* whip = dynamic_cast<weapons::Whip*>(takeWeapon(kaiju, WeaponId::whip));
    ASSERT_TRUE(whip);
    // As a latch leaves it: on the dropped weapons' layer, which meets every side, the holder's too.
    whip->tangible(false);
    eng::RigidBody2D* link = whip->rb.at(2).get();
    // A link slams into the fighter's chest.
    auto slam = [&](core::ROBOTCONT_CLASS* f) {
        // Returns how many live blocks the hit cost the fighter: 0 means it was ignored.
        eng::RigidBody2D* chest = f->getCorps();
        auto* part = chest->gameObject().GetComponent<body::partRobot>();
        const int before = liveBlocks(f);
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = chest->position();
        eng::Collision2D c;
        c.gameObject = &link->gameObject();
        c.collider = link->gameObject().GetComponent<eng::Collider2D>();
        c.rigidbody = link;
        c.ownCollider = chest->gameObject().GetComponent<eng::Collider2D>();
        c.ownRigidbody = chest;
        c.relativeVelocity = {300.f, 0.f};
        // The contact points are copied out of the local vector when asked for, so the vector has
        // to outlive the collision call below.
        c.setSource(&points, [](const eng::Collision2D& h, std::vector<eng::ContactPoint2D>& out) {
            out = *static_cast<const std::vector<eng::ContactPoint2D>*>(h.source());
        });
        part->OnCollisionEnter2D(c);
        return before - liveBlocks(f);
    };
    EXPECT_GT(slam(ape), 0) << "another fighter's block breaks";
    EXPECT_EQ(slam(kaiju), 0) << "its holder's never";
    engine->runFrames(3, kFrame);
    whip->removeWeap();
    // The same link and the same blow as before; only the whip's removal has changed, so the
    // holder's protection ends with it.
    EXPECT_GT(slam(kaiju), 0) << "a dropped whip is nobody's";
}

}  // namespace
