// Breakable planks: the threshold worn down by every weaker contact, where a hard contact splits a
// plank and which piece takes which share, the pool the left piece comes from, slivers put away,
// the glue to a touched plank and letting go when the partner breaks or goes away, and a scene
// without a manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/Object.h"
#include "world/PlatformFixture.h"
#include "world/WorldSettings.h"
#include "world/breakManager.h"
#include "world/breakPlateform.h"

namespace {

using eng::Vec2;
using world::breakManager;
using world::breakPlateform;

constexpr float kThickness = 0.3f;

// Most contacts here are handed to a plank by hand, with a chosen force and point. A split waits
// for the next step, while glue is made or let go within the call.
class BreakablePlanks : public platformtest::PlatformTest {
protected:
    // A plank of `length` centred at `at`, built as the harbour builds its jetty planks.
    breakPlateform* plank(float length, Vec2 at = {}, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("plank", parent);
        go->setTag(std::string(body::BodySettings::GroundTag));
        go->transform().setPosition(at);
        // The scale carries the length, so a split shortens a plank by changing its x scale and
        // must leave the thickness in y as it is.
        go->transform().setLocalScale({length, kThickness});
        go->AddComponent<eng::BoxCollider2D>();
        go->AddComponent<eng::RigidBody2D>()->setMass(2.f * length);
        go->AddComponent<eng::render::SpriteRenderer>(sprite());
        // The joint is there from the start but switched off; gluing switches it on.
        go->AddComponent<eng::FixedJoint2D>()->setEnabled(false);
        // Added last, so the collider, body, renderer and joint already exist when this component
        // arrives.
        return go->AddComponent<breakPlateform>();
    }
    breakManager* manager(bool withTemplate = true) {
        auto* m = eng::GameObject::Create("planks")->AddComponent<breakManager>();
        // Counts its calls, so a test can tell a piece made from the template from one taken out
        // of the pool.
        if (withTemplate) m->breakPreafab = [this] { ++made; return &plank(1.f)->gameObject(); };
        return m;
    }
    // A plank past its arming delay.
    breakPlateform* armed(float length, Vec2 at = {}) {
        breakPlateform* p = plank(length, at);
        seconds(0.32f);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void.
        EXPECT_TRUE(p->allowBreak);
        return p;
    }
    static bool active(const breakPlateform* p) { return p->gameObject().activeSelf(); }
    // Needs a manager in the scene, as Instance is used without a check. Empty entries in the list
    // are skipped.
    std::vector<breakPlateform*> enabledPlanks() const {
        std::vector<breakPlateform*> out;
        for (const auto& r : breakManager::Instance->platformUsed)
            if (r) out.push_back(r.get());
        return out;
    }
    int made = 0;
};

// ---- The threshold -------------------------------------------------------------------------------

TEST_F(BreakablePlanks, AContactAtTheThresholdWearsItAndEveryWeakerOneTakesTwoMore) {
    manager();
    breakPlateform* p = plank(2.f);
    // The point is on the top face, half the thickness of 0.3 above the centre. This contact does
    // not wear the threshold either: it is still 500 when the next one arrives.
    p->OnCollisionEnter2D(hitAt(1000.f, {0.f, 0.15f}));
    EXPECT_FALSE(p->breakPlat) << "not armed before 0.3 s";
    seconds(0.32f);
    ASSERT_TRUE(p->allowBreak);

    p->OnCollisionEnter2D(hitAt(500.f, {0.f, 0.15f}));
    EXPECT_FALSE(p->breakPlat) << "exactly at the threshold does not break";
    EXPECT_FLOAT_EQ(p->breakForce, 498.f);
    for (int n = 0; n < 5; ++n) p->OnCollisionEnter2D(hitAt(1.f, {0.f, 0.15f}));
    // Six contacts too weak to break, the one at 500 and five at 1, have each taken 2, whatever
    // their force: 500 - 12 = 488.
    EXPECT_FLOAT_EQ(p->breakForce, 500.f - 2.f * 6.f);
    EXPECT_FALSE(p->breakPlat);
    p->OnCollisionEnter2D(hitAt(489.f, {0.f, 0.15f}));
    EXPECT_TRUE(p->breakPlat) << "just over the worn threshold";
    EXPECT_FLOAT_EQ(p->breakForce, 488.f) << "a breaking contact wears nothing";
}

struct RatioCase {
    const char* name;
    float x;  // where along a 2-unit plank it is hit, from its centre
    float ratio;
};

class BreakRatio : public BreakablePlanks, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(BreakRatio, TheLeftShareIsHowFarTheHitIsFromTheRightEnd) {
    manager();
    breakPlateform* p = armed(2.f);
    p->OnCollisionEnter2D(hitAt(900.f, {GetParam().x, 0.f}));
    ASSERT_TRUE(p->breakPlat);
    EXPECT_NEAR(p->breakPointRatio, GetParam().ratio, 1e-5f);
    EXPECT_NEAR(p->endPlat1.x, 1.f, 1e-5f) << "the right end, taken at the hit";
}

// The ratios fit 1 minus the distance to the right end over the length, held between 0.1 and 0.9.
// At x = 0.5 that is 1 - 0.5 / 2 = 0.75. At x = 3 the distance is 2 again, as at the left end, so
// the result is 0 and is raised to 0.1. The limits keep either side from getting a share of
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, BreakRatio,
                         ::testing::Values(RatioCase{"rightEnd", 1.f, 0.9f}, RatioCase{"leftEnd", -1.f, 0.1f},
                                           RatioCase{"middle", 0.f, 0.5f}, RatioCase{"threeQuarters", 0.5f, 0.75f},
                                           RatioCase{"pastTheRight", 3.f, 0.1f}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- The split -----------------------------------------------------------------------------------

TEST_F(BreakablePlanks, TwoHardHitsBeforeAStepSplitOnceAtTheLast) {
    manager();
    breakPlateform* p = armed(4.f, {10.f, 0.f});
    // Given a speed so that the piece can be seen to take it over.
    p->rb->setVelocity({0.5f, 0.f});
    p->OnCollisionEnter2D(hitAt(900.f, {11.f, 0.f}));
    // The plank spans 8 to 12, so this hit gives 1 - 3 / 4 = 0.25 and replaces the 0.75 of the hit
    // before. Nothing is split until the step.
    p->OnCollisionEnter2D(hitAt(900.f, {9.f, 0.f}));
    steps(1);
    EXPECT_FALSE(p->breakPlat);
    EXPECT_EQ(made, 1) << "one piece";
    const auto planks = enabledPlanks();
    ASSERT_EQ(planks.size(), 2u);
    // The order of the manager's list is not relied on: the piece is whichever of the two is not
    // the plank.
    breakPlateform* piece = planks[0] == p ? planks[1] : planks[0];
    // The last hit was a quarter along: the piece takes the left metre, the plank keeps three.
    EXPECT_NEAR(piece->length(), 1.f, 1e-4f);
    // The piece covers 8 to 9, centre 8.5, and the plank keeps 9 to 12, centre 10.5. The tolerance
    // leaves room for the movement during the step.
    EXPECT_NEAR(piece->transform().position().x, 8.5f, 0.02f);
    EXPECT_NEAR(p->length(), 3.f, 1e-4f);
    EXPECT_NEAR(p->transform().position().x, 10.5f, 0.02f);
    EXPECT_NEAR(piece->transform().localScale().y, kThickness, 1e-5f);
    EXPECT_EQ(piece->transform().parent(), p->transform().parent()) << "beside the plank, not under it";
    EXPECT_NEAR(piece->rb->velocity().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(piece->breakForce, 500.f) << "the plank's threshold when it split";
    EXPECT_EQ(piece->sp->sprite(), p->sp->sprite());
    EXPECT_TRUE(p->allowBreak) << "still breakable";
}

TEST_F(BreakablePlanks, APlankAndAHalfBrokenInTheMiddleLeavesTwoSliversPutAway) {
    manager();
    breakPlateform* p = armed(1.5f);
    // Each half is 0.75 long and is put away, while the piece of length 1 in the test before
    // stayed in use.
    p->OnCollisionEnter2D(hitAt(900.f, {0.f, 0.f}));
    steps(1);
    EXPECT_FALSE(active(p));
    EXPECT_TRUE(enabledPlanks().empty());
    EXPECT_EQ(breakManager::Instance->platformNotUsed.size(), 2u) << "both wait in the pool";
}

TEST_F(BreakablePlanks, APieceComesFromThePoolFirstInFirstOutAndFromTheTemplateWhenItIsEmpty) {
    manager();
    breakPlateform* spareA = plank(2.f, {30.f, 0.f});
    breakPlateform* spareB = plank(2.f, {40.f, 0.f});
    // Switching a plank off is what puts it in the pool, so the order of these two lines decides
    // which one is reused first.
    spareA->gameObject().SetActive(false);
    spareB->gameObject().SetActive(false);
    breakPlateform* p = armed(6.f);
    // The plank spans -3 to 3. The piece takes the left half, centred at -1.5, and the plank goes
    // on with length 3 centred at 1.5.
    p->OnCollisionEnter2D(hitAt(900.f, {0.f, 0.f}));
    steps(1);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(active(spareA)) << "the first pooled plank is reused";
    EXPECT_TRUE(spareA->allowBreak) << "armed in its earlier life, armed still";
    EXPECT_FALSE(active(spareB));
    EXPECT_NEAR(spareA->length(), 3.f, 1e-4f);
    EXPECT_NEAR(spareA->transform().position().x, -1.5f, 0.02f);

    seconds(0.32f);
    // The plank's centre moves with each split, so the hit is placed from its current position.
    // This one halves it to 1.5 and uses up the second spare.
    p->OnCollisionEnter2D(hitAt(900.f, {p->transform().position().x, 0.f}));
    steps(1);
    EXPECT_TRUE(active(spareB));
    // The right end is 0.75 + 0.5 = 1.25 away, so the share is 1 - 1.25 / 1.5, about 0.167, and
    // the piece is 0.25 long.
    p->OnCollisionEnter2D(hitAt(900.f, {p->transform().position().x - 0.5f, 0.f}));
    steps(1);
    EXPECT_EQ(made, 1) << "the pool is empty: the template makes one";
    // A quarter-metre sliver, put straight back into the pool.
    ASSERT_EQ(breakManager::Instance->platformNotUsed.size(), 1u);
    EXPECT_FALSE(breakManager::Instance->platformNotUsed[0]->allowBreak) << "a new piece arms 0.3 s after it is made";
}

// ---- Glue ----------------------------------------------------------------------------------------

TEST_F(BreakablePlanks, GroundWithoutAPlankGluesNothingAndLeavesItGlueable) {
    manager();
    breakPlateform* p = plank(2.f);
    const Vec2 at{1.f, 0.f};
    // The touch is at the plank's end, where a touch with another plank would glue, so what the
    // ground lacks is the plank component.
    p->OnCollisionEnter2D(contact({}, &at, plainGround({2.f, 0.f})));
    EXPECT_FALSE(p->connected);
    EXPECT_TRUE(p->allowConnect);
    EXPECT_FALSE(p->fj->enabled());
}

TEST_F(BreakablePlanks, APlankGluedAgainAfterItsBreakStaysOnItsNewPartner) {
    manager();
    // Apart, so that only the contacts made here glue.
    breakPlateform* p = plank(4.f);
    breakPlateform* a = plank(2.f, {10.f, 0.f});
    breakPlateform* b = plank(2.f, {-10.f, 0.f});
    const Vec2 right{2.f, 0.f};
    // Only the plank that receives the contact is glued; it also starts listening for its
    // partner's break.
    p->OnCollisionEnter2D(contact({}, &right, &a->gameObject()));
    ASSERT_TRUE(p->connected);
    EXPECT_EQ(p->connectedPlatform.get(), a);
    EXPECT_TRUE(p->fj->enabled());
    EXPECT_EQ(p->fj->connectedBody(), a->rb);
    EXPECT_FALSE(p->allowConnect) << "glued once";

    // Broken near its left end: the piece is a sliver and goes straight back to the pool.
    seconds(0.32f);
    // The hit is 3.9 from the right end, which would give a share of 0.025. It is raised to 0.1,
    // so the piece is 0.4 long and the plank keeps 3.6.
    p->OnCollisionEnter2D(hitAt(900.f, {-1.9f, 0.f}));
    steps(1);
    EXPECT_FALSE(p->connected) << "its own break lets go";
    // Letting go also removes the listener from the old partner. Left there, it would undo the new
    // glue when that partner breaks.
    EXPECT_EQ(a->OnPlatformBroken.size(), 0u);
    EXPECT_TRUE(p->allowConnect) << "and opens a window to glue again";
    // The break has moved and shortened the plank, so its left end is worked out afresh.
    const Vec2 left{p->transform().position().x - p->length() * 0.5f, 0.f};
    p->OnCollisionEnter2D(contact({}, &left, &b->gameObject()));
    ASSERT_TRUE(p->connected);

    // Fires the event by hand, which tells listeners of a break without splitting the plank.
    a->OnPlatformBroken.invoke();
    EXPECT_TRUE(p->connected) << "the old partner's break is none of its business";
    EXPECT_EQ(p->connectedPlatform.get(), b);
    EXPECT_EQ(p->fj->connectedBody(), b->rb);
    EXPECT_TRUE(p->fj->enabled());
}

TEST_F(BreakablePlanks, TheGlueWindowClosesAfterLettingGo) {
    manager();
    breakPlateform* p = plank(2.f);
    breakPlateform* a = plank(2.f, {10.f, 0.f});
    const Vec2 at{1.f, 0.f};
    p->OnCollisionEnter2D(contact({}, &at, &a->gameObject()));
    a->OnPlatformBroken.invoke();
    EXPECT_FALSE(p->connected);
    EXPECT_FALSE(p->fj->enabled());
    EXPECT_TRUE(p->allowConnect);
    // The chance to glue again is short: it is open right after letting go and gone 0.32 s later.
    seconds(0.32f);
    EXPECT_FALSE(p->allowConnect);
}

TEST_F(BreakablePlanks, PlanksGluedToAnUngluedPlankLetGoWhenItBreaks) {
    manager();
    breakPlateform* base = plank(4.f);
    breakPlateform* glued = plank(2.f, {10.f, 0.f});
    const Vec2 at{2.f, 0.f};
    glued->OnCollisionEnter2D(contact({}, &at, &base->gameObject()));
    ASSERT_TRUE(glued->connected);
    // The glue runs one way: the touched plank is not connected itself, yet it must still tell
    // those glued to it when it breaks.
    ASSERT_FALSE(base->connected);
    seconds(0.32f);
    base->OnCollisionEnter2D(hitAt(900.f, {-1.f, 0.f}));
    steps(1);
    EXPECT_FALSE(glued->connected);
    EXPECT_FALSE(glued->fj->enabled());
    // The joint also forgets the body, so switching it on again cannot tie the plank to the old
    // partner.
    EXPECT_EQ(glued->fj->connectedBody(), nullptr);
}

TEST_F(BreakablePlanks, APlankPutAwayLetsGoOfItsPartnerAndIsLetGoOf) {
    manager();
    breakPlateform* p = plank(2.f);
    breakPlateform* partner = plank(2.f, {10.f, 0.f});
    breakPlateform* leaning = plank(2.f, {-10.f, 0.f});
    const Vec2 right{1.f, 0.f}, left{-1.f, 0.f};
    p->OnCollisionEnter2D(contact({}, &right, &partner->gameObject()));
    // Makes a chain: leaning holds on to p, and p to partner. Putting p away has to undo both
    // links, its own and the one made to it.
    leaning->OnCollisionEnter2D(contact({}, &left, &p->gameObject()));
    ASSERT_TRUE(p->connected && leaning->connected);

    p->gameObject().SetActive(false);
    EXPECT_FALSE(p->connected);
    EXPECT_EQ(p->connectedPlatform.get(), nullptr);
    EXPECT_EQ(p->fj->connectedBody(), nullptr);
    EXPECT_FALSE(leaning->connected) << "what was glued to it lets go";
    // A listener left behind would let the partner's later break reach a plank that is waiting in
    // the pool.
    EXPECT_EQ(partner->OnPlatformBroken.size(), 0u) << "no longer listening to its partner";
}

// ---- No manager ----------------------------------------------------------------------------------

TEST_F(BreakablePlanks, WithoutAManagerAPlankSaysSoOnceAndNeitherPoolsNorSplits) {
    breakPlateform* p = armed(2.f);
    // Switching off and on again passes the points where a plank would join or leave the pool.
    // Together with the hit below, this gives several chances to warn, and only one warning is
    // expected.
    p->gameObject().SetActive(false);
    p->gameObject().SetActive(true);
    p->OnCollisionEnter2D(hitAt(900.f, {0.f, 0.f}));
    steps(1);
    // The request to split is dropped at the step, not kept for a manager that might come later.
    EXPECT_FALSE(p->breakPlat);
    EXPECT_NEAR(p->length(), 2.f, 1e-6f) << "whole";
    EXPECT_EQ(warningsContaining(std::string(world::WorldSettings::LogNoBreakManager)), 1);
}

}  // namespace
