// The robot's feet on a manual clock: which contacts count as ground and how long a foot then
// drives the pelvis, a foot standing on the ground staying awake, and the blade boots'
// invincibility, fuel cost, knock-back and sparks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "body/partRobot.h"
#include "core/particleManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "robot/RobotFixture.h"
#include "robot/bladeLeg.h"
#include "robot/pied.h"

namespace robottest {
namespace {

using robot::bladeLeg;
using robot::pied;
using robot::RobotController;

// A contact as the physics hands it over, with its points.
class FakeContact {
public:
    // The normal is brought to unit length here, so callers may pass any direction. The rigid body
    // is looked up on the other object, which must therefore have its body before the contact is
    // built.
    FakeContact(eng::GameObject* other, eng::Vec2 normal, eng::Vec2 relativeVelocity = {}) {
        points_.push_back({other->transform().position(), normal.normalized()});
        collision.gameObject = other;
        collision.rigidbody = other->GetComponent<eng::RigidBody2D>();
        collision.relativeVelocity = relativeVelocity;
        // The collision keeps the address of points_ and reads the points only when asked. This
        // object must therefore outlive the handler call, and a copy would still point at the
        // points of the original.
        collision.setSource(&points_, [](const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
            out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
        });
    }
    eng::Collision2D collision;

private:
    std::vector<eng::ContactPoint2D> points_;
};

// A surface normal by its tilt from straight up: 0 is level ground, and 90 either way would be an
// upright wall.
eng::Vec2 fromUp(float degrees) { return eng::Vec2::Rotate(eng::Vec2::up(), degrees); }

// Feeds hand-made contacts to the first foot, so that angle, tag and timing are exact and do not
// depend on how the simulation lands the robot.
class RobotFeet : public RobotTest {
protected:
    // An object the feet or blades meet: its layer and tag, with a body of the given type.
    static eng::GameObject* thing(int layer, const char* tag, eng::BodyType2D type = eng::BodyType2D::Static) {
        eng::GameObject* go = eng::GameObject::Create("thing");
        go->setLayer(layer);
        go->setTag(tag);
        go->transform().setPosition({30.f, 2.f});
        go->AddComponent<eng::RigidBody2D>()->setBodyType(type);
        return go;
    }
    static pied* foot(RobotController* r) { return r->foot[0].get(); }
};

TEST_F(RobotFeet, AGroundContactDrivesElevenStepsThatASecondContactDoesNotExtend) {
    // Hanging before the release: nothing touches the boots but the test.
    auto* r = spawn();
    steps(2);
    pied* f = foot(r);
    ASSERT_FALSE(f->enabled());
    eng::GameObject* flat = thing(0, "ground");
    {
        FakeContact c(flat, eng::Vec2::up());
        // Starting from -20 shows that a contact sets the counter to 50 and does not add to it.
        r->touch = -20;
        f->OnCollisionEnter2D(c.collision);
    }
    EXPECT_EQ(r->touch, 50);
    EXPECT_TRUE(f->enabled());
    steps(5);
    {
        FakeContact again(flat, eng::Vec2::up());
        // The second contact comes after 5 steps. If it restarted the count the foot would run on
        // to step 16; it has to stop at the 11th step after the first.
        f->OnCollisionEnter2D(again.collision);
    }
    steps(5);
    EXPECT_TRUE(f->enabled()) << "10 steps driven";
    steps(1);
    EXPECT_FALSE(f->enabled()) << "the 11th is the last";
    EXPECT_EQ(f->time, 0);
}

TEST_F(RobotFeet, WallsNeverCountAndASteepFaceUnderATiltedFootOnlyWithTheStickHeld) {
    auto* r = spawn();
    steps(2);
    pied* f = foot(r);
    // With the boot turned 20 degrees, a normal at 60 is 40 degrees from the foot's own up axis
    // and one at -60 is 80 degrees from it. That is why the same slope is judged differently on
    // the two sides.
    r->getFoot1()->SetTransform(r->getFoot1()->position(), 20.f);
    steps(1);
    struct Case {
        const char* name;
        const char* tag;
        float normalFromUp;
        eng::Vec2 stick;
        bool counts;
    };
    // Walls are judged by their angle from the vertical, not from the foot: at 85 degrees the wall
    // is only 65 from the tilted foot, nearer than the steep face at -60, and still never counts.
    // For the last two cases, on level normals, the tag alone decides.
    for (const Case c : {Case{"wall, stick held", "ground", 85.f, {1.f, 0.f}, false},
                         Case{"wall, stick at rest", "ground", -85.f, {}, false},
                         Case{"steep face, foot tilted away, stick at rest", "ground", -60.f, {}, false},
                         Case{"steep face, foot tilted away, stick held", "ground", -60.f, {1.f, 0.f}, true},
                         Case{"steep face toward the tilt, stick at rest", "ground", 60.f, {}, true},
                         Case{"a fighter's piece", "fighterPart", 0.f, {}, true},
                         Case{"something untagged", "Untagged", 0.f, {1.f, 0.f}, false}}) {
        SCOPED_TRACE(c.name);
        // Foot and counter are put back before each case, as an accepted contact leaves the foot
        // enabled and the counter at 50, which would hide a later refusal.
        f->setEnabled(false);
        r->touch = -5;
        r->setDirection(c.stick);
        FakeContact contact(thing(0, c.tag), fromUp(c.normalFromUp));
        f->OnCollisionEnter2D(contact.collision);
        EXPECT_EQ(r->touch, c.counts ? 50 : -5);
        EXPECT_EQ(f->enabled(), c.counts);
    }
}

TEST_F(RobotFeet, AFootStayingOnTheGroundIsWokenAgainByItsContactGoingOn) {
    auto* r = spawn();
    steps(2);
    pied* f = foot(r);
    FakeContact flat(thing(0, "ground"), eng::Vec2::up());
    f->OnCollisionEnter2D(flat.collision);
    // Lets the 11 driven steps run out, so that only the continuing contact can wake the foot
    // again.
    steps(11);
    ASSERT_FALSE(f->enabled());
    r->touch = 3;
    f->OnCollisionStay2D(flat.collision);
    EXPECT_TRUE(f->enabled());
    EXPECT_EQ(r->touch, 50);

    // On real ground a robot standing still keeps counting as standing.
    auto* still = standing({10.f, 4.9f});
    // The lowest value over the whole stretch is kept, because a check at the end alone would miss
    // a short dip.
    int lowest = still->touch;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        lowest = std::min(lowest, still->touch);
    }
    EXPECT_GE(lowest, 20);
}

// ---- Blades --------------------------------------------------------------------------------------

class RobotBlades : public RobotFeet {
protected:
    // Sets up a small spark pool from a template registered under a test name. Name and pool size
    // are given to the manager before the step that follows.
    void SetUp() override {
        RobotFeet::SetUp();
        engine->templates().registerTemplate("test/sparks", [] {
            eng::GameObject* go = eng::GameObject::Create("sparks");
            go->AddComponent<eng::render::ParticleSystem>();
            return go;
        });
        sparks = eng::GameObject::Create("particleManager")->AddComponent<core::particleManager>();
        sparks->prefabParticle = "test/sparks";
        sparks->numParticle = 2;
        steps(1);
    }
    // A spark counts as shown while its pooled object is active, so a test that looks for new
    // sparks has to switch the pool off first.
    bool sparked() const {
        for (auto& p : sparks->ps)
            if (p && p->gameObject().activeSelf()) return true;
        return false;
    }
    // Released in the air (no ground), its first boot's blade about to meet something.
    RobotController* airborne() {
        auto* r = spawn();
        releaseMap();
        seconds(2.f);
        return r;
    }
    static bladeLeg* blade(RobotController* r) { return r->getFoot1()->gameObject().GetComponent<bladeLeg>(); }
    static body::partRobot* part(RobotController* r) { return blade(r)->pr.get(); }

    core::particleManager* sparks = nullptr;
};

TEST_F(RobotBlades, ABladeIsInvincibleOnlyWhileItSpinsFasterThanSixDegreesAStep) {
    auto* r = spawn();
    steps(2);
    bladeLeg* b = blade(r);
    eng::RigidBody2D* boot = r->getFoot1();
    boot->SetTransform(boot->position(), 0.f);
    for (const float spin : {6.f, 6.01f, -6.01f, 0.f}) {
        // The boot stands at 0 degrees, so an old rotation of -spin makes the difference for this
        // step exactly spin. FixedUpdate is called by hand so that no physics step turns the boot
        // in between.
        b->oldRot = -spin;
        b->FixedUpdate();
        EXPECT_FLOAT_EQ(b->rotVel, spin);
        // The limit itself is excluded, 6 gives no protection and 6.01 does, and the direction of
        // the spin is ignored. The closing 0 shows that the flag is taken back.
        EXPECT_EQ(part(r)->invincible, std::abs(spin) > 6.f) << spin << " degrees a step";
    }
}

TEST_F(RobotBlades, ImpactsCostFuelOffTheBaseLayerByTheirSpeedUpToTen) {
    auto* r = airborne();
    bladeLeg* b = blade(r);
    b->rotVel = 0.f;
    struct Case {
        int layer;
        float relativeSq, cost;
    };
    // The cost is the squared speed over 200, capped at 10: 400 costs 2, 1000 costs 5, and 4000
    // would cost 20 but takes 10. On layer 0 even the fastest impact is free.
    for (const Case c : {Case{0, 4000.f, 0.f}, Case{9, 400.f, 2.f}, Case{9, 4000.f, 10.f}, Case{8, 1000.f, 5.f}}) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " speed squared " << c.relativeSq);
        // Refilled for each case so that the costs do not add up.
        r->fuel = 50.f;
        FakeContact contact(thing(c.layer, "Untagged"), eng::Vec2::up(), {std::sqrt(c.relativeSq), 0.f});
        b->OnCollisionEnter2D(contact.collision);
        EXPECT_NEAR(r->fuel, 50.f - c.cost, 1e-3f);
    }
}

TEST_F(RobotBlades, AFastBladeKnocksBackWhatItStrikesAndSparksButPlainGroundOnlyWhenAllIsFast) {
    auto* r = airborne();
    bladeLeg* b = blade(r);
    struct Case {
        const char* name;
        int layer;
        const char* tag;
        float spin, bladeSq, pelvisSq;
        bool knocks, sparks;
    };
    // Knocking back needs a spin above 5, lower than the 6 for invincibility, and a fast enough
    // blade. On ground the sparks ask for more: a blade at 31 (961 squared) with the pelvis at 18
    // (324) makes them, while a blade at 30 or a pelvis at 17 still knocks back without any.
    for (const Case c : {Case{"a fighter, slow spin", 9, "fighterPart", 5.f, 400.f, 0.f, false, false},
                         Case{"a fighter, fast spin", 9, "fighterPart", 5.5f, 400.f, 0.f, true, true},
                         Case{"a fighter, slow blade", 9, "fighterPart", 10.f, 20.f, 0.f, false, false},
                         Case{"a building", 8, "Untagged", 10.f, 400.f, 0.f, false, false},
                         Case{"loose untagged thing", 0, "Untagged", 10.f, 400.f, 0.f, true, true},
                         Case{"ground, all fast", 0, "ground", 10.f, 961.f, 324.f, true, true},
                         Case{"ground, slow pelvis", 0, "ground", 10.f, 961.f, 289.f, true, false},
                         Case{"ground, slow blade", 0, "ground", 10.f, 900.f, 324.f, true, false}}) {
        SCOPED_TRACE(c.name);
        steps(3);  // the spark pool is ready again, the last thing's push is over
        for (auto& p : sparks->ps) p->gameObject().SetActive(false);
        // A dynamic body is needed here, since a static one would not take up the knock-back.
        eng::GameObject* target = thing(c.layer, c.tag, eng::BodyType2D::Dynamic);
        eng::RigidBody2D* hit = target->GetComponent<eng::RigidBody2D>();
        hit->setGravityScale(0.f);
        // Spin and speeds are written after the steps above, because the blade's own FixedUpdate
        // works out rotVel anew and would replace the value.
        b->rotVel = c.spin;
        part(r)->vel = {std::sqrt(c.bladeSq), 0.f};
        r->getBassin()->setVelocity({std::sqrt(c.pelvisSq), 0.f});
        // 1000 / 150 and 1000 / 200 both make sparks strong enough to show.
        FakeContact contact(target, eng::Vec2::up(), {std::sqrt(1600.f), 0.f});
        b->OnCollisionEnter2D(contact.collision);
        // Read straight after the handler with no step between, so the knock-back must change the
        // velocity at once.
        EXPECT_EQ(hit->velocity().x > 0.f, c.knocks);
        EXPECT_EQ(sparked(), c.sparks);
    }
}

}  // namespace
}  // namespace robottest
