// Weapons in a practice match on the plain map: the start items are taken at the spawn points
// and the club of kind glasses is thrown on a punch; every fighter kind holds a weapon until it is
// dropped; the run report counts the weapons handed over.
#include <gtest/gtest.h>

#include <string>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "content/ContentAddresses.h"
#include "core/Item.h"
#include "core/PhysicsLayers.h"
#include "core/powerUpManager.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/swordLaunch.h"

namespace {

using core::WeaponId;

class WeaponPickUps : public WeaponScenarioFixture {};

TEST_F(WeaponPickUps, ComputerFightersTakeTheStartClubsAndAPunchThrowsOneThatDropsTwoSecondsLater) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}}, {WeaponId::glasses});
    engine->runSeconds(1.f, kFrame);
    core::powerUpManager* spawner = core::powerUpManager::instance.get();
    ASSERT_TRUE(spawner);
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);

    weapons::WEAPON_CLASS* club = heldWeapon(kaiju, 1);
    ASSERT_TRUE(club) << "the kaiju took the start item at its spawn point";
    ASSERT_TRUE(heldWeapon(ape, 1)) << "so did the ape";
    EXPECT_EQ(club->WeapType, WeaponId::glasses);
    EXPECT_EQ(club->gameObject().layer(), core::PhysicsLayers::weaponLayerOf(kaiju->gameObject().layer()));
    EXPECT_EQ(field("pickups"), "2");
    EXPECT_EQ(spawner->weaponsHandedOver, 2);
    EXPECT_EQ(spawner->NUMBER_ITEM, static_cast<int>(eng::FindObjectsOfType<core::Item>().size()));

    // Facing right, the punch throws the club; 2 s later it is dropped.
    auto* launch = club->GetComponent<weapons::swordLaunch>();
    ASSERT_TRUE(launch);
    hold(kaiju, {1.f, 0.f}, 0.1f);
    hold(kaiju, {}, 0.1f);
    ASSERT_TRUE(kaiju->isPunchActivable());
    const eng::Vec2 from = club->rb->position();
    punch(kaiju, 0.3f);
    EXPECT_TRUE(launch->launched);
    EXPECT_GT((club->rb->position() - from).magnitude(), 2.f) << "it flies";
    EXPECT_TRUE(kaiju->getGrab(0)->grabbed) << "the hand stays busy while it flies";
    engine->runSeconds(1.8f, kFrame);
    EXPECT_FALSE(club->gameObject().activeSelf()) << "dropped 2 s after the punch";
    EXPECT_EQ(club->gameObject().layer(), core::PhysicsLayers::DroppedWeapon);
    EXPECT_FALSE(heldWeapon(kaiju, 1));
    EXPECT_TRUE(heldWeapon(ape, 1)) << "the ape's club is still in hand";
    EXPECT_EQ(field("pickups"), "2");
    EXPECT_EQ(spawner->NUMBER_ITEM, static_cast<int>(eng::FindObjectsOfType<core::Item>().size()));
}

// Every fighter kind keeps its hand blocks under the hand's object, so a held club stays held.
// The table is the fighter list itself: every kind whose template is registered is in it (the
// handless test fighter is not a kind of the list).
class EveryKindHolds : public WeaponScenarioFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryKindHolds, AWeaponTakenIntoHandOneStaysFiveSecondsUntouched) {
    installModules();
    content::registerContent(*engine);
    if (!engine->templates().has(GetParam())) GTEST_SKIP() << GetParam() << " is not built";
    bootWeaponMatch({.characters = {GetParam(), "testFighter"}});
    core::ROBOTCONT_CLASS* f = core::GameManager::Instance->robotInMatch.at(0).get();
    ASSERT_TRUE(f);
    weapons::WEAPON_CLASS* w = takeWeapon(f, WeaponId::glasses);
    ASSERT_TRUE(w) << GetParam() << " takes the item";
    engine->runSeconds(5.f, kFrame);
    EXPECT_EQ(heldWeapon(f, 1), w) << GetParam() << " still holds it";
    EXPECT_TRUE(w->gameObject().activeSelf());
    EXPECT_EQ(field("pickups"), "1");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindHolds, ::testing::ValuesIn(content::ContentAddresses::kFighters),
                         [](const auto& info) {
                             const std::string address = info.param;
                             return address.substr(address.find('/') + 1);
                         });

TEST_F(WeaponPickUps, TheSecondHandTakesAWeaponWhenTheFirstHoldsOne) {
    bootWeaponMatch({.characters = {"kaiju", "testFighter"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    weapons::WEAPON_CLASS* w = takeWeapon(kaiju, WeaponId::gun, 2);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->firstHand);
    EXPECT_EQ(w->hand.get(), kaiju->getMain2());
    EXPECT_TRUE(heldWeapon(kaiju, 1)) << "hand 1 keeps its club";
}

}  // namespace
