// The shared appearance object: the post-spawn step's layers, effector masks, weapon bodies,
// bullet pool and mass scaling, and the first colouring's sorting shift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/PooledBullet.h"
#include "body/abstractLife.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/StubFighter.h"

namespace {

constexpr const char* kBullet = "test/pooledBullet";

// Mask with only this layer's bit set, so layer 3 gives 8.
uint32_t bit(int layer) { return 1u << layer; }

// Records what the pool passes to `initBullet`, and counts the calls so that a bullet set up twice
// is noticed.
class TestBullet : public body::PooledBullet {
public:
    eng::Color colour{};
    int element = -1;
    int inits = 0;
    void initBullet(const eng::Color& c, int e) override {
        colour = c;
        element = e;
        ++inits;
    }
};

// Counts the sorting orders the appearance object hands on for the boots.
class BootsFighter : public testing_support::StubFighter {
public:
    std::vector<std::pair<int, int>> boots;
    void increaseBootsSpLayer(int a, int b) override { boots.emplace_back(a, b); }
};

// Builds fighters by hand on a running engine with gravity off. Tests first create the fighter and
// change its parts, then run the engine past the post-spawn step and compare layers, masks and
// masses.
class Appearance : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine).setGravity({});
        // The fighter finds its bullet by this key, so the template has to be registered before
        // any fighter starts.
        engine->templates().registerTemplate(kBullet, [] {
            eng::GameObject* go = eng::GameObject::Create("bullet");
            go->AddComponent<TestBullet>();
            return go;
        });
    }

    // A fighter root on `layer` with two bodies (one of them a weapon body), a push effector and
    // an area effector whose masks start with the own team's fighter layer and layer 3.
    body::abstractLife* fighter(int layer, eng::Vec2 scale = {1.f, 1.f}, int bullets = 0) {
        eng::GameObject* root = eng::GameObject::Create("fighter");
        root->setLayer(layer);
        root->transform().setLocalScale(scale);
        auto* life = root->AddComponent<body::abstractLife>();
        for (const char* name : {"chest", "fist"}) {
            eng::GameObject* go = eng::GameObject::Create(name, &root->transform());
            auto* b = go->AddComponent<eng::RigidBody2D>();
            b->setMass(2.f);
            bodies.push_back(b);
        }
        // Only the fist, `bodies[1]`, is listed as a weapon body; the chest, `bodies[0]`, is the
        // plain one to compare it with.
        life->rbWeap.emplace_back(bodies[1]);
        push = root->AddComponent<eng::PointEffector2D>();
        // Bit 9 matches the layer of the team fighter in the first test and bit 3 has nothing to
        // do with teams, so a test can tell whether existing bits survive.
        push->setColliderMask(bit(9) | bit(3));
        area = eng::GameObject::Create("jet", &root->transform())->AddComponent<eng::AreaEffector2D>();
        area->setColliderMask(bit(9) | bit(3));
        life->pe.emplace_back(push);
        life->footPropulse.emplace_back(area);
        life->bulletPrefab = kBullet;
        // The slots start empty; their number is the size of the pool that the post-spawn step
        // fills.
        life->bullet.resize(static_cast<size_t>(bullets));
        return life;
    }

    std::vector<eng::RigidBody2D*> bodies;
    eng::PointEffector2D* push = nullptr;
    eng::AreaEffector2D* area = nullptr;
};

TEST_F(Appearance, ATeamFighterAimsItsEffectorsAtTheOtherTeamsAndArmsItsWeaponSide) {
    body::abstractLife* life = fighter(9, {1.f, 1.f}, 2);
    // Five steps of 0.02 s, enough for the post-spawn step, which the mass test below finds done
    // by 0.06 s.
    engine->runSeconds(0.1f, 0.02f);
    // One bit for each fighter and weapon layer of the other teams. The own pair here is 9 and 11:
    // 9 is in the mask only because the fixture put it there, and 11 stays out.
    const uint32_t others = bit(6) | bit(10) | bit(14) | bit(12) | bit(15) | bit(13);
    // The own pair is never added, and what the template had stays.
    EXPECT_EQ(push->colliderMask(), others | bit(9) | bit(3));
    EXPECT_EQ(area->colliderMask(), others | bit(9) | bit(3));
    EXPECT_EQ(push->colliderMask() & bit(11), 0u);
    EXPECT_EQ(bodies[0]->gameObject().layer(), 9);
    // The weapon body moves from the fighter layer 9 to its team's weapon layer 11, and the
    // bullets below follow it.
    EXPECT_EQ(bodies[1]->gameObject().layer(), 11);
    ASSERT_EQ(life->bullet.size(), 2u);
    for (const auto& r : life->bullet) {
        auto* b = dynamic_cast<TestBullet*>(r.get());
        // The cast gives null for an empty slot as well as for a wrong type, so this also proves
        // that the slot was filled.
        ASSERT_TRUE(b);
        EXPECT_EQ(b->gameObject().layer(), 11);
        EXPECT_EQ(b->inits, 1);
        EXPECT_EQ(b->element, body::PooledBullet::ExplosionElement);
        EXPECT_FLOAT_EQ(b->colour.g, 235.f / 255.f);
        EXPECT_FLOAT_EQ(b->colour.b, 4.f / 255.f);
    }
    EXPECT_EQ(life->getAllRb().size(), 2u);
}

TEST_F(Appearance, APictureOnANonTeamLayerKeepsItsMasksAndWeaponLayers) {
    // Layer 5 belongs to no team, so the team steps must be skipped while the general ones still
    // run.
    body::abstractLife* life = fighter(5, {1.f, 1.f}, 1);
    // Starting the fist on a different layer shows that the 5 expected below was really assigned.
    bodies[1]->gameObject().setLayer(2);
    engine->runSeconds(0.1f, 0.02f);
    EXPECT_EQ(push->colliderMask(), bit(9) | bit(3));
    EXPECT_EQ(area->colliderMask(), bit(9) | bit(3));
    // Every body takes the picture's layer; nothing goes to a weapon layer afterwards.
    EXPECT_EQ(bodies[0]->gameObject().layer(), 5);
    EXPECT_EQ(bodies[1]->gameObject().layer(), 5);
    ASSERT_TRUE(life->bullet[0]);
    // The pool is filled without a team as well, but the bullet stays on layer 0, where its
    // template left it.
    EXPECT_EQ(life->bullet[0]->gameObject().layer(), 0);
}

TEST_F(Appearance, TheXScaleMultipliesEveryMassAtThePostSpawnStepOnly) {
    // The two scales differ on purpose: mass 2 times x 1.5 gives the expected 3, while using y
    // would give 6.
    body::abstractLife* life = fighter(6, {1.5f, 3.f});
    // An inactive child's body is not the fighter's.
    eng::GameObject* spare = eng::GameObject::Create("spare", &life->transform());
    spare->AddComponent<eng::RigidBody2D>()->setMass(2.f);
    // Switched off before the first step, so it is already inactive when the fighter collects its
    // bodies.
    spare->SetActive(false);
    // A single step is too early: masses are unchanged and the body list is still empty. The next
    // run brings the total to 0.06 s, by which time both are done.
    engine->runSeconds(0.02f, 0.02f);
    EXPECT_FLOAT_EQ(bodies[0]->mass(), 2.f);
    EXPECT_TRUE(life->getAllRb().empty());
    engine->runSeconds(0.04f, 0.02f);
    EXPECT_FLOAT_EQ(bodies[0]->mass(), 3.f);
    EXPECT_FLOAT_EQ(bodies[1]->mass(), 3.f);
    // The list holds chest and fist but not the spare, whose mass accordingly stays at 2.
    EXPECT_EQ(life->getAllRb().size(), 2u);
    EXPECT_FLOAT_EQ(spare->GetComponent<eng::RigidBody2D>()->mass(), 2.f);
}

TEST_F(Appearance, EmptyBulletPoolMakesNoBullet) {
    // The default of 0 bullets leaves no slots, although the prefab key is still set.
    fighter(6);
    engine->runSeconds(0.1f, 0.02f);
    EXPECT_TRUE(engine->findObjectsOfType<TestBullet>(true).empty());
}

TEST_F(Appearance, EachColouringShiftsSpritesAndParticlesIntoTheBand) {
    body::abstractLife* life = fighter(6);
    auto* rc = life->gameObject().AddComponent<BootsFighter>();
    life->rc = rc;
    life->colSets.resize(1);
    // The foot colour is checked at the end of the first colouring, so its three channels differ
    // from each other and from the white sprite.
    life->colSets[0].pied = eng::Color(0.2f, 0.4f, 0.6f, 1.f);
    life->setRobotColor(0);
    eng::render::ShapePainter painter(2, 2, eng::Color::white());
    auto* foot = eng::GameObject::Create("foot", &life->transform())->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(4.f));
    foot->setSortingOrder(3);
    auto* sparks = eng::GameObject::Create("sparks", &life->transform())->AddComponent<eng::render::ParticleSystem>();
    sparks->setSortingOrder(5);
    life->allSp.emplace_back(foot);
    life->allPs.emplace_back(sparks);
    life->pied.emplace_back(foot);

    life->initColor(2, 15);
    // The second call shows that shifts add up. Each adds 2 x 15 = 30 to the order a sprite has at
    // that moment, so 3 becomes 33 and then 63, and the particles go from 5 to 65.
    life->initColor(2, 15);
    EXPECT_EQ(foot->sortingOrder(), 63);
    EXPECT_EQ(sparks->sortingOrder(), 65);
    // One foot sprite: no boots call, and the painting still completes.
    EXPECT_TRUE(rc->boots.empty());
    EXPECT_EQ(foot->color(), eng::Color(0.2f, 0.4f, 0.6f, 1.f));

    auto* second = eng::GameObject::Create("foot2", &life->transform())->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(4.f));
    second->setSortingOrder(1);
    life->allSp.emplace_back(second);
    life->pied.emplace_back(second);
    // This adds 1 x 15 to both feet: the first goes from 63 to 78 and the new one from 1 to 16.
    // With two foot sprites present, the boots call is made with these shifted orders, first foot
    // first.
    life->initColor(1, 15);
    ASSERT_EQ(rc->boots.size(), 1u);
    EXPECT_EQ(rc->boots[0], (std::pair<int, int>{78, 16}));
}

}  // namespace
