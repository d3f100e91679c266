// The bomb and the grenade: each goes off 1.5 s after it was armed. The bomb explodes, spreads
// fire or spreads ice by its type, taking the match's idle blocks first; the grenade explodes and
// sends every one of its shrapnel pieces flying.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/ThrownTestFixture.h"
#include "weapons/thrown/Bomb.h"
#include "weapons/thrown/Grenade.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Throws a weapon with a punch and plays fine frames until its object turns inactive, which is how
// these weapons show that they have gone off. The object is not destroyed then, so a test can
// still read its position, its explosion and the pieces or blocks it spread.
class Bombs : public ThrownTest {
protected:
    // Punches the weapon away and plays until it is gone (or 3 s); returns the time from the punch.
    float throwAndWait(TwoHandFighter* f, weapons::ThrownWeapon* w) {
        // Taken before the punch, so the returned time holds the delay before arming as well as
        // the fuse. If the weapon never goes off the loop still ends, with a time of about 3 s.
        const float t0 = now();
        punch(f);
        while (w->gameObject().activeSelf() && now() - t0 < 3.f) engine->runFrames(1, kFine);
        return now() - t0;
    }
};

// Looks at the bomb just after arming, 0.01 s before it is due and 0.005 s after, so a fuse that
// is clearly too short or too long fails on one side.
TEST_F(Bombs, ABombGoesOffOneAndAHalfSecondsAfterItWasArmed) {
    TwoHandFighter* f = shooter();
    auto* b = held<weapons::Bomb>(WeaponId::bomb, f);
    ASSERT_TRUE(b && b->explosion);
    EXPECT_FALSE(b->explosion->activeSelf());
    EXPECT_EQ(b->explosion->transform().parent(), nullptr) << "made at start, on its own";
    const float t0 = now();
    punch(f);
    until(t0, weapons::Bomb::PunchDelay + 0.005f);
    ASSERT_TRUE(b->indicExplosion);
    EXPECT_TRUE(b->indicExplosion->activeSelf()) << "armed";
    // The fuse runs from the arming and not from the punch, so both times are added.
    const float goesOff = weapons::Bomb::PunchDelay + weapons::Bomb::FuseTime;
    until(t0, goesOff - 0.01f);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_FALSE(b->exploded);
    until(t0, goesOff + 0.005f);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_TRUE(b->exploded);
    EXPECT_TRUE(b->explosion->activeSelf());
    // The explosion was made apart from the bomb and does not follow it, so it has to be brought
    // to the bomb's place when it goes off.
    EXPECT_LT((b->explosion->transform().position() - b->transform().position()).magnitude(), 1e-3f);
    EXPECT_GE(booms(), 1);
}

// What one type is expected to leave behind. The flags are independent: a fire bomb has both an
// explosion and fire, an ice bomb just ice.
struct BombRow {
    WeaponId type;
    bool explosion;
    bool fire;
    bool ice;
};

// GoogleTest finds this by its name and argument type and prints the weapon's name for a failing
// row instead of raw bytes.
void PrintTo(const BombRow& r, std::ostream* os) { *os << core::WeaponIdNames[static_cast<size_t>(r.type)]; }

class BombTypes : public Bombs, public ::testing::WithParamInterface<BombRow> {};

TEST_P(BombTypes, ByItsTypeABombExplodesSpreadsFireOrSpreadsIceAndAlwaysGoesWithItsSound) {
    const BombRow& row = GetParam();
    TwoHandFighter* f = shooter();
    // The fire and ice templates are the same; only the type decides.
    auto* b = held<weapons::Bomb>(WeaponId::bombFire, f, [&row](weapons::Bomb& w) { w.WeapType = row.type; });
    ASSERT_TRUE(b);
    // The explosion is there before the throw or not at all, depending on the type, so the type
    // has to be set while the weapon is being set up.
    EXPECT_EQ(b->explosion.get() != nullptr, row.explosion);
    const int before = booms();
    throwAndWait(f, b);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_TRUE(b->exploded);
    // One sound more for each row, the one that spreads nothing included.
    EXPECT_EQ(booms(), before + 1);
    if (row.explosion) {
        EXPECT_TRUE(b->explosion->activeSelf());
    }
    const eng::Vec2 at = b->transform().position();
    const auto fire = eng::FindObjectsOfType<weapons::firebloc>();
    const auto ice = eng::FindObjectsOfType<weapons::iceBloc>();
    // When the type spreads an element, each slot of elementalExplosion yields one block;
    // otherwise no block of that kind exists in the scene.
    EXPECT_EQ(fire.size(), row.fire ? b->elementalExplosion.size() : 0u);
    EXPECT_EQ(ice.size(), row.ice ? b->elementalExplosion.size() : 0u);
    for (weapons::firebloc* p : fire) {
        EXPECT_NEAR(p->transform().localScale().x, weapons::Bomb::FireScale, 1e-5f);
        // The extra 0.1 leaves room for a little movement between the placing and this check.
        EXPECT_LE((p->transform().position() - at).magnitude(), weapons::Bomb::FireRadius + 0.1f);
    }
    for (weapons::iceBloc* i : ice) {
        // Fire patches have one fixed scale, but ice blocks vary, so a range is checked here.
        const float s = i->transform().localScale().x;
        EXPECT_GE(s, 0.7f);
        EXPECT_LE(s, 1.3f);
        EXPECT_LE((i->transform().position() - at).magnitude(), weapons::Bomb::IceRadius + 0.1f);
    }
}

// The gun row stands for a type that is no bomb: it has none of the three effects but still goes
// off with its sound. The last argument names each case after its weapon, so the names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Types, BombTypes,
                         ::testing::Values(BombRow{WeaponId::bomb, true, false, false},
                                           BombRow{WeaponId::bombFire, true, true, false},
                                           BombRow{WeaponId::bombIce, false, false, true},
                                           BombRow{WeaponId::gun, false, false, false}),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param.type)]); });

// Puts two idle blocks against a bomb with six slots, so the first two slots must take them and
// the other four must be made new. Fire and ice are run one after the other through the same
// steps.
TEST_F(Bombs, TheMatchsIdleBlocksGoFirstAndNewOnesComeFromTheTemplateOnceNoneIsLeft) {
    for (WeaponId kind : {WeaponId::bombFire, WeaponId::bombIce}) {
        const bool fire = kind == WeaponId::bombFire;
        const auto name = fire ? weapons::WeaponSettings::FirePatchTemplate : weapons::WeaponSettings::IceBlockTemplate;
        std::vector<eng::GameObject*> idle;
        for (int i = 0; i < 2; ++i) {
            // Set far from the fighter, at 40 and 43, out of the way until a bomb takes them.
            idle.push_back(make(name, {40.f + 3.f * static_cast<float>(i), 40.f}));
            idle.back()->SetActive(false);
        }
        TwoHandFighter* f = shooter();
        auto* b = held<weapons::Bomb>(kind, f);
        ASSERT_EQ(b->elementalExplosion.size(), 6u);
        throwAndWait(f, b);
        ASSERT_TRUE(b->exploded);
        for (size_t i = 0; i < 2; ++i) {
            // Compared slot by slot, so the order counts too: the idle blocks are taken in the
            // order they were made.
            EXPECT_EQ(b->elementalExplosion[i].get(), idle[i]) << "slot " << i << " takes an idle block";
            EXPECT_TRUE(idle[i]->activeSelf());
        }
        for (size_t i = 2; i < 6; ++i) {
            eng::GameObject* made = b->elementalExplosion[i].get();
            ASSERT_TRUE(made) << "slot " << i;
            EXPECT_EQ(std::count(idle.begin(), idle.end(), made), 0);
            EXPECT_TRUE(made->activeSelf());
        }
        if (fire) {
            // Two blocks were taken and four made active, so the pool has nothing idle left to
            // offer.
            EXPECT_EQ(elements->firstFire(), nullptr);
        } else {
            EXPECT_EQ(elements->firstIce(), nullptr);
        }
    }
}

// Checks the pieces before the throw, when they are hidden and have no parent, and again after it,
// when each must be active, moving and near the grenade.
TEST_F(Bombs, TheGrenadeSendsEveryShrapnelPieceFlyingTheFirstOneIncluded) {
    TwoHandFighter* f = shooter();
    auto* g = held<weapons::Grenade>(WeaponId::grenade, f);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->shrapnle.size(), 8u);
    for (const auto& piece : g->shrapnle) {
        ASSERT_TRUE(piece);
        // A piece under the grenade would vanish with it, since the grenade's object turns
        // inactive as it goes off.
        EXPECT_EQ(piece->transform().parent(), nullptr) << "no piece rides with the grenade";
        EXPECT_FALSE(piece->gameObject().activeSelf());
    }
    ASSERT_TRUE(g->explosion);
    const float t = throwAndWait(f, g);
    EXPECT_NEAR(t, weapons::Grenade::PunchDelay + weapons::Grenade::FuseTime, 0.01f);
    EXPECT_TRUE(g->exploded);
    EXPECT_TRUE(g->explosion->activeSelf());
    float fastest = 0.f;
    for (size_t i = 0; i < g->shrapnle.size(); ++i) {
        eng::RigidBody2D* piece = g->shrapnle[i].get();
        EXPECT_TRUE(piece->gameObject().activeSelf()) << "piece " << i;
        // Speeds differ from piece to piece, so each one is held between zero and shrapnelSpeed
        // instead of to one value.
        const float speed = piece->velocity().magnitude();
        EXPECT_GT(speed, 0.f) << "piece " << i;
        EXPECT_LE(speed, g->shrapnelSpeed + 1e-3f) << "piece " << i;
        EXPECT_LT((piece->position() - g->transform().position()).magnitude(), 4.f) << "from the grenade";
        fastest = std::max(fastest, speed);
    }
    // The limits on single pieces would also pass if all of them barely moved; at least one has to
    // exceed half of shrapnelSpeed.
    EXPECT_GT(fastest, g->shrapnelSpeed / 2.f);
    EXPECT_GE(booms(), 1);
}

}  // namespace
}  // namespace weapon_tests
