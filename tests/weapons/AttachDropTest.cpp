// The weapon contract's common steps: the attach to the hand's grab hinge on the side's weapon
// layer, the drop, the punch handler's life, and drops that come late or twice.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponTestFixture.h"
#include "weapons/swordLaunch.h"
#include "weapons/weaponBaseCont.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// A weapon that acts on the punch, written as every such weapon is: the common attach step with
// its handler, the common drop step.
class PunchCounter : public weapons::WEAPON_CLASS {
public:
    int punches = 0;
    void activateWeap(eng::RigidBody2D* h, core::ROBOTCONT_CLASS* owner, bool first) override {
        attachToHand(h, owner, first, -0.6f, 0.49f, [this] { ++punches; });
    }
    void removeWeap() override { dropFromHand(); }
};

PunchCounter* buildPunchCounter(eng::Vec2 at) {
    eng::GameObject* go = eng::GameObject::Create("counter");
    go->transform().setPosition(at);
    go->setLayer(3);
    go->AddComponent<eng::BoxCollider2D>()->setSize({0.2f, 0.8f});
    auto* body = go->AddComponent<eng::RigidBody2D>();
    auto* w = go->AddComponent<PunchCounter>();
    w->rb = body;
    return w;
}

class AttachDrop : public WeaponTest {};

TEST_F(AttachDrop, TheWeaponTakesItsSidesWeaponLayerOrKeepsItsOwn) {
    const std::pair<int, int> cases[] = {{6, 10}, {9, 11}, {14, 12}, {15, 13}, {3, 7}, {8, 7}};
    for (auto [owner, expected] : cases) {
        TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, owner);
        steps(1);
        weapons::WEAPON_CLASS* w = attach(WeaponId::glasses, f, 0);
        EXPECT_EQ(w->gameObject().layer(), expected) << "owner layer " << owner;
        EXPECT_EQ(f->grabs[0]->grabLayer, expected);
        // A segmented body moves with it: a piece left on the loose layer would strike its holder.
        for (const eng::Collider2D* c : w->gameObject().GetComponentsInChildren<eng::Collider2D>())
            EXPECT_EQ(c->gameObject().layer(), expected) << c->gameObject().name() << ", owner layer " << owner;
        eng::Destroy(&f->gameObject());
        eng::Destroy(&w->gameObject());
        steps(1);
    }
}

TEST_F(AttachDrop, TheOtherTeamsMaskHoldsBothLayersOfEveryOtherTeam) {
    const uint32_t all = (1u << 6) | (1u << 10) | (1u << 9) | (1u << 11) | (1u << 14) | (1u << 12) | (1u << 15) | (1u << 13);
    EXPECT_EQ(weapons::WEAPON_CLASS::otherTeamsMask(6), all & ~((1u << 6) | (1u << 10)));
    EXPECT_EQ(weapons::WEAPON_CLASS::otherTeamsMask(12), all & ~((1u << 14) | (1u << 12)));
    EXPECT_EQ(weapons::WEAPON_CLASS::otherTeamsMask(7), all);
}

TEST_F(AttachDrop, TheClubHangsOnTheSameHandsHingeUnbreakableWithinItsLimits) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    // The hands' pictures sit in the fighter's sorting band; a held club is drawn just over them.
    for (int hand : {0, 1}) {
        auto* picture = f->hands[static_cast<size_t>(hand)]->gameObject().AddComponent<eng::render::SpriteRenderer>();
        picture->setSortingOrder(40 + 10 * hand);
    }
    steps(1);
    for (int hand : {0, 1}) {
        weapons::WEAPON_CLASS* w = attach(WeaponId::glasses, f, hand);
        auto* club = dynamic_cast<weapons::weaponBaseCont*>(w);
        ASSERT_TRUE(club);
        body::grabAbility* g = f->grabs[static_cast<size_t>(hand)].get();
        EXPECT_EQ(w->grabAb.get(), g);
        EXPECT_EQ(w->hand.get(), f->hands[static_cast<size_t>(hand)].get());
        EXPECT_EQ(g->grabType, 10);
        EXPECT_EQ(g->grabRb.get(), w->rb.get());
        EXPECT_EQ(g->grabbedColl.get(), &w->gameObject());
        eng::HingeJoint2D* hj = g->hjColl.get();
        EXPECT_TRUE(hj->enabled());
        EXPECT_EQ(hj->connectedBody(), w->rb.get());
        EXPECT_FLOAT_EQ(hj->anchor().y, f->handOffset + club->anchor);
        EXPECT_FLOAT_EQ(hj->anchor().x, 0.f);
        EXPECT_EQ(hj->connectedAnchor(), (eng::Vec2{0.f, club->connectedAnchor}));
        EXPECT_FALSE(hj->autoConfigureConnectedAnchor());
        EXPECT_TRUE(std::isinf(hj->breakForce()));
        EXPECT_TRUE(hj->useLimits());
        EXPECT_FLOAT_EQ(hj->limits().min, club->limMin);
        EXPECT_FLOAT_EQ(hj->limits().max, club->limMax);
        const auto pictures = club->gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>();
        ASSERT_FALSE(pictures.empty());
        for (const eng::render::SpriteRenderer* p : pictures) EXPECT_EQ(p->sortingOrder(), 41 + 10 * hand) << "over the hand";
    }
    // Held for a while, it stays held.
    seconds(1.f);
    EXPECT_TRUE(heldWeapon(f, 0));
    EXPECT_TRUE(heldWeapon(f, 1));
    // Its anchors meet at the hand.
    eng::HingeJoint2D* hj = f->grabs[0]->hjColl.get();
    EXPECT_LT((hj->worldAnchor() - hj->worldConnectedAnchor()).magnitude(), 0.05f);
}

TEST_F(AttachDrop, TheCommonDropReleasesTheHandAndTheHandlerLeavesThePunch) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 9);
    steps(1);
    PunchCounter* w = buildPunchCounter(f->hands[1]->position());
    w->activateWeap(f->hands[1].get(), f, false);
    f->grabs[1]->grabbed = true;
    EXPECT_EQ(w->gameObject().layer(), 11);
    EXPECT_FLOAT_EQ(f->grabs[1]->hjColl->anchor().y, f->handOffset - 0.6f);
    f->punch();
    EXPECT_EQ(w->punches, 1);

    w->removeWeap();
    body::grabAbility* g = f->grabs[1].get();
    EXPECT_FALSE(g->grabbed);
    EXPECT_FALSE(g->hjColl->enabled());
    EXPECT_EQ(g->hjColl->connectedBody(), nullptr);
    EXPECT_EQ(w->gameObject().layer(), 7);
    EXPECT_FALSE(w->enabled());
    EXPECT_FALSE(w->gameObject().activeSelf());
    f->canPunch = true;
    f->punch();
    EXPECT_EQ(w->punches, 1) << "a dropped weapon hears no punch";
    EXPECT_EQ(f->onPunch.size(), 0u);
}

TEST_F(AttachDrop, TheClubsDropReleasesTheHandAndLeavesTheWeaponInactiveOnLayerSeven) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    weapons::WEAPON_CLASS* w = attach(WeaponId::glasses, f, 0);
    steps(2);
    w->removeWeap();
    EXPECT_FALSE(f->grabs[0]->grabbed);
    EXPECT_FALSE(f->grabs[0]->hjColl->enabled());
    EXPECT_EQ(w->gameObject().layer(), 7);
    EXPECT_FALSE(w->enabled());
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_FALSE(w->gameObject().isDestroying()) << "a dropped weapon is kept";
    const eng::Vec2 v = w->rb->velocity();
    f->punch();
    steps(1);
    EXPECT_EQ(w->rb->velocity(), v) << "no launch after the drop";
}

// A drop that comes after the hand has moved on (its grab let go of the weapon and took
// something else) leaves what the hand holds now; a second drop does nothing.
TEST_F(AttachDrop, ALateOrSecondDropNeverReleasesWhatTheHandHoldsNow) {
    for (bool newWeapon : {true, false}) {
        TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
        steps(1);
        weapons::WEAPON_CLASS* first = attach(WeaponId::glasses, f, 0);
        body::grabAbility* g = f->grabs[0].get();
        g->removeGrab();  // the grab service lets go by itself (a lost finger, a broken grip)
        eng::RigidBody2D* nowHeld = nullptr;
        if (newWeapon) {
            nowHeld = attach(WeaponId::glasses, f, 0)->rb.get();
        } else {
            eng::GameObject* other = eng::GameObject::Create("gripped");
            other->setLayer(9);
            nowHeld = other->AddComponent<eng::RigidBody2D>();
            g->grabbed = true;
            g->grabType = 9;
            g->grabRb = nowHeld;
            g->grabbedColl = other;
            g->grabLayer = 9;
        }
        first->removeWeap();
        first->removeWeap();
        EXPECT_TRUE(g->grabbed) << (newWeapon ? "the new weapon" : "the gripped fighter") << " is still held";
        EXPECT_EQ(g->grabRb.get(), nowHeld);
        EXPECT_EQ(first->gameObject().layer(), 7);
        EXPECT_FALSE(first->gameObject().activeSelf());
        eng::Destroy(&f->gameObject());
        steps(1);
    }
}

TEST_F(AttachDrop, TheClubDropsItselfOnceItsHandHasLostItsBlocks) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    weapons::WEAPON_CLASS* w = attach(WeaponId::glasses, f, 0);
    eng::Transform& hand = f->hands[0]->transform();
    eng::Destroy(&hand.GetChild(0)->gameObject());
    steps(2);
    EXPECT_TRUE(heldWeapon(f, 0)) << "two blocks left: still a hand";
    eng::Destroy(&hand.GetChild(0)->gameObject());
    steps(1);  // the block leaves at the flush after the step
    EXPECT_EQ(hand.childCount(), 1);
    steps(1);
    EXPECT_FALSE(heldWeapon(f, 0));
    EXPECT_FALSE(f->grabs[0]->grabbed);
    EXPECT_FALSE(w->gameObject().activeSelf());
}

}  // namespace
}  // namespace weapon_tests
