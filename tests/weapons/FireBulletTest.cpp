// The shared shooting step: budget, layer, muzzle, speed, recoil, sound and the drop after the
// last shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "weapons/BulletPool.h"
#include "weapons/ElementFixture.h"
#include "weapons/fireBullet.h"

namespace weapon_tests {
namespace {

// A fighter whose recoil bodies are three loose bodies, and which notes the order they are asked.
class RecoilFighter : public TwoHandFighter {
public:
    std::vector<std::string> asked;
    eng::Ref<eng::RigidBody2D> parts[3];
    eng::RigidBody2D* getCorps() override { return ask("corps", 0); }
    eng::RigidBody2D* getVentre() override { return ask("ventre", 1); }
    eng::RigidBody2D* getBassin() override { return ask("bassin", 2); }

private:
    eng::RigidBody2D* ask(const char* what, int i) {
        asked.emplace_back(what);
        return parts[i].get();
    }
};

// A weapon that shoots on a repeating timer through the shared step and counts its drops.
class TestGun : public weapons::WEAPON_CLASS {
public:
    int drops = 0;
    void activateWeap(eng::RigidBody2D*, core::ROBOTCONT_CLASS*, bool) override {}
    void removeWeap() override { ++drops; }
};

class FireBulletTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        eng::GameObject* root = eng::GameObject::Create("shooter");
        root->setLayer(6);
        shooter = root->AddComponent<RecoilFighter>();
        shooter->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
        for (auto& p : shooter->parts) {
            eng::GameObject* go = eng::GameObject::Create("part", &root->transform());
            go->setLayer(6);
            go->AddComponent<eng::CircleCollider2D>()->setRadius(0.2f);
            p = go->AddComponent<eng::RigidBody2D>();
            p->setMass(1.f);
            p->setGravityScale(0.f);
        }
        gun = eng::GameObject::Create("gun")->AddComponent<TestGun>();
        muzzle = eng::GameObject::Create("shotPoint");
        muzzle->transform().setPosition({3.f, 4.f});
        pool.fill(*engine->templates().find(std::string(weapons::WeaponSettings::BulletTemplate)), 4,
                  eng::Color::white(), weapons::BulletElement::explosion, 0);
    }

    weapons::ShotChoices shot() {
        weapons::ShotChoices s;
        s.shotCount = &count;
        s.maxShots = 3;
        s.owner = shooter;
        s.shotPoint = &muzzle->transform();
        s.direction = {0.f, 1.f};
        s.speedBullet = 20.f;
        s.speedFactor = 0.5f;
        s.knockback = -2.f;
        s.weapon = gun;
        s.dropDelay = 0.3f;
        return s;
    }
    eng::GameObject* fireOnce(const weapons::ShotChoices& s) {
        return weapons::fireBullet(s, [this] { return pool.firstIdleObject(); });
    }

    RecoilFighter* shooter = nullptr;
    TestGun* gun = nullptr;
    eng::GameObject* muzzle = nullptr;
    weapons::BulletPool pool;
    int count = 0;
};

TEST_F(FireBulletTest, AShotLeavesTheMuzzleOnItsSidesLayerAtItsSpeedAndPushesTheOwnerBack) {
    eng::GameObject* b = fireOnce(shot());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->layer(), 10);
    EXPECT_EQ(b->transform().position(), (eng::Vec2{3.f, 4.f}));
    EXPECT_EQ(b->GetComponent<eng::RigidBody2D>()->velocity(), (eng::Vec2{0.f, 10.f}));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(shooter->asked, (std::vector<std::string>{"corps", "ventre", "bassin"}));
    // A negative knock-back: an impulse of 2 against the firing direction on each of the three.
    for (const auto& p : shooter->parts) EXPECT_NEAR(p->velocity().y, -2.f, 1e-4f);

    // Every side's fighter layer gives its weapon layer; any other owner layer keeps the
    // projectile's own.
    for (auto [owner, expected] : {std::pair{9, 11}, std::pair{14, 12}, std::pair{15, 13}, std::pair{8, 0}}) {
        SCOPED_TRACE(owner);
        count = 0;
        shooter->gameObject().setLayer(owner);
        eng::GameObject* next = fireOnce(shot());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->layer(), expected);
        next->setLayer(0);
        next->SetActive(false);
    }
}

TEST_F(FireBulletTest, TheBudgetStopsShotsAndTheLastOneCancelsThePendingAndDropsTheWeapon) {
    const weapons::ShotChoices s = shot();
    gun->InvokeRepeating(std::string(weapons::WeaponSettings::CallFireBullet), 0.1f, 0.1f, [this, s] { fireOnce(s); });
    steps(11);  // shots at 0.1 and 0.2 s
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(gun->IsInvoking(std::string(weapons::WeaponSettings::CallFireBullet)));
    steps(5);  // the third, the last
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(gun->IsInvoking(std::string(weapons::WeaponSettings::CallFireBullet)));
    EXPECT_EQ(gun->drops, 0);
    steps(13);  // 0.28 s after the last
    EXPECT_EQ(gun->drops, 0);
    steps(2);
    EXPECT_EQ(gun->drops, 1);
    // Spent: nothing more leaves, nothing more is counted or pushed.
    const float before = shooter->parts[0]->velocity().y;
    EXPECT_EQ(fireOnce(s), nullptr);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(shooter->parts[0]->velocity().y, before);
}

TEST_F(FireBulletTest, NoIdleProjectileMeansNoShot) {
    weapons::ShotChoices s = shot();
    s.shotCount = nullptr;  // no budget
    for (int i = 0; i < 4; ++i) ASSERT_NE(fireOnce(s), nullptr);
    shooter->asked.clear();
    EXPECT_EQ(fireOnce(s), nullptr);
    EXPECT_TRUE(shooter->asked.empty());
}

}  // namespace
}  // namespace weapon_tests
