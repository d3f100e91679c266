// The small contact scripts of body parts: rams and spin hits, the bite driven by the punch,
// ground sensors, the attached field and the sway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/MultiPartYoyoRotate.h"
#include "body/biteAttack.h"
#include "body/forceFieldAttached.h"
#include "body/groundColl.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "body/tankColl.h"
#include "core/PhysicsLayers.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"
#include "support/GrabTestFighter.h"

namespace {

using testing_support::buildGrabTestFighter;
using testing_support::GrabTestFighter;

// Contact scripts are driven in two ways: by calling OnCollisionEnter2D with a collision made by
// hand, which fixes the point and normal exactly, or by stepping the physics and watching what the
// scripts do. For the first way a collision carries a pointer to a point list and this function,
// which copies the list out when a script asks for the points. The base fixture installs physics
// and the layer rules, and the fixtures derived from it add fighters and the script under test.
// Results are read from public state, such as the effector's active flag or the fighter's count of
// ground reports.
void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

class ContactScriptsTest : public EngineTest {
protected:
    void SetUp() override {
        // This comes first because the next two calls use the engine it provides.
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
    }

    // A contact with `other` at one point with a normal, made by hand.
    eng::Collision2D contact(eng::GameObject* other, eng::Vec2 point, eng::Vec2 normal = {0.f, 1.f}) {
        // The list is overwritten on each call, so a collision made earlier would now show the
        // newer point. Use one before making the next.
        points.assign(1, eng::ContactPoint2D{});
        points[0].point = point;
        points[0].normal = normal;
        eng::Collision2D c;
        c.gameObject = other;
        // Just the address of the list is stored. It belongs to the fixture, so the collision
        // stays usable for the length of the test.
        c.setSource(&points, &fillFromList);
        return c;
    }

    std::vector<eng::ContactPoint2D> points;
};

// ---- Rams and spin hits --------------------------------------------------------------------------

class TankCollTest : public ContactScriptsTest {
protected:
    // The striking foot is on layer 6 and the victim on layer 9, so the two belong to different
    // teams. The foot has no gravity, so its speed is what a test gives it.
    void SetUp() override {
        ContactScriptsTest::SetUp();
        eng::GameObject* go = eng::GameObject::Create("foot");
        go->setLayer(6);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setGravityScale(0.f);
        part = go->AddComponent<body::partRobot>();
        part->setEnabled(false);  // only its recorded velocities matter here
        part->rb = rb;
        effector = body::hitEffector::create();
        tank = go->AddComponent<body::tankColl>();
        tank->pr = part;
        tank->hitEffect = effector;
        tank->force = 300.f;
        victim = buildGrabTestFighter({.at = {5.f, 0.f}, .layer = 9}, "victim");
        // One step lets the new components start before a test calls into them.
        steps(1);
    }

    // The torso's object is handed over, not the fighter's root, so the script has to find the
    // controller by looking upward from the piece it struck.
    eng::Collision2D hitVictim() { return contact(&victim->torso->gameObject(), {4.6f, 0.2f}); }

    body::partRobot* part = nullptr;
    body::hitEffector* effector = nullptr;
    body::tankColl* tank = nullptr;
    GrabTestFighter* victim = nullptr;
};

TEST_F(TankCollTest, ARamFiresTheEffectorAtTheContactAndASlowTouchDoesNothing) {
    part->vel = {10.f, 0.f};  // speed squared 100: not a ram
    tank->OnCollisionEnter2D(hitVictim());
    EXPECT_FALSE(effector->gameObject().activeSelf());
    // The limit is strict and applies to the squared speed: 10.1² = 102.01 passes where exactly
    // 100 did not.
    part->vel = {10.1f, 0.f};
    tank->OnCollisionEnter2D(hitVictim());
    ASSERT_TRUE(effector->gameObject().activeSelf());
    EXPECT_EQ(effector->transform().position(), (eng::Vec2{4.6f, 0.2f}));
    EXPECT_FLOAT_EQ(effector->eff->forceMagnitude(), 300.f);
    // A ram has a fixed size of 20, unlike a spin hit, whose size follows the turn.
    EXPECT_EQ(effector->transform().localScale(), (eng::Vec2{20.f, 20.f}));
    EXPECT_EQ(tank->rc_hit.get(), victim);
    EXPECT_FALSE(tank->impact);  // no full push without hasFullPush
}

TEST_F(TankCollTest, ASpinHitIsSizedByTheDegreesTurnedInTheLastStep) {
    // 600 degrees per second over a step of 0.02 s is 12 degrees. The recorded velocity stays at
    // its initial value, so the hit below can't come from a ram.
    part->rb->setAngularVelocity(600.f);  // 12 degrees a step
    // Two steps, so that the last measured step lies wholly at the new speed.
    steps(2);
    EXPECT_NEAR(tank->angularSpeed, 12.f, 0.05f);
    tank->OnCollisionEnter2D(hitVictim());
    ASSERT_TRUE(effector->gameObject().activeSelf());
    EXPECT_NEAR(effector->transform().localScale().x, 12.f, 0.05f);

    // Switched off by hand so that a second firing, or its absence, can be seen.
    effector->gameObject().SetActive(false);
    // 350 · 0.02 = 7 degrees is too slow, so the limit lies somewhere between 7 and 12 degrees a
    // step.
    part->rb->setAngularVelocity(350.f);  // 7 degrees a step
    steps(2);
    tank->OnCollisionEnter2D(hitVictim());
    EXPECT_FALSE(effector->gameObject().activeSelf());
}

TEST_F(TankCollTest, AFullPushShovesEveryBodyOfTheFighterOnceInAFifthOfASecond) {
    tank->hasFullPush = true;
    tank->strenghtFullPush = 0.1f;
    part->vel = {0.f, 20.f};   // ramming along the part's up axis
    // About 3 degrees off the ram's direction, well inside the 45 allowed.
    part->vel2 = {1.f, 20.f};  // the pelvis moves the same way
    tank->OnCollisionEnter2D(hitVictim());
    // The contact merely sets the flag; the shove itself comes in the next step, which clears it
    // again.
    EXPECT_TRUE(tank->impact);
    EXPECT_FALSE(tank->fullPushReady);
    // Both bodies are stopped first so that the momentum measured after the step comes from the
    // shove alone.
    victim->torso->setVelocity({});
    victim->hand->setVelocity({});
    part->rb->setVelocity({0.f, 20.f});
    steps(1);
    EXPECT_FALSE(tank->impact);
    // The torso answers for nine of the eleven bodies, the hand for two: 2 each time, shared
    // through the arm afterwards.
    const float momentum = victim->torso->velocity().y * victim->torso->mass() + victim->hand->velocity().y * victim->hand->mass();
    // Each body answered for gets 0.1 · 20 = 2 units per second. Momentum is compared instead of
    // speeds because the joints pass speed between torso and hand but leave their sum nearly
    // unchanged.
    EXPECT_NEAR(momentum, 9.f * 2.f * victim->torso->mass() + 2.f * 2.f * victim->hand->mass(), 5.f);

    // A second ram within 0.2 s is ignored altogether.
    effector->gameObject().SetActive(false);
    tank->OnCollisionEnter2D(hitVictim());
    EXPECT_FALSE(tank->impact);
    EXPECT_FALSE(effector->gameObject().activeSelf());
    // Ten steps of 0.02 s make up the 0.2 s pause, after which the push is armed again.
    steps(10);
    EXPECT_TRUE(tank->fullPushReady);

    // A ram whose pelvis moves 45 degrees or more off the ram fires but does not shove.
    part->vel2 = {20.f, 20.f};
    // The pelvis direction (20, 20) is exactly 45 degrees off the ram's (0, 20), so the boundary
    // itself already rules out the shove.
    tank->OnCollisionEnter2D(hitVictim());
    EXPECT_TRUE(effector->gameObject().activeSelf());
    EXPECT_FALSE(tank->impact);
}

TEST_F(TankCollTest, OnlyFighterPiecesWithAControllerAboveCountAndOnlyWhileEnabled) {
    part->vel = {20.f, 0.f};
    eng::GameObject* loose = eng::GameObject::Create("loose");
    // The right layer is not enough: this object has no fighter controller above it.
    loose->setLayer(9);
    tank->OnCollisionEnter2D(contact(loose, {0.f, 0.f}));
    eng::GameObject* wall = eng::GameObject::Create("wall");
    wall->setLayer(8);
    tank->OnCollisionEnter2D(contact(wall, {0.f, 0.f}));
    // The method is called directly here, so the script itself has to check that it is enabled.
    tank->setEnabled(false);
    tank->OnCollisionEnter2D(hitVictim());
    EXPECT_FALSE(effector->gameObject().activeSelf());
    tank->setEnabled(true);
    // The same hit now fires, which shows that the silence before came from the conditions and not
    // from a broken setup.
    tank->OnCollisionEnter2D(hitVictim());
    EXPECT_TRUE(effector->gameObject().activeSelf());
}

TEST_F(TankCollTest, ThePartIsInvulnerableWhileFastOnceArmed) {
    tank->invincibRot = 5.f;
    // Compared with the squared speed: a speed of 10 gives 100 and passes 50. The turn limit of 5
    // is in degrees a step, and 500 degrees per second gives 10.
    tank->invincibSpeed = 50.f;
    part->rb->setVelocity({10.f, 0.f});
    steps(10);
    // After 0.2 s the script has not yet taken charge of the flag, although the part is already
    // fast. By 0.6 s it has.
    EXPECT_FALSE(part->invincible);  // not yet managed
    steps(20);
    EXPECT_TRUE(tank->invincibilityReady);
    part->vel = {10.f, 0.f};
    steps(1);
    EXPECT_TRUE(part->invincible);
    part->rb->setVelocity({});
    part->rb->setAngularVelocity(500.f);
    steps(2);
    EXPECT_TRUE(part->invincible);
    part->rb->setAngularVelocity(0.f);
    part->vel = {};
    steps(2);
    // With both the spin and the recorded velocity cleared, the flag is taken back within two
    // steps, so the protection does not outlast the motion.
    EXPECT_FALSE(part->invincible);
}

// ---- Bite ------------------------------------------------------------------------------------------

class BiteTest : public ContactScriptsTest {
protected:
    // Two jaws are hinged to the torso, one below the other. Bodies and hinges are passed as two
    // lists that must share their order, since index 0 and index 1 turn opposite ways.
    void SetUp() override {
        ContactScriptsTest::SetUp();
        fighter = buildGrabTestFighter({.at = {0.f, 0.f}, .layer = 6}, "biter");
        eng::GameObject& root = fighter->gameObject();
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* jaw = eng::GameObject::Create(i == 0 ? "jawBot" : "jawTop", &root.transform());
            jaw->setLayer(6);
            // This is the tag a jaw carries when it is not dangerous; the damage tag takes its
            // place and gives way to it again.
            jaw->setTag("fighterPart");
            jaw->transform().setLocalPosition({0.f, i == 0 ? 1.3f : 1.7f});
            jaw->AddComponent<eng::BoxCollider2D>()->setSize({0.6f, 0.2f});
            auto* rb = jaw->AddComponent<eng::RigidBody2D>();
            rb->setGravityScale(0.f);
            auto* hinge = jaw->AddComponent<eng::HingeJoint2D>();
            hinge->setConnectedBody(fighter->torso.get());
            jaws[i] = rb;
            hinges[i] = hinge;
        }
        effector = body::hitEffector::create();
        bite = root.AddComponent<body::biteAttack>();
        bite->rc = fighter;
        bite->rbJaws = {jaws[0], jaws[1]};
        bite->hjJaws = {hinges[0], hinges[1]};
        bite->hitEff = effector;
        // Six steps are 0.12 s, just past the 0.1 s delay. A punch before that would find no
        // listener and start no bite.
        steps(6);  // the punch listener is added 0.1 s after start
    }

    GrabTestFighter* fighter = nullptr;
    eng::RigidBody2D* jaws[2]{};
    eng::HingeJoint2D* hinges[2]{};
    body::hitEffector* effector = nullptr;
    body::biteAttack* bite = nullptr;
};

TEST_F(BiteTest, APunchOpensAndClosesTheJawsAndKnocksBackOnTheTwentiethStep) {
    const std::string damage(body::BodySettings::DamageTag);
    EXPECT_EQ(jaws[0]->gameObject().tag(), damage);  // idle with the damage effect
    EXPECT_TRUE(fighter->grab->active);
    fighter->punch();
    // Set within the punch call itself, before any step. Grabbing is switched off at the same
    // moment.
    EXPECT_EQ(bite->biteTime, 40);
    EXPECT_FALSE(fighter->grab->active);

    // Each step turns the jaws by 2000 degrees per second: 40 degrees, jaw 0 one way and jaw 1
    // the other, opening first and closing after.
    float last[2] = {jaws[0]->rotation(), jaws[1]->rotation()};
    int opening = 0, closing = 0, knockStep = 0;
    // The count runs from 40 to below 0, which takes 41 steps. Grabbing must stay off through all
    // of them and returns on the step after.
    for (int step = 1; step <= 41; ++step) {
        const bool wasOut = effector->gameObject().activeSelf();
        steps(1);
        // Notes the step on which the effector goes from off to on, so one that merely stays on is
        // not counted again.
        if (!wasOut && effector->gameObject().activeSelf()) knockStep = step;
        EXPECT_FALSE(fighter->grab->active) << step;
        const float turn[2] = {jaws[0]->rotation() - last[0], jaws[1]->rotation() - last[1]};
        // A step that matches neither pattern is counted nowhere. The totals of 19 and 22 add up
        // to 41, so the jaws turned at full speed on every step.
        if (std::fabs(turn[0] - 40.f) < 0.5f && std::fabs(turn[1] + 40.f) < 0.5f) ++opening;
        else if (std::fabs(turn[0] + 40.f) < 0.5f && std::fabs(turn[1] - 40.f) < 0.5f) ++closing;
        last[0] = jaws[0]->rotation();
        last[1] = jaws[1]->rotation();
    }
    EXPECT_EQ(knockStep, 20);
    // The turn reverses on the knock-back step itself: steps 1 to 19 open, steps 20 to 41 close.
    EXPECT_EQ(opening, 19);
    EXPECT_EQ(closing, 22);
    EXPECT_LT(bite->biteTime, 0);
    steps(1);
    EXPECT_TRUE(fighter->grab->active);
    EXPECT_FLOAT_EQ(effector->eff->forceMagnitude(), 4000.f);
    EXPECT_EQ(effector->transform().localScale(), (eng::Vec2{15.f, 15.f}));
    // Nineteen opening steps of 40 degrees make 760, so the lowest hinge angle ends up below -700.
    // The angle is therefore not wrapped at 360.
    EXPECT_LT(bite->minAngleJaw, -700.f);  // the hinge angle falls as jaw 0 turns counter-clockwise
}

TEST_F(BiteTest, TheKnockBackIsMidwayBetweenTheJawsAndMasksTheBitersTeam) {
    fighter->punch();
    steps(19);
    // Read before the twentieth step, because the jaws move on during it. The tolerance of 0.2
    // covers that movement.
    const eng::Vec2 mid = (jaws[0]->position() + jaws[1]->position()) * 0.5f;
    steps(1);
    ASSERT_TRUE(effector->gameObject().activeSelf());
    EXPECT_NEAR((effector->transform().position() - mid).magnitude(), 0.f, 0.2f);
    // The biter is on layer 6, so the knock-back must leave its own side out while still reaching
    // layer 9.
    EXPECT_FALSE(eng::LayerMask::Contains(effector->eff->colliderMask(), 6));
    EXPECT_TRUE(eng::LayerMask::Contains(effector->eff->colliderMask(), 9));
}

TEST_F(BiteTest, TheDashNeedsGroundAndIsDoubledFromRest) {
    fighter->dirMemo = {1.f, 0.f};
    fighter->punch();
    steps(4);
    // The fighter is not on the ground yet, so the bite starts but the torso stays at rest.
    EXPECT_NEAR(fighter->torso->velocity().x, 0.f, 1e-3f);
    // With the 4 steps before, this is past the 41 a bite lasts, so the second punch starts a new
    // one.
    steps(40);
    fighter->onGround = true;
    fighter->torso->setVelocity({});
    // Set by hand so that the second punch is accepted whatever is left of the controller's own
    // pause.
    fighter->canPunch = true;
    fighter->punch();
    steps(1);
    // From rest: twice 10000 per unit of direction on the head (the torso here), for one step.
    const float m = fighter->torso->mass();
    // The bound is half of what the doubled push gives a free torso, which leaves room for what
    // the joints take away. It equals the whole of an undoubled push, 10000 / m · 0.02, so that
    // alone would not pass.
    EXPECT_GT(fighter->torso->velocity().x, 0.5f * 20000.f / m * 0.02f);
}

TEST_F(BiteTest, WithoutTheDamageEffectTheJawsAreDangerousOnlyLateInTheBite) {
    auto data = std::make_shared<body::BITE_DATA>();
    data->damageEffect = false;
    bite->biteDATA = data;
    // One step is enough for the idle jaws to drop the damage tag once the new settings are in
    // place.
    steps(1);
    EXPECT_EQ(jaws[0]->gameObject().tag(), "fighterPart");
    fighter->punch();
    steps(20);  // the knock-back step
    EXPECT_EQ(jaws[0]->gameObject().tag(), "fighterPart");
    // Checked 26 steps in, so the jaws turn dangerous somewhere after the knock-back on step 20
    // and no later than this.
    steps(6);
    EXPECT_EQ(jaws[0]->gameObject().tag(), std::string(body::BodySettings::DamageTag));
    // At 46 steps the bite is over, and the ordinary tag must be back.
    steps(20);
    EXPECT_EQ(jaws[0]->gameObject().tag(), "fighterPart");
}

TEST_F(BiteTest, ANewPunchRestartsTheBiteAndTheListenerDiesWithTheComponent) {
    fighter->punch();
    steps(10);
    fighter->canPunch = true;
    fighter->punch();
    // The count starts again at 40 and does not add to what was left of the first bite.
    EXPECT_EQ(bite->biteTime, 40);
    EXPECT_EQ(fighter->onPunch.size(), 1u);
    eng::Destroy(bite);
    // Destroy takes effect during the next step, so the listener is gone only after it.
    steps(1);
    EXPECT_EQ(fighter->onPunch.size(), 0u);
    fighter->canPunch = true;
    fighter->punch();  // nothing left to call
}

// ---- Ground sensor -----------------------------------------------------------------------------

class GroundSensorTest : public ContactScriptsTest {
protected:
    void SetUp() override {
        ContactScriptsTest::SetUp();
        // Placed 50 units up, far from the scenery the landing test builds around the origin.
        fighter = buildGrabTestFighter({.at = {0.f, 50.f}, .layer = 6}, "walker");
        sensor = fighter->torso->gameObject().AddComponent<body::groundColl>();
        sensor->rc = fighter;
    }

    eng::GameObject* scenery(eng::Vec2 at, eng::Vec2 size, const std::string& tag, int layer = 0) {
        eng::GameObject* go = eng::GameObject::Create(tag);
        go->setTag(tag);
        go->setLayer(layer);
        go->transform().setPosition(at);
        // A collider without a rigid body stays fixed, as ground and walls should.
        go->AddComponent<eng::BoxCollider2D>()->setSize(size);
        return go;
    }

    GrabTestFighter* fighter = nullptr;
    body::groundColl* sensor = nullptr;
};

TEST_F(GroundSensorTest, ALandingOnTheGroundReportsItsPointAndAWallNothing) {
    scenery({0.f, -0.5f}, {20.f, 1.f}, std::string(body::BodySettings::GroundTag));
    scenery({3.f, 5.f}, {1.f, 10.f}, std::string(body::BodySettings::GroundTag));
    eng::GameObject& root = fighter->gameObject();
    root.transform().setPosition({0.f, 1.2f});
    fighter->torso->setGravityScale(1.f);
    // 0.6 s of free fall covers about 1.8 units, more than the drop from a height of 1.2, so the
    // torso has landed by then.
    steps(30);
    // Resting on the ground afterwards adds no further report.
    ASSERT_EQ(fighter->groundReports, 1);
    EXPECT_NEAR(fighter->lastGround.y, 0.f, 0.05f);

    // Pushed sideways into the wall: the contact's normal points along the ground.
    fighter->torso->setGravityScale(0.f);
    fighter->torso->transform().setPosition({1.f, 5.f});
    fighter->torso->setVelocity({});
    steps(1);
    for (int i = 0; i < 20; ++i) {
        // The speed is renewed before each step so that the torso reaches the wall, whose near
        // face is at x = 2.5, and keeps pressing against it.
        fighter->torso->setVelocity({5.f, 0.f});
        steps(1);
    }
    EXPECT_EQ(fighter->groundReports, 1);
}

// Each tag has its own switch, and a tag without one is ignored even with all three on. The normal
// used in the loop is about 12 degrees off up, so the slope never decides the result.
TEST_F(GroundSensorTest, TheSensorCountsOnlyTheTagsItWorksOn) {
    struct Case {
        std::string tag;
        bool sol, bot, damage;
        bool counts;
    };
    const std::string g(body::BodySettings::GroundTag), f(body::BodySettings::FighterPartTag),
        d(body::BodySettings::DamageTag);
    const Case cases[] = {
        {g, true, true, true, true},      {g, false, true, true, false}, {f, true, true, true, true},
        {f, true, false, true, false},    {d, true, true, true, true},   {d, true, true, false, false},
        {"Untagged", true, true, true, false},
    };
    eng::GameObject* other = eng::GameObject::Create("other");
    for (const Case& c : cases) {
        sensor->workOnSol = c.sol;
        sensor->workOnBot = c.bot;
        sensor->workOnDamage = c.damage;
        other->setTag(c.tag);
        // Reports add up over the loop, so each row is judged by the difference.
        const int before = fighter->groundReports;
        sensor->OnCollisionEnter2D(contact(other, {1.f, 2.f}, {0.2f, 0.98f}));
        EXPECT_EQ(fighter->groundReports - before, c.counts ? 1 : 0) << c.tag;
    }
    other->setTag(g);
    sensor->workOnSol = true;
    const int before = fighter->groundReports;
    sensor->OnCollisionEnter2D(contact(other, {1.f, 2.f}, {0.99f, 0.1f}));  // about 84 degrees off up
    sensor->OnCollisionEnter2D(contact(other, {1.f, 2.f}, {0.f, 0.f}));     // no normal: counts
    EXPECT_EQ(fighter->groundReports - before, 1);
}

TEST_F(GroundSensorTest, WaterJustBelowThePartCountsAsGroundWithinTwoSeconds) {
    // The top is at 49.6 + 0.1 = 49.7 with the part at 50. As a trigger the water stops nothing,
    // so the sensor has to probe for it.
    eng::GameObject* water = scenery({0.f, 49.6f}, {10.f, 0.2f}, "water", 4);  // its top 0.3 below the part
    water->GetComponent<eng::BoxCollider2D>()->setIsTrigger(true);
    sensor->waterDetect = true;
    // 49 steps are 0.98 s, just short of the earliest probe. The next 52 bring the total to 2.02
    // s, past the latest.
    steps(49);
    EXPECT_EQ(fighter->groundReports, 0);  // the first probe comes after one to two seconds
    steps(52);
    EXPECT_GE(fighter->groundReports, 1);
    // The point reported is at the part's own height of 50, not at the water's surface at 49.7.
    EXPECT_NEAR(fighter->lastGround.y, 50.f, 1e-3f);
}

// ---- Attached field and sway ---------------------------------------------------------------------

TEST_F(ContactScriptsTest, AnAttachedFieldFollowsItsPartAlongItsUpAxis) {
    eng::GameObject* partObject = eng::GameObject::Create("part");
    partObject->transform().setPosition({2.f, 3.f});
    // A quarter turn counter-clockwise points the part's up axis to the left, so a distance of 2
    // puts the field at x = 2 - 2 = 0 with y unchanged.
    partObject->transform().setRotation(90.f);
    eng::GameObject* field = eng::GameObject::Create("field", &partObject->transform());
    auto* attached = field->AddComponent<body::forceFieldAttached>();
    attached->attachedPart = partObject;
    attached->localPos = 2.f;
    steps(1);
    // The field starts as a child of the part but is detached on its first step and then placed by
    // the script.
    EXPECT_EQ(field->transform().parent(), nullptr);
    EXPECT_NEAR(field->transform().position().x, 0.f, 1e-4f);
    EXPECT_NEAR(field->transform().position().y, 3.f, 1e-4f);
    EXPECT_NEAR(field->transform().rotation(), 90.f, 1e-3f);
}

TEST_F(ContactScriptsTest, ASwaySwingsEachPieceAroundItsStartAngle) {
    eng::GameObject* piece = eng::GameObject::Create("piece");
    piece->transform().setRotation(350.f);
    eng::GameObject* other = eng::GameObject::Create("other");
    other->transform().setRotation(30.f);
    auto* sway = eng::GameObject::Create("sway")->AddComponent<body::MultiPartYoyoRotate>();
    // The third entry is left without an object, and the script has to pass over it.
    sway->parts.resize(3);
    sway->parts[0].t = piece;
    sway->parts[1].t = other;
    sway->parts[1].invert = true;
    steps(1);
    // A rotation of 350 is taken as -10, so the piece swings around the near side of zero.
    EXPECT_FLOAT_EQ(sway->parts[0].baseZ, -10.f);
    float lo = 1e9f, hi = -1e9f;
    // 200 frames at 60 a second last 3.3 s, and a swing with sin(2t) repeats every 3.14 s, so both
    // extremes, -10 - 15 and -10 + 15, are reached.
    for (int i = 0; i < 200; ++i) {
        engine->runFrames(1, 1.f / 60.f);
        // The phase follows the engine's clock, not the time since the sway started.
        const float t = engine->clock().now();
        const float z = eng::Mathf::WrapAngle180(piece->transform().rotation());
        EXPECT_NEAR(z, -10.f + 15.f * std::sin(2.f * t), 0.05f);
        // The inverted piece swings by the same amount the other way, so the two mirror each other
        // around their own start angles.
        EXPECT_NEAR(eng::Mathf::WrapAngle180(other->transform().rotation()), 30.f - 15.f * std::sin(2.f * t), 0.05f);
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    EXPECT_NEAR(lo, -25.f, 0.1f);
    EXPECT_NEAR(hi, 5.f, 0.1f);
    // 180 itself is kept and anything above wraps to the negative side, so each direction has one
    // value.
    EXPECT_FLOAT_EQ(body::MultiPartYoyoRotate::normalizeAngle(180.f), 180.f);
    EXPECT_FLOAT_EQ(body::MultiPartYoyoRotate::normalizeAngle(181.f), -179.f);
}

}  // namespace
