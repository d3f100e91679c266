// The throw shared by the six thrown weapons, kind by kind: how long after the punch each one is
// armed, how it leaves the hand 0.02 s later (speed along minus its up axis, gravity, mass,
// scale), when it turns neutral, and what keeps a second punch from throwing it again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/ThrownTestFixture.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

struct ThrowRow {
    WeaponId kind;
    float punchDelay;
    float speed;
    std::optional<float> gravity;  // none: the template's
    std::optional<float> mass;     // none: the template's
    float scale;
    float neutralDelay;
    // The turbo knife throws itself on the punch: no 0.02 s launch step.
    bool ownThrow = false;
};

void PrintTo(const ThrowRow& r, std::ostream* os) { *os << core::WeaponIdNames[static_cast<size_t>(r.kind)]; }

class ThrowTable : public ThrownTest, public ::testing::WithParamInterface<ThrowRow> {};

TEST_P(ThrowTable, ThePunchArmsLaunchesAndNeutralisesTheWeaponOnItsTimesAndASecondPunchDoesNothing) {
    const ThrowRow& row = GetParam();
    TwoHandFighter* f = shooter();
    auto* w = held<weapons::ThrownWeapon>(row.kind, f);
    ASSERT_TRUE(w);
    eng::RigidBody2D* body = w->rb.get();
    ASSERT_TRUE(body && w->cl);
    EXPECT_FALSE(w->cl->enabled()) << "held with its collider off";
    EXPECT_EQ(w->gameObject().layer(), 10);
    const float mass0 = body->mass();
    const float gravity0 = body->gravityScale();
    const float scale0 = w->transform().localScale().x;
    if (row.ownThrow) {
        EXPECT_LE(mass0, 15.f) << "light enough for its punch";
    }
    const eng::Vec2 up0 = body->up();

    const float t0 = now();
    punch(f);
    if (row.punchDelay > 0.f) {
        until(t0, row.punchDelay - 0.01f);
        EXPECT_FALSE(w->GigaDrill) << "not armed before its delay";
        EXPECT_FALSE(w->cl->enabled());
    }
    until(t0, row.punchDelay + 0.005f);
    const float launch = row.ownThrow ? row.punchDelay : row.punchDelay + weapons::ThrowSequence::LaunchDelay;
    if (!row.ownThrow) {
        EXPECT_TRUE(w->GigaDrill) << "armed";
        EXPECT_EQ(heldWeapon(f, 0), w) << "still in hand until the launch";
    }
    // A second punch while armed schedules nothing.
    size_t calls = pendingCalls();
    punch(f);
    EXPECT_EQ(pendingCalls(), calls) << "second punch while armed";

    until(t0, launch + 0.005f);
    EXPECT_FALSE(heldWeapon(f, 0)) << "freed from the hand";
    EXPECT_TRUE(w->cl->enabled()) << "collider on in flight";
    const eng::Vec2 v = body->velocity();
    EXPECT_NEAR(v.x, -row.speed * up0.x, 0.1f * row.speed);
    EXPECT_NEAR(v.y, -row.speed * up0.y, 0.1f * row.speed);
    EXPECT_FLOAT_EQ(body->gravityScale(), row.gravity.value_or(gravity0));
    EXPECT_FLOAT_EQ(body->mass(), row.mass.value_or(mass0));
    EXPECT_NEAR(w->transform().localScale().x, scale0 * row.scale, 1e-4f);
    if (!row.ownThrow) {
        EXPECT_FLOAT_EQ(body->angularDrag(), weapons::ThrowSequence::SpinDamping);
    }

    // And once it is thrown.
    calls = pendingCalls();
    punch(f);
    EXPECT_EQ(pendingCalls(), calls) << "second punch after the throw";

    const float neutral = row.punchDelay + row.neutralDelay;
    until(t0, neutral - 0.01f);
    EXPECT_EQ(w->gameObject().layer(), 10) << "its side's weapon layer until the neutral delay";
    until(t0, neutral + 0.005f);
    EXPECT_EQ(w->gameObject().layer(), 8) << "neutral";
}

INSTANTIATE_TEST_SUITE_P(
    Thrown, ThrowTable,
    ::testing::Values(ThrowRow{WeaponId::bomb, 0.05f, 15.f, 1.5f, 100.f, 1.f, 0.5f},
                      ThrowRow{WeaponId::grenade, 0.05f, 25.f, 1.5f, 100.f, 1.f, 0.5f},
                      ThrowRow{WeaponId::mine, 0.f, 20.f, 1.5f, std::nullopt, 1.2f, 1.f},
                      ThrowRow{WeaponId::AG_Mine, 0.f, 20.f, 0.f, std::nullopt, 1.2f, 1.f},
                      ThrowRow{WeaponId::flow, 0.f, 15.f, 1.5f, 50.f, 1.f, 1.f},
                      ThrowRow{WeaponId::blackHole, 0.f, 35.f, 0.f, 40.f, 1.2f, 1.f},
                      ThrowRow{WeaponId::throwingKnife, 0.f, 30.f, std::nullopt, 20.f, 1.f, 0.5f, true}),
    [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param.kind)]); });

}  // namespace
}  // namespace weapon_tests
