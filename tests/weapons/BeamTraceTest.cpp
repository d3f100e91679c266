// The beams' segment tracer: what reflects, what only takes a push and what blocks, the bound on
// segments set by the line's positions, a clash lying on a segment, the tip's tags, the ice
// beam's slowing, growing and seeding, the sniper's hits that ask for a fling, the robot head
// beam's rules, and the recoil each form gives its owner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "core/laserData.h"
#include "engine/object/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/object/Random.h"
#include "weapons/GunTestFixture.h"
#include "weapons/beams/traceLaser.h"

namespace weapon_tests {
namespace {

using weapons::beams::BeamTrace;
using weapons::beams::traceLaser;

const std::string kDamage(body::BodySettings::DamageTag);
const std::string kFlare(body::BodySettings::FlareTag);
const std::string kIce(body::BodySettings::IceTag);

// On a body of mass 1 this gives a speed of 1000 times the step length after one step, which is
// what speedOf works out for the checks.
constexpr float kPush = 1000.f;

// Wires one BeamTrace to a line, a tip, sparks, a body and a record owned by the fixture, then
// fires it along +x through trace(). A test places boxes in the way, traces, and reads the outcome
// from the return value, the record's points, the line and the tip. Pushes given as forces show up
// as speed only after a following steps(1), while changes the tracer makes directly to a body can
// be read straight after trace().
class Beams : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        eng::GameObject* lineObject = eng::GameObject::Create("laserLine");
        line = lineObject->AddComponent<eng::render::LineRenderer>();
        // The number of positions bounds the beam: six allow a start and at most five segments.
        line->setPositionCount(6);
        tip = eng::GameObject::Create("tip");
        tip->setTag(kDamage);
        eng::GameObject* sparks = eng::GameObject::Create("psExp");
        particles = sparks->AddComponent<eng::render::ParticleSystem>();
        // Lies 20 below the x axis, so that the beam never meets the body it belongs to.
        self = box({0.f, -20.f}, {0.5f, 0.5f}, 0, false);
        // Both masks let all layers through, so a difference between layers comes from the
        // tracer's rules and not from the cast's filter.
        beam.layerLaser = beam.layerLaserMirror = ~0u;
        beam.laser = &record;
        beam.line = line;
        beam.tip = tip;
        beam.tipParticles = particles;
        beam.body = self;
        // Both pushes are equal, so any difference in a measured speed comes from a factor applied
        // by the tracer, such as ReflectPush or the half of a clash.
        beam.plainPush = kPush;
        beam.pushforce = kPush;
        steps(1);
    }

    // One step's trace from the origin along +x, the record refilled as a weapon does.
    bool trace() {
        // Just the points are renewed. Clash fields set by a test stay in the record, and so apply
        // to each later trace until the test changes them.
        record.points.clear();
        // The start point comes from the caller and the tracer adds one end per segment, so a beam
        // that is not reflected leaves two points.
        record.points.push_back({});
        return traceLaser(beam, {}, {1.f, 0.f}, 100.f, 0);
    }
    // A loose box of mass 1 whose near face is at x = `face`.
    eng::RigidBody2D* target(float face, int layer, const std::string& tag) {
        // The box is 1 wide, so its centre lies half a unit behind the face: a face at 5 puts the
        // centre at 5.5. For a box left of the origin the side facing the gun is therefore at face
        // + 1.
        eng::RigidBody2D* b = box({face + 0.5f, 0.f}, {1.f, 1.f}, layer, false, tag);
        b->setMass(1.f);
        // Without gravity the box stays on the beam's axis while steps run.
        b->setGravityScale(0.f);
        steps(1);
        return b;
    }
    // The speed a push of `force` gives a body of mass 1 over one step.
    static float speedOf(float force) { return force * eng::Time::fixedDeltaTime(); }

    eng::render::LineRenderer* line = nullptr;
    eng::GameObject* tip = nullptr;
    eng::render::ParticleSystem* particles = nullptr;
    eng::RigidBody2D* self = nullptr;
    core::laserData record;
    BeamTrace beam;
};

// Walks one box at a time through the rules of reflection and compares the points, the spin and
// the speed it ends with. The same tag can give either answer: the striking tag depends on the
// layer, the beam-damage tag on the distance.
TEST_F(Beams, StrikersOnWeaponOrBuildingLayersBurningTipsFarOffAndIceReflectEverythingElseTakesTheFullPush) {
    struct Case {
        const char* what;
        int layer;
        std::string tag;
        float face;
        bool reflects;
    };
    // The faces at 1.2 and 0.9 lie on either side of the distance of 1 at which a beam-damage tag
    // begins to reflect. Ice is put on fighter layer 6, where the striking tag does not reflect,
    // to show that its tag is enough there.
    const std::vector<Case> cases = {
        {"striking tag on the building layer", 8, kDamage, 5.f, true},
        {"striking tag on weapon layer 10", 10, kDamage, 5.f, true},
        {"striking tag on weapon layer 11", 11, kDamage, 5.f, true},
        {"striking tag on weapon layer 12", 12, kDamage, 5.f, true},
        {"striking tag on weapon layer 13", 13, kDamage, 5.f, true},
        {"striking tag on a fighter layer", 6, kDamage, 5.f, false},
        {"beam-damage tag beyond 1", 0, kFlare, 1.2f, true},
        {"beam-damage tag within 1", 0, kFlare, 0.9f, false},
        {"ice", 6, kIce, 5.f, true},
        {"untagged", 0, "Untagged", 5.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::RigidBody2D* b = target(c.face, c.layer, c.tag);
        // A spin of 100 makes the second effect of a reflecting hit visible: it drops by one
        // percent to 99, while a plain hit leaves it alone.
        b->setAngularVelocity(100.f);
        EXPECT_TRUE(trace()) << "both block";
        EXPECT_EQ(beam.rbColl.get(), b);
        ASSERT_GE(record.points.size(), 2u);
        EXPECT_NEAR(record.points[1].x, c.face, 0.05f);
        if (c.reflects) {
            ASSERT_EQ(record.points.size(), 3u) << "one reflected segment, back the way it came";
            // The reflected segment starts half a unit before the hit and has the full length
            // again: for a face at 5 it ends at 5 - 0.5 - 100 = -95.5.
            EXPECT_NEAR(record.points[2].x, c.face - 0.5f - 100.f, 0.1f);
            EXPECT_NEAR(b->angularVelocity(), 99.f, 0.01f);
        } else {
            EXPECT_EQ(record.points.size(), 2u);
            EXPECT_FLOAT_EQ(b->angularVelocity(), 100.f);
        }
        // The spin is taken away before the step, so that the speed read next comes from the push
        // alone.
        b->setAngularVelocity(0.f);
        steps(1);
        EXPECT_NEAR(b->velocity().x, speedOf(c.reflects ? kPush * BeamTrace::ReflectPush : kPush), 0.05f);
        // The box must be gone before the next case, or it would stand in that case's beam.
        eng::Destroy(&b->gameObject());
        steps(1);
    }
}

TEST_F(Beams, ScenerySolidBlocksWithoutReflectionAndAnEmptyLineRunsItsFullLengthWithNoTip) {
    EXPECT_FALSE(trace());
    ASSERT_EQ(record.points.size(), 2u);
    EXPECT_NEAR(record.points[1].x, 100.f, 1e-3f);
    EXPECT_FALSE(tip->activeSelf());
    // One segment was drawn, yet the sixth position is at its end as well: positions left over are
    // gathered there instead of keeping old values.
    EXPECT_NEAR(line->GetPosition(5).x, 100.f, 1e-3f);

    // Ice-tagged scenery with no body still only blocks.
    eng::GameObject* wall = eng::GameObject::Create("wall");
    wall->setTag(kIce);
    wall->transform().setPosition({4.5f, 0.f});
    // A collider without a rigid body, 1 wide around 4.5, so the beam meets it at 4. The ice tag
    // alone does not reflect when there is no body behind it.
    wall->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 4.f});
    steps(1);
    EXPECT_TRUE(trace());
    EXPECT_EQ(record.points.size(), 2u);
    EXPECT_NEAR(record.points[1].x, 4.f, 0.05f);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_NEAR(tip->transform().position().x, 4.f, 0.05f);
}

// The mirrors are 1 wide around 3.5 and -3.5, so their inner faces are at 3 and -3 and the beam
// would bounce between them without end. The line's positions are what stops it.
TEST_F(Beams, BetweenTwoMirrorsALineOfNPositionsDrawsAtMostNMinusOneSegments) {
    box({3.5f, 0.f}, {1.f, 10.f}, 0, true, kIce);
    box({-3.5f, 0.f}, {1.f, 10.f}, 0, true, kIce);
    steps(1);
    // With 2 positions the beam ends at 3, with 3 it goes to 3 and back to -3, and with 6 its
    // fifth segment ends at 3 again.
    for (int positions : {2, 3, 6}) {
        SCOPED_TRACE(positions);
        line->setPositionCount(positions);
        trace();
        EXPECT_EQ(record.points.size(), static_cast<size_t>(positions)) << "the start and one end per segment";
        EXPECT_EQ(line->positionCount(), positions);
        const float last = line->GetPosition(positions - 1).x;
        // The side depends on whether the number of segments is odd or even, hence the absolute
        // value.
        EXPECT_NEAR(std::abs(last), 3.f, 0.05f) << "the last segment ends on a mirror";
        EXPECT_NEAR(tip->transform().position().x, last, 1e-3f);
    }
}

// Moves one clash through three settings: frontal on the first segment with a plain box behind it,
// not frontal with a mirror behind it, and on a segment the beam does not reach. The record is
// kept between the traces, so each part changes just the fields it needs.
TEST_F(Beams, AClashOnTheSegmentShowsTheFlareHalvesThePushAndStopsReflection) {
    record.hasClash = true;
    record.clashSegIndex = 0;
    // The flare lies 0.3 off the beam's axis, so line positions that equal it cannot be mistaken
    // for points on the axis.
    record.clashFlare = {2.f, 0.3f};
    record.isFrontalClash = true;
    // The box stands behind the flare. It is still hit and blocks, but takes half the push,
    // although the line is drawn no further than the flare.
    eng::RigidBody2D* plain = target(5.f, 0, "Untagged");
    EXPECT_TRUE(trace());
    // All positions after the start are gathered at the flare, so the drawn beam ends there.
    for (int j = 1; j < 6; ++j) EXPECT_EQ(line->GetPosition(j), record.clashFlare);
    EXPECT_NEAR(tip->transform().position().x, 2.f, 1e-3f);
    // The smallest spark size tells the two looks apart: 2 to 4 for a clash, 1 to 2 for an
    // ordinary hit further down.
    const float size = particles->main.startSize.constantMin;
    EXPECT_GE(size, 2.f);
    EXPECT_LE(size, 4.f);
    // A frontal clash locks the rotation of the beam's own body; the next trace, with the clash no
    // longer frontal, gives it back.
    EXPECT_EQ(self->constraints(), eng::Constraints2D::FreezeRotation);
    steps(1);
    EXPECT_NEAR(plain->velocity().x, speedOf(kPush * 0.5f), 0.05f);
    eng::Destroy(&plain->gameObject());
    steps(1);

    // A reflecting hit on the clash segment is neither pushed nor reflected, and does not block.
    record.isFrontalClash = false;
    eng::RigidBody2D* mirror = target(5.f, 0, kIce);
    EXPECT_FALSE(trace());
    // The segment's end is recorded even though the hit does not count, so the record holds the
    // start and one end.
    EXPECT_EQ(record.points.size(), 2u);
    EXPECT_TRUE(tip->activeSelf()) << "the clash shows";
    EXPECT_EQ(self->constraints(), eng::Constraints2D::None);
    steps(1);
    EXPECT_FLOAT_EQ(mirror->velocity().x, 0.f);

    // Off the clash segment the beam reflects again, with the small sparks.
    record.clashSegIndex = 4;
    // The beam has segments 0 and 1 here, off the mirror and back, so a clash on segment 4
    // concerns neither and the usual rules return.
    trace();
    EXPECT_EQ(record.points.size(), 3u);
    EXPECT_LE(particles->main.startSize.constantMin, 2.f);
    EXPECT_GE(particles->main.startSize.constantMin, 1.f);
}

// The count of blocked steps carries over from one trace to the next, so the tip changes tag on
// steps 5 and 10 and has its ordinary tag in between.
TEST_F(Beams, TheTipBurnsWithTheBeamDamageTagEveryFifthBlockedStep) {
    eng::GameObject* wall = eng::GameObject::Create("wall");
    wall->transform().setPosition({4.5f, 0.f});
    wall->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 4.f});
    steps(1);
    std::string tags;
    for (int k = 1; k <= 10; ++k) {
        trace();
        // A tag that is neither of the two becomes a question mark, so the compared string shows
        // at which step it went wrong.
        tags += tip->tag() == kFlare ? 'F' : tip->tag() == kDamage ? 'd' : '?';
    }
    EXPECT_EQ(tags, "ddddFddddF");
}

// ---- The ice form ----------------------------------------------------------------------------------

class IceBeam : public Beams {
protected:
    void SetUp() override {
        Beams::SetUp();
        // A fixed seed makes the random seeding of ice the same on each run.
        eng::Random::InitState(11);
        beam.form = BeamTrace::Form::Ice;
        // Used in two ways by the ice form: as the share of speed and spin a touched body keeps,
        // and as the rate at which a hit ice block is moved along the beam.
        beam.freezeforce = 0.5f;
        beam.tipParticles = nullptr;
        // The gun's up points back at it: its blocks are pushed on along the beam (+x).
        beam.emitterUp = {-1.f, 0.f};
        beam.iceBloc = &counted;
    }
    // An ice block whose near face is at x = `face`, of the given scale.
    eng::GameObject* iceAt(float face, float scale) {
        // The centre is placed for a template 1 wide at scale 1: a scale of 0.8 with its face at 5
        // puts it at 5.4. Another template width would shift the face.
        eng::GameObject* go = make(weapons::WeaponSettings::IceBlockTemplate, {face + scale / 2.f, 0.f});
        go->transform().setLocalScale({scale, scale});
        go->GetComponent<eng::RigidBody2D>()->setGravityScale(0.f);
        steps(1);
        return go;
    }

    // Counts the blocks asked of the builder below. What it returns is a bare object without a
    // collider, so hundreds of them leave nothing in the beam's way.
    int made = 0;
    eng::TemplateRegistry::Builder counted = [this] {
        ++made;
        return eng::GameObject::Create("seeded ice");
    };
};

// No step runs between a trace and the checks on slowing, growth and shift, so these are changes
// the tracer makes directly. The hard shove at the end does need a step.
TEST_F(IceBeam, SlowsWhatItTouchesStopsAtIceWhichGrowsWhileSmallAndNeverReflects) {
    eng::RigidBody2D* b = target(5.f, 0, "Untagged");
    b->setVelocity({3.f, 2.f});
    b->setAngularVelocity(100.f);
    EXPECT_TRUE(trace());
    // Half of (3, 2) is (1.5, 1), and the spin of 100 falls to 50 by the same factor.
    EXPECT_NEAR(b->velocity().x, 1.5f, 1e-4f);
    EXPECT_NEAR(b->velocity().y, 1.f, 1e-4f);
    EXPECT_NEAR(b->angularVelocity(), 50.f, 1e-3f);
    eng::Destroy(&b->gameObject());
    steps(1);

    // The two scales lie on either side of 0.7: 0.5 grows by five percent to 0.525, and 0.8 stays
    // as it is.
    for (float scale : {0.5f, 0.8f}) {
        SCOPED_TRACE(scale);
        eng::GameObject* ice = iceAt(5.f, scale);
        const float x = ice->transform().position().x;
        EXPECT_TRUE(trace());
        EXPECT_EQ(record.points.size(), 2u) << "ice stops the ice beam";
        EXPECT_NEAR(record.points[1].x, 5.f, 0.05f);
        EXPECT_NEAR(ice->transform().localScale().x, scale < 0.7f ? scale * 1.05f : scale, 1e-4f);
        EXPECT_NEAR(ice->transform().position().x - x, 0.5f * eng::Time::fixedDeltaTime(), 1e-4f) << "pushed back";
        eng::Destroy(ice);
        steps(1);
    }
    // The count runs from the start of the test and so takes in the trace on the plain box too,
    // where seeding is a matter of chance. Another random seed or another order of draws may
    // change it.
    EXPECT_EQ(made, 0) << "an ice block is not seeded on";

    // Closer than 1 the hit is shoved hard (up to the physics' speed limit of 2 units a step).
    eng::RigidBody2D* close = target(0.5f, 0, "Untagged");
    trace();
    steps(1);
    EXPECT_GT(close->velocity().x, 90.f);
}

TEST_F(IceBeam, AClashOnItsSegmentLetsTheHitBodyAloneAndDoesNotBlock) {
    record.hasClash = true;
    record.clashSegIndex = 0;
    record.clashFlare = {3.f, 0.f};
    // A fighter layer is used, where a beam without a clash would slow the body and seed ice most
    // often.
    eng::RigidBody2D* b = target(5.f, 6, "Untagged");
    b->setVelocity({3.f, 0.f});
    EXPECT_FALSE(trace());
    EXPECT_FLOAT_EQ(b->velocity().x, 3.f);
    EXPECT_TRUE(tip->activeSelf()) << "the clash shows";
    EXPECT_NEAR(tip->transform().position().x, 3.f, 1e-3f);
    EXPECT_EQ(made, 0);
}

// Two fighter layers and two others are each traced 900 times against the same box, and the blocks
// asked of the counting builder are compared with the expected rate.
TEST_F(IceBeam, SeedsIceOnAboutOneStepInThreeOnAFighterAndOneInTenElsewhere) {
    struct Case {
        int layer;
        float rate;
    };
    // Enough to tell the rates apart: one in three gives 300 with a tolerance of about 57, one in
    // ten gives 90 with a tolerance of 36, and the two ranges do not touch.
    constexpr int kSteps = 900;
    for (const Case& c : {Case{6, 1.f / 3.f}, Case{15, 1.f / 3.f}, Case{0, 0.1f}, Case{8, 0.1f}}) {
        SCOPED_TRACE(c.layer);
        eng::RigidBody2D* b = target(5.f, c.layer, "Untagged");
        made = 0;
        // No step runs inside the loop, so the box stays at 5 for all the traces whatever push
        // they give.
        for (int k = 0; k < kSteps; ++k) trace();
        const float expected = c.rate * kSteps;
        // Four standard deviations of the count.
        const float tolerance = 4.f * std::sqrt(kSteps * c.rate * (1.f - c.rate));
        EXPECT_NEAR(static_cast<float>(made), expected, tolerance);
        eng::Destroy(&b->gameObject());
        steps(1);
    }
}

// First one idle block is there to be taken, then none, so both sources of a seeded block are seen
// in turn. They differ in size: the pooled block is set to IceSeedScale, the new one stays at 1.
TEST_F(IceBeam, ASeededBlockComesFromThePoolAtThePointOrElseIsMadeAtItsTemplateSize) {
    eng::GameObject* holder = eng::GameObject::Create("holder");
    eng::GameObject* idle = make(weapons::WeaponSettings::IceBlockTemplate, {20.f, 20.f});
    idle->transform().SetParent(&holder->transform());
    // A block counts as idle once it is inactive, even under a parent; the check below confirms
    // that the pool offers this one.
    idle->SetActive(false);
    ASSERT_EQ(elements->firstIce(), idle->GetComponent<weapons::iceBloc>());
    eng::RigidBody2D* b = target(5.f, 6, "Untagged");
    // Seeding is random, so the trace repeats until it happens. At one chance in three, 100 misses
    // in a row are practically impossible.
    for (int k = 0; k < 100 && !idle->activeSelf(); ++k) trace();
    ASSERT_TRUE(idle->activeSelf());
    // The block leaves its holder when it is taken, so it no longer moves or hides with it.
    EXPECT_EQ(idle->transform().parent(), nullptr);
    EXPECT_NEAR(idle->transform().position().x, 5.f, 0.05f);
    EXPECT_NEAR(idle->transform().position().y, 0.f, 0.05f);
    EXPECT_FLOAT_EQ(idle->transform().localScale().x, BeamTrace::IceSeedScale);
    EXPECT_EQ(made, 0);

    // The pool empty, a block of the template is made at the point, turned but at its own size.
    const eng::TemplateRegistry::Builder* real = engine->templates().find(std::string(weapons::WeaponSettings::IceBlockTemplate));
    ASSERT_TRUE(real);
    // The template's real builder takes the place of the counting one, because the block has to
    // exist with its component to be found and measured.
    beam.iceBloc = real;
    const size_t before = eng::FindObjectsOfType<weapons::iceBloc>().size();
    for (int k = 0; k < 100 && eng::FindObjectsOfType<weapons::iceBloc>().size() == before; ++k) trace();
    weapons::iceBloc* fresh = nullptr;
    // The pooled block is active by now and is found as well, so the new one is whichever is not
    // it.
    for (weapons::iceBloc* i : eng::FindObjectsOfType<weapons::iceBloc>())
        if (&i->gameObject() != idle) fresh = i;
    ASSERT_TRUE(fresh);
    EXPECT_NEAR(fresh->transform().position().x, 5.f, 0.05f);
    EXPECT_FLOAT_EQ(fresh->transform().localScale().x, 1.f);
    (void)b;
}

// ---- The sniper form -------------------------------------------------------------------------------

TEST_F(Beams, TheSniperShotPushesNothingItselfAsksAFlingPerHitAndStillReflects) {
    beam.form = BeamTrace::Form::Sniper;
    eng::RigidBody2D* b = target(5.f, 6, "Untagged");
    EXPECT_TRUE(trace());
    // The sniper form adds no points, so the start put in by trace() is all there is. Its path is
    // read from the line instead.
    EXPECT_EQ(record.points.size(), 1u) << "no record of its own";
    // The tracer leaves the push to its caller: it counts the hits and keeps the last body and
    // direction, while the body itself stays at rest.
    EXPECT_EQ(beam.flings, 1);
    EXPECT_EQ(beam.rbColl.get(), b);
    EXPECT_EQ(beam.pushDir, (eng::Vec2{1.f, 0.f}));
    EXPECT_TRUE(tip->activeSelf());
    steps(1);
    EXPECT_FLOAT_EQ(b->velocity().x, 0.f);
    eng::Destroy(&b->gameObject());
    steps(1);

    // Off an ice mirror onto a plain box behind the gun: two hits, the last one kept.
    box({5.5f, 0.f}, {1.f, 4.f}, 0, true, kIce);
    // The box spans -6 to -5, so the beam coming back from the mirror meets it at -5.
    eng::RigidBody2D* behind = target(-6.f, 0, "Untagged");
    // Cleared by hand so that the count covers the next trace alone: one hit on the mirror and one
    // on the box.
    beam.flings = 0;
    trace();
    EXPECT_EQ(beam.flings, 2);
    EXPECT_EQ(beam.rbColl.get(), behind);
    EXPECT_NEAR(beam.pushDir.x, -1.f, 1e-4f);
    EXPECT_NEAR(line->GetPosition(2).x, -5.f, 0.05f);
    steps(1);
    EXPECT_FLOAT_EQ(behind->velocity().x, 0.f);
}

// Turns three switches of the sniper form away from their other setting and shows what each
// changes: the fling, the burning tip in the way, and the place of the tip after a miss.
TEST_F(Beams, WithTheHeadBeamsRulesAHitIsFlungAtOncePastBurningTipsAndAMissLeavesTheHiddenTipInPlace) {
    beam.form = BeamTrace::Form::Sniper;
    beam.flingAtHit = true;
    beam.stopAtBurningTips = false;
    beam.tipFollowsMisses = false;
    // Another beam's burning tip in the way, in front of a plain box.
    eng::RigidBody2D* burning = box({2.5f, 0.f}, {1.f, 1.f}, 0, true, kFlare);
    // A trigger, so the beam meets it as a burning tip without it being a solid obstacle.
    burning->gameObject().GetComponent<eng::BoxCollider2D>()->setIsTrigger(true);
    eng::RigidBody2D* b = target(5.f, 6, "Untagged");
    EXPECT_TRUE(trace());
    EXPECT_EQ(beam.rbColl.get(), b) << "the burning tip is passed through";
    EXPECT_NEAR(line->GetPosition(1).x, 5.f, 0.05f);
    // The speed is kPush itself, not kPush times the step, and is there before any step: the
    // velocity is set and no force is added.
    EXPECT_NEAR(b->velocity().x, kPush, 1e-3f) << "set moving along the segment at once";
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_NEAR(tip->transform().position().x, 5.f, 0.05f);

    eng::Destroy(&b->gameObject());
    steps(1);
    EXPECT_FALSE(trace());
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_NEAR(tip->transform().position().x, 5.f, 0.05f) << "a miss leaves the hidden tip where it burned";

    // Nothing else has changed since the miss, so the hit on the burning box comes from this
    // switch alone.
    beam.stopAtBurningTips = true;
    EXPECT_TRUE(trace());
    EXPECT_EQ(beam.rbColl.get(), burning) << "by default a burning tip meets the beam";
}

// ---- Recoil ----------------------------------------------------------------------------------------

TEST_F(Beams, RecoilPushesTheOwnersTrunkByFormAndStick) {
    struct Case {
        const char* what;
        BeamTrace::Recoil recoil;
        bool down;
        float share;
    };
    const std::vector<Case> cases = {
        {"stick-down form, stick down", BeamTrace::Recoil::OwnerStickDown, true, 1.f},
        {"stick-down form, stick level", BeamTrace::Recoil::OwnerStickDown, false, 0.f},
        {"always, stick down", BeamTrace::Recoil::OwnerAlways, true, 1.f},
        {"always, stick level", BeamTrace::Recoil::OwnerAlways, false, 0.5f},
    };
    constexpr float kKnock = 40.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoHandFighter* f = shooter();
        // The level stick still points a little down, at -0.4, which shows that a slight tilt does
        // not count as down.
        f->setDirection(c.down ? eng::Vec2{0.f, -1.f} : eng::Vec2{0.f, -0.4f});
        beam.owner = f;
        beam.recoil = c.recoil;
        beam.knockback = kKnock;
        trace();
        steps(1);
        // The test fighter's trunk is one body answering for chest, belly and pelvis.
        EXPECT_NEAR(f->torso->velocity().x, 3.f * kKnock * c.share * eng::Time::fixedDeltaTime() / kTorsoMass, 1e-3f);
        eng::Destroy(&f->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace weapon_tests
