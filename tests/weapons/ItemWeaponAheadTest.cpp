// The weapon an item carries is built when the item appears and waits, held back out of the
// world, for the take, which hands over that very weapon; an item that goes untaken takes its
// weapon with it, and a take that finds none ready builds one there.
#include <gtest/gtest.h>

#include <vector>

#include "weapons/Gun.h"
#include "weapons/WeaponTestFixture.h"
#include "weapons/destroyOnHit.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

class ItemAhead : public WeaponTest {};

// The gun's bullets: all made, idle, on these layers.
std::vector<int> bulletLayers(weapons::WEAPON_CLASS* w) {
    std::vector<int> out;
    auto* gun = dynamic_cast<weapons::Gun*>(w);
    if (!gun) return out;
    for (const auto& b : gun->Bullet.bullets()) {
        EXPECT_TRUE(b && !b->gameObject().activeSelf()) << "made and idle";
        if (b) out.push_back(b->gameObject().layer());
    }
    EXPECT_EQ(static_cast<int>(out.size()), gun->bulletCount);
    return out;
}

TEST_F(ItemAhead, TheWeaponBuiltWhenTheItemAppearsIsTheOneHandedOver) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    weapons::Item* item = dropItem(WeaponId::gun, {20.f, 20.f});
    ASSERT_TRUE(item);
    weapons::WEAPON_CLASS* ready = item->preparedWeapon();
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->prepared());
    steps(30);
    // Held back: out of the simulation and counted as no live weapon; its bullets made already.
    EXPECT_FALSE(ready->gameObject().activeSelf());
    ASSERT_TRUE(ready->rb);
    EXPECT_FALSE(ready->rb->hasSimulation());
    EXPECT_TRUE(eng::FindObjectsOfType<weapons::WEAPON_CLASS>().empty());
    for (int layer : bulletLayers(ready)) EXPECT_NE(layer, 10) << "no side's layer before the take";

    item->rc = f;
    weapons::WEAPON_CLASS* w = item->giveWeapon(true);
    EXPECT_EQ(w, ready);
    EXPECT_FALSE(item->preparedWeapon());
    EXPECT_TRUE(w->gameObject().activeSelf());
    EXPECT_EQ(heldWeapon(f, 0), w);
    EXPECT_EQ(w->gameObject().layer(), 10);
    for (int layer : bulletLayers(w)) EXPECT_EQ(layer, 10) << "the bullets join the side's weapon layer";
    steps(2);
    EXPECT_TRUE(w->rb->hasSimulation());
    EXPECT_LT((w->transform().position() - f->hands[0]->position()).magnitude(), 1.5f) << "at the hand";
}

TEST_F(ItemAhead, AnItemThatGoesUntakenTakesItsWeaponWithIt) {
    weapons::Item* item = dropItem(WeaponId::gun, {20.f, 20.f});
    ASSERT_TRUE(item);
    auto* gun = dynamic_cast<weapons::Gun*>(item->preparedWeapon());
    ASSERT_TRUE(gun);
    eng::Ref<weapons::Gun> weapon(gun);
    eng::Ref<weapons::destroyOnHit> bullet = gun->Bullet.bullets().front();
    eng::Destroy(&item->gameObject());
    steps(1);
    EXPECT_FALSE(weapon);
    EXPECT_FALSE(bullet) << "the bullets go with the gun";
}

TEST_F(ItemAhead, ATakeThatFindsNoWeaponReadyBuildsOneThere) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    weapons::Item* item = dropItem(WeaponId::gun, {20.f, 20.f});
    ASSERT_TRUE(item);
    eng::Destroy(&item->preparedWeapon()->gameObject());
    steps(1);
    ASSERT_FALSE(item->preparedWeapon());
    item->rc = f;
    weapons::WEAPON_CLASS* w = item->giveWeapon(true);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->prepared());
    EXPECT_EQ(heldWeapon(f, 0), w);
    for (int layer : bulletLayers(w)) EXPECT_EQ(layer, 10);
}

}  // namespace
}  // namespace weapon_tests
