// The pick-up table: every kind has its three addresses, a module's row replaces the stand-in,
// the game's weapon modules leave no kind on it, and registering the content again on the same
// engine registers nothing twice.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/weapons/PickupTable.h"
#include "content/weapons/WeaponContent.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponTestFixture.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Adds nothing to WeaponTest; it only gives these tests a suite name of their own.
class PickupTableTest : public WeaponTest {};

TEST_F(PickupTableTest, EveryKindHasItsWeaponItemAndSpriteAndARowReplacesTheStandIn) {
    auto& assets = eng::Assets::registry();
    for (const auto& list : {core::KindAddresses::weaponTemplates(), core::KindAddresses::itemTemplates(),
                             core::KindAddresses::weaponSprites()})
        for (const std::string& address : list) EXPECT_TRUE(assets.isRegistered(address)) << address;

    content::PickupTable table;
    EXPECT_EQ(table.standInKinds().size(), static_cast<size_t>(core::WeaponIdCount));
    int built = 0;
    table.registerPickup(WeaponId::gun, [&built] {
        ++built;
        return eng::GameObject::Create("a gun");
    }, {});
    EXPECT_FALSE(table.row(WeaponId::gun).standIn);
    EXPECT_EQ(table.standInKinds().size(), static_cast<size_t>(core::WeaponIdCount - 1));
    // The function is called by hand here. A count of exactly 1 shows both that the row holds this
    // function and that registering it did not already build a gun.
    table.row(WeaponId::gun).weapon();
    EXPECT_EQ(built, 1) << "the later call replaced the row";
}

TEST_F(PickupTableTest, TheGamesWeaponModulesGiveEveryKindItsOwnWeaponAndPicture) {
    content::PickupTable table;
    content::addWeaponModules(table);
    // Reports each kind left over by name, which a bare count would not do.
    for (core::WeaponId kind : table.standInKinds())
        ADD_FAILURE() << core::WeaponIdNames[static_cast<size_t>(kind)] << " still hands out the stand-in club";
    for (int k = 0; k < core::WeaponIdCount; ++k) {
        const auto& row = table.row(static_cast<WeaponId>(k));
        EXPECT_TRUE(row.weapon && row.picture) << core::WeaponIdNames[static_cast<size_t>(k)];
    }
}

TEST_F(PickupTableTest, RegisteringTheContentAgainRegistersNoAddressTwice) {
    std::vector<std::string> warnings;
    // The sink writes to a local vector by reference, so it has to be replaced before the test
    // returns; the engine's logger must not keep it longer.
    engine->logger().setSink([&warnings](eng::LogLevel level, const std::string& line) {
        if (level >= eng::LogLevel::Warning) warnings.push_back(line);
    });
    content::registerContent(*engine);  // the services' content is in already
    engine->logger().setSink({});
    // Other warnings are let through; only the one about a repeated address fails the test.
    for (const std::string& w : warnings) EXPECT_EQ(w.find("registered again"), std::string::npos) << w;
}

TEST_F(PickupTableTest, TheItemOfAKindCarriesItsPictureInABubble) {
    weapons::Item* item = dropItem(WeaponId::glasses, {0.f, 5.f});
    ASSERT_TRUE(item);
    // Two sprites: the weapon's picture and the bubble around it.
    EXPECT_EQ(item->sp.size(), 2u);
    for (const auto& s : item->sp) EXPECT_TRUE(s && s->sprite());
    ASSERT_TRUE(item->cl);
    EXPECT_TRUE(item->cl->isTrigger());
    EXPECT_TRUE(item->powerUpPrefab);
}

}  // namespace
}  // namespace weapon_tests
