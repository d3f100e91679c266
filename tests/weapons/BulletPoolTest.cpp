// A shooter's bullet pool: made once, armed, on its layer, handed out while any is idle.
#include <gtest/gtest.h>

#include "body/abstractLife.h"
#include "engine/object/GameObject.h"
#include "weapons/BulletPool.h"
#include "weapons/ElementFixture.h"

namespace weapon_tests {
namespace {

class BulletPoolTest : public ElementTest {
protected:
    const eng::TemplateRegistry::Builder& bulletTemplate() const {
        return *engine->templates().find(std::string(weapons::WeaponSettings::BulletTemplate));
    }
};

TEST_F(BulletPoolTest, BulletsAreArmedOnTheirLayerAndHandedOutWhileAnyIsIdle) {
    weapons::BulletPool pool;
    const eng::Color blue(0.1f, 0.3f, 1.f);
    pool.fill(bulletTemplate(), 3, blue, weapons::BulletElement::bounceExplosion, 12);
    ASSERT_EQ(pool.bullets().size(), 3u);
    for (const auto& b : pool.bullets()) {
        EXPECT_FALSE(b->gameObject().activeSelf());
        EXPECT_EQ(b->gameObject().layer(), 12);
        EXPECT_EQ(b->type, weapons::BulletElement::bounceExplosion);
        EXPECT_TRUE(b->bounce);
        EXPECT_EQ(b->sp->color(), blue);
        // Its explosion is made now, waiting off.
        ASSERT_NE(b->impact.get(), nullptr);
        EXPECT_FALSE(b->impact->activeSelf());
    }
    weapons::destroyOnHit* first = pool.firstIdle();
    EXPECT_EQ(first, pool.bullets()[0].get());
    first->gameObject().SetActive(true);
    EXPECT_EQ(pool.firstIdle(), pool.bullets()[1].get());
    pool.bullets()[1]->gameObject().SetActive(true);
    pool.bullets()[2]->gameObject().SetActive(true);
    EXPECT_EQ(pool.firstIdle(), nullptr);
    EXPECT_EQ(pool.firstIdleObject(), nullptr);
    // One lands: it is the one handed out next.
    pool.bullets()[1]->gameObject().SetActive(false);
    EXPECT_EQ(pool.firstIdle(), pool.bullets()[1].get());
}

TEST_F(BulletPoolTest, FireAndIceBulletsNeedNoExplosionAndABadTemplateGivesNone) {
    weapons::BulletPool pool;
    pool.fill(bulletTemplate(), 1, eng::Color::white(), weapons::BulletElement::fire, 10);
    pool.fill(bulletTemplate(), 1, eng::Color::white(), weapons::BulletElement::ice, 10);
    ASSERT_EQ(pool.bullets().size(), 2u);
    for (const auto& b : pool.bullets()) {
        EXPECT_EQ(b->impact.get(), nullptr);
        EXPECT_FALSE(b->bounce);
    }
    weapons::BulletPool bad;
    bad.fill([] { return eng::GameObject::Create("not a bullet"); }, 2, eng::Color::white(),
             weapons::BulletElement::explosion, 10);
    EXPECT_TRUE(bad.bullets().empty());
    EXPECT_EQ(bad.firstIdle(), nullptr);
}

// An appearance object's pool holds the same bullets through the face the body behaviours
// know: made after spawning, armed yellow and exploding, idle on its team's weapon layer.
TEST_F(BulletPoolTest, AnAppearanceObjectsPoolIsMadeOfArmedBulletsOnItsTeamsWeaponLayer) {
    eng::GameObject* fighter = eng::GameObject::Create("fighter");
    fighter->setLayer(9);
    auto* life = fighter->AddComponent<body::abstractLife>();
    life->bulletPrefab = std::string(weapons::WeaponSettings::BulletTemplate);
    life->bullet.resize(2);
    engine->runSeconds(0.1f, 0.02f);
    for (const auto& r : life->bullet) {
        auto* b = dynamic_cast<weapons::destroyOnHit*>(r.get());
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->gameObject().activeSelf());
        EXPECT_EQ(b->gameObject().layer(), 11);
        EXPECT_EQ(b->type, weapons::BulletElement::explosion);
        EXPECT_EQ(b->sp->color(), body::abstractLife::BulletColour);
        EXPECT_NE(b->impact.get(), nullptr);
    }
}

}  // namespace
}  // namespace weapon_tests
