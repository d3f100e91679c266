// The air-strike remote: its beacon rests where it meets something; mini missiles then fall from
// above it, one every half second for four seconds, each a little wider of the mark; the remote
// is dropped a second after the landing, or at 7 s when the beacon never lands. The teleporter
// hides its owner in a pod it steers, which bounces off walls, and brings the owner back at the
// pod with the pod's velocity.
#include <gtest/gtest.h>

#include <string>

#include "content/weapons/RemoteTemplates.h"
#include "content/weapons/RocketTemplates.h"
#include "core/PhysicsLayers.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/ThrownTestFixture.h"
#include "weapons/firebloc.h"
#include "weapons/iceBloc.h"
#include "weapons/rockets/MiniMissileBehavior.h"
#include "weapons/rockets/telecomm.h"
#include "weapons/rockets/teleporter.h"
#include "weapons/spAlphaDis.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::telecomm;
using weapons::teleporter;

// Drives both remotes. For the air strike, fire() sends the beacon down, landing() waits for it to
// rest, and called() reads how far the strike has got. Punch and landing each start a clock of
// their own, so a test has to count from the right one.
class Remote : public ThrownTest {
protected:
    static eng::GameObject* slab(eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject* go = eng::GameObject::Create("slab");
        go->transform().setPosition(at);
        go->AddComponent<eng::BoxCollider2D>()->setSize(size);
        return go;
    }

    // The remote's punch; the beacon, once out, sent straight down at `speed`. The time of the punch.
    float fire(TwoHandFighter* f, telecomm* t, float speed = 20.f) {
        punch(f);
        const float t0 = now();
        // The beacon is not out until this delay has passed, so its motion can't be set earlier.
        until(t0, telecomm::BeaconDelay + 0.005f);
        EXPECT_TRUE(t->Bullet->gameObject().activeSelf());
        // Without gravity the beacon keeps the given speed, which makes the landing time plain
        // distance over speed: 70 down at 20 takes about 3.5 s.
        t->Bullet->setGravityScale(0.f);
        t->Bullet->setVelocity({0.f, -speed});
        // The time of the punch, not of the beacon's start, because the give-up time is counted
        // from the punch.
        return t0;
    }

    // Plays fine frames until the beacon has landed (the remote's look-ahead stopped), at most
    // `limit` seconds; the time of the landing.
    float landing(telecomm* t, float limit) {
        // The limit counts from this call. The time comes back whether or not the beacon landed,
        // so callers check for themselves that `enabled()` has turned false.
        const float t0 = now();
        while (t->enabled() && now() - t0 < limit) engine->runFrames(1, kFine);
        return now();
    }

    // The spread grows by one SpreadStep with each missile called, so dividing gives the count.
    // Adding 0.5 rounds to the nearest whole, so that a sum such as 2.9999 steps still counts as
    // 3.
    static int called(const telecomm* t) { return static_cast<int>(t->dropSpread / telecomm::SpreadStep + 0.5f); }
};

TEST_F(Remote, ALandedBeaconDropsTheRemoteASecondLaterAndCallsInEightMissilesEachWiderOfTheMark) {
    slab({0.8f, -1.f}, {20.f, 1.f});
    TwoHandFighter* f = shooter();
    auto* t = armed<telecomm>(WeaponId::command, f);
    ASSERT_TRUE(t && t->Bullet && t->miniMiss.size() == 8u);
    EXPECT_EQ(t->Bullet->transform().parent(), nullptr);
    fire(f, t);
    const float landed = landing(t, 2.f);
    ASSERT_FALSE(t->enabled()) << "landed";
    EXPECT_EQ(t->Bullet->bodyType(), eng::BodyType2D::Static);
    const eng::Vec2 mark = t->Bullet->position();
    EXPECT_NEAR(t->posLaunch.x, mark.x, 1e-3f);
    // The launch point lies 1 short of where the upward probe ends. With nothing above, that is
    // its full length less 1.
    EXPECT_NEAR(t->posLaunch.y, mark.y + telecomm::ProbeLength - 1.f, 1e-3f) << "nothing above: the probe's end";

    int seen = 0;
    // Nine rounds for eight missiles: the last one shows that no ninth call comes.
    for (int k = 0; k < 9; ++k) {
        const float callAt = telecomm::CallInFirst + telecomm::CallInEvery * static_cast<float>(k);
        until(landed, callAt - 0.01f);
        // Before call k there have been k calls, so a missile that came early would show here.
        EXPECT_EQ(called(t), std::min(k, 8)) << "before call " << k;
        // Read before the call, so the missile is measured against the point it was launched from.
        const eng::Vec2 launch = t->posLaunch;
        until(landed, callAt + 0.01f);
        if (k == 8) {
            EXPECT_EQ(called(t), 8) << "the strike is over";
            break;
        }
        ASSERT_EQ(called(t), k + 1);
        ++seen;
        // The one just called: active, detached, nose down, within 2k of the mark.
        weapons::MiniMissileBehavior* m = nullptr;
        // Missiles called earlier may still be active, but they have had half a second to fall.
        // Only the new one, 10 ms old, is still within 0.5 of the launch height.
        for (const auto& c : t->miniMiss)
            if (c && c->gameObject().activeSelf() && (c->rb->position().y > launch.y - 0.5f)) m = c.get();
        ASSERT_TRUE(m) << k;
        EXPECT_FALSE(m->seek);
        EXPECT_EQ(m->WeapType, WeaponId::minimissiles);
        // A bound, not an exact place: call 0 has to be on the mark, call 3 within 6 of it and
        // call 7 within 14, with 0.05 to spare.
        EXPECT_LE(std::abs(m->rb->position().x - launch.x), 2.f * static_cast<float>(k) + 0.05f);
        // The drop time has passed by the third call. The remote's object is inactive from here
        // on, yet the later rounds still expect their missiles, so the strike must not depend on
        // the object being active.
        if (k == 2) {
            EXPECT_FALSE(t->gameObject().activeSelf()) << "dropped a second after the landing";
            EXPECT_EQ(heldWeapon(f, 0), nullptr);
        }
    }
    EXPECT_EQ(seen, 8);
}

// One remote, the missile type it must call in, and that missile's thrust as a multiple of
// MiniThrust.
struct StrikeCase {
    WeaponId remote;
    WeaponId missile;
    // The called missile's thrust against the plain one's.
    float thrust;
};
// GoogleTest finds this by the argument's type and prints the remote's name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const StrikeCase& c, std::ostream* os) { *os << core::WeaponIdNames[static_cast<size_t>(c.remote)]; }

// Remote is already a test class, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class RemoteStrike : public Remote, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(RemoteStrike, EachRemoteCallsInItsOwnMiniMissileWhichGoesOffByItsType) {
    const StrikeCase& c = GetParam();
    slab({0.8f, -1.f}, {20.f, 1.f});
    TwoHandFighter* f = shooter();
    auto* t = armed<telecomm>(c.remote, f);
    ASSERT_TRUE(t);
    fire(f, t);
    const float landed = landing(t, 2.f);
    ASSERT_FALSE(t->enabled()) << "landed";
    // Just after the first call a single missile is out, so the first active one found below is
    // the right one.
    until(landed, telecomm::CallInFirst + 0.01f);
    ASSERT_EQ(called(t), 1);
    weapons::MiniMissileBehavior* m = nullptr;
    for (const auto& candidate : t->miniMiss)
        if (candidate && candidate->gameObject().activeSelf()) m = candidate.get();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->WeapType, c.missile);
    // Negative because the thrust acts along the missile's own downward axis. The mega remote's
    // missile gets 4 times MiniThrust, the others 1 times.
    EXPECT_FLOAT_EQ(m->reactor->relativeForce().y, -c.thrust * content::RocketTemplates::MiniThrust);

    const float t0 = now();
    while (m->gameObject().activeSelf() && now() - t0 < 3.f) engine->runFrames(1, kFine);
    ASSERT_FALSE(m->gameObject().activeSelf()) << "it went off";
    // The missile is switched off and not destroyed, so its explosion can still be reached through
    // it.
    eng::GameObject* ex = m->explosion.get();
    ASSERT_TRUE(ex && ex->activeSelf());
    // Comparing two truths checks both ways: the fire part has to be there for the fire missile
    // and absent for the other three. The ice line does the same.
    EXPECT_EQ(ex->GetComponent<weapons::firebloc>() != nullptr, c.missile == WeaponId::minimissilesFire);
    EXPECT_EQ(ex->GetComponent<weapons::iceBloc>() != nullptr, c.missile == WeaponId::minimissilesIce);
    // The blast scale is checked for the plain and the fast missile alone; fire and ice are told
    // by their components.
    if (c.missile == WeaponId::minimissiles || c.missile == WeaponId::minimissilesFast) {
        const float scale = c.missile == WeaponId::minimissilesFast ? content::RocketTemplates::MiniFastBlastScale
                                                                     : content::RocketTemplates::MiniBlastScale;
        EXPECT_NEAR(ex->transform().localScale().x, scale, 1e-4f) << "the blast of its type";
    }
}

// Test names come from the remote's name. GoogleTest needs them to be unique, so a second row for
// the same remote would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Remotes, RemoteStrike,
                         ::testing::Values(StrikeCase{WeaponId::command, WeaponId::minimissiles, 1.f},
                                           StrikeCase{WeaponId::commandFire, WeaponId::minimissilesFire, 1.f},
                                           StrikeCase{WeaponId::commandIce, WeaponId::minimissilesIce, 1.f},
                                           StrikeCase{WeaponId::commandMega, WeaponId::minimissilesFast, 4.f}),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param.remote)]); });

TEST_F(Remote, FewerIdleMissilesMeanAShorterStrikeAndACeilingBringsTheLaunchPointDown) {
    slab({0.8f, -1.f}, {20.f, 1.f});
    TwoHandFighter* f = shooter();
    auto* t = armed<telecomm>(WeaponId::command, f, [](telecomm& r) {
        // Three missiles that hang where they appear, so none is idle again.
        r.miniMiss.resize(3);
        // With no thrust the missiles stay in the air and are not freed for another call, so the
        // strike can use each of the three just once.
        for (const auto& m : r.miniMiss) m->reactor->setRelativeForce({});
    });
    ASSERT_TRUE(t);
    fire(f, t);
    const float landed = landing(t, 2.f);
    ASSERT_FALSE(t->enabled());
    const eng::Vec2 mark = t->Bullet->position();
    // A second probe, now under a ceiling 10 above the mark.
    slab({mark.x, mark.y + 10.5f}, {6.f, 1.f});
    // One step lets the physics take in the new slab before the probe is cast by hand.
    steps(1);
    // The slab's centre is 10.5 up and it is 1 thick, so its underside is 10 above the mark; less
    // the 1 held back, that gives 9.
    EXPECT_NEAR(t->tracePos(mark, {0.f, 1.f}).y, mark.y + 9.f, 1e-3f);
    // The whole strike time is waited out, so a count of 3 means it ran out of missiles, not of
    // time.
    until(landed, telecomm::StrikeTime + 0.1f);
    EXPECT_EQ(called(t), 3);
}

TEST_F(Remote, ABeaconThatNeverLandsDropsTheRemoteAtSevenSecondsWithNoStrike) {
    TwoHandFighter* f = shooter();
    auto* t = armed<telecomm>(WeaponId::command, f);
    ASSERT_TRUE(t);
    // There is no slab in this test, so the beacon has nothing to land on and the clock from the
    // punch decides.
    const float t0 = fire(f, t);
    until(t0, telecomm::GiveUpTime - 0.02f);
    EXPECT_TRUE(t->gameObject().activeSelf());
    until(t0, telecomm::GiveUpTime + 0.02f);
    EXPECT_FALSE(t->gameObject().activeSelf());
    EXPECT_EQ(heldWeapon(f, 0), nullptr);
    EXPECT_EQ(called(t), 0);
}

TEST_F(Remote, ALateLandingsSecondDropLeavesTheWeaponTheHandHoldsNow) {
    // The beacon lands after 3 s: the 7-s drop comes before the strike's end.
    slab({0.8f, -70.f}, {20.f, 1.f});
    TwoHandFighter* f = shooter();
    auto* t = armed<telecomm>(WeaponId::command, f);
    ASSERT_TRUE(t);
    // Two drops are due: one second after the landing, and at 7 s from the punch. Landing at about
    // 3.5 s puts them at about 4.5 s and 7 s, with the strike running to about 7.5 s.
    const float t0 = fire(f, t);
    const float landed = landing(t, 5.f);
    // An earlier landing would let the four-second strike end before the 7 s drop, and the case
    // meant here would not arise.
    ASSERT_GT(landed - t0, 3.f);
    until(landed, telecomm::DropAfterLanding + 0.02f);
    ASSERT_EQ(heldWeapon(f, 0), nullptr);
    // A new remote goes into the same hand between the two drops, and the second must leave it
    // alone.
    weapons::WEAPON_CLASS* next = attach(WeaponId::command, f, 0);
    until(t0, telecomm::GiveUpTime + 0.05f);
    EXPECT_EQ(heldWeapon(f, 0), next);
    EXPECT_TRUE(next->gameObject().activeSelf());
}

TEST_F(Remote, TheTeleporterHidesItsOwnerInThePodItSteersAndBringsItBackWithThePodsVelocity) {
    TwoHandFighter* f = shooter();
    auto* t = armed<teleporter>(WeaponId::teleporter, f);
    ASSERT_TRUE(t && t->telep);
    // A wall to the right that the pod meets on its way.
    slab({6.f, 5.f}, {1.f, 20.f});
    steps(1);
    // The stick points right, towards the wall, whose near face is at x = 5.5.
    f->dirMemo = {3.f, 0.f};
    f->dir = {1.f, 0.f};
    punch(f);
    const float t0 = now();
    until(t0, teleporter::LaunchDelay - 0.01f);
    EXPECT_TRUE(f->gameObject().activeSelf());
    until(t0, teleporter::LaunchDelay + 0.01f);
    EXPECT_FALSE(f->gameObject().activeSelf()) << "hidden during the ride";
    ASSERT_TRUE(t->telep->gameObject().activeSelf());

    bool bounced = false;
    // Stops 0.02 s before the ride ends, so the owner has to be hidden in each frame of the loop.
    while (now() - t0 < teleporter::LaunchDelay + teleporter::RideTime - 0.02f) {
        engine->runFrames(1, kFine);
        EXPECT_FALSE(f->gameObject().activeSelf());
        // The pod is steered right, so a clear leftward speed can only come from the wall. Just
        // the first bounce is measured, in the frame where it shows.
        if (!bounced && t->telep->velocity().x < -1.f) {
            bounced = true;
            // Sent off the wall along its normal at 15 (less this step's drag and steering).
            EXPECT_NEAR(t->telep->velocity().x, -teleporter::BounceSpeed, 1.f);
            // The wall is upright and its normal level, so the bounce leaves no vertical speed.
            EXPECT_NEAR(t->telep->velocity().y, 0.f, 0.1f);
        }
        // The owner's body gets 0.05 s after the launch to be with the pod before the distance is
        // checked.
        if (now() - t0 > teleporter::LaunchDelay + 0.05f) {
            EXPECT_LT((f->torso->position() - t->telep->position()).magnitude(), 1.f) << "the hidden body rides with the pod";
        }
    }
    EXPECT_TRUE(bounced);
    // The stick is let go just before the return, so that steering does not blur the velocities
    // compared below.
    f->dir = {};
    until(t0, teleporter::LaunchDelay + teleporter::RideTime + 0.01f);
    EXPECT_TRUE(f->gameObject().activeSelf()) << "back";
    EXPECT_NEAR(f->torso->velocity().x, t->telep->velocity().x, 0.5f) << "moving as the pod moved";
    EXPECT_NEAR(f->torso->velocity().y, t->telep->velocity().y, 0.5f);
    EXPECT_FALSE(t->telep->gameObject().activeSelf());
    EXPECT_FALSE(t->gameObject().activeSelf());
    EXPECT_EQ(heldWeapon(f, 0), nullptr);
    // The wall's near face is at 6 - 0.5 = 5.5; the owner must not come back inside the wall or
    // beyond it.
    EXPECT_LT(f->torso->position().x, 6.f - 0.5f) << "on this side of the wall";
}

TEST_F(Remote, TheTeleportersFlashFadesOutOverItsLifeAndIsBrightAgainEachTimeItIsShown) {
    auto* t = armed<teleporter>(WeaponId::teleporter, shooter());
    ASSERT_TRUE(t && t->shotPoint);
    eng::GameObject* flash = t->shotPoint.get();
    auto* fade = flash->GetComponent<weapons::spAlphaDis>();
    ASSERT_TRUE(fade && fade->sp);
    eng::render::SpriteRenderer* glow = fade->sp.get();
    // The second showing is the one that matters: a fade that did not start afresh would begin
    // dark.
    for (int shown = 0; shown < 2; ++shown) {
        flash->SetActive(true);
        steps(1);
        const float bright = glow->color().a;
        EXPECT_NEAR(bright, 0.9f, 1e-4f) << "shown " << shown;
        // With the step above this makes FlashSteps - 1, the last step at which the flash still
        // shows; one more switches it off.
        steps(content::RemoteTemplates::FlashSteps - 2);
        EXPECT_TRUE(flash->activeSelf());
        EXPECT_LT(glow->color().a, 0.1f * bright) << "nearly gone by its last step";
        steps(1);
        EXPECT_FALSE(flash->activeSelf());
    }
}

}  // namespace
}  // namespace weapon_tests
