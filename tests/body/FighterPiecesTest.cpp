// The assembled fighter's controller (facing, arming, ground counter, death), a hand's blow on
// another fighter, and the facing pieces that follow the fighter's side and its part's blocks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "body/AbsVisual.h"
#include "body/MegaPunch.h"
#include "body/absPartConnect.h"
#include "body/abstConnectPartarta.h"
#include "body/abstractLife.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "body/robotCont.h"
#include "core/NotImplementedError.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec2;

// Runs a fighter's controller, a hand's blow and the pieces that follow its side on objects put
// together by hand, then checks the state they leave. FighterPieces starts the engine without
// gravity, so a body's velocity comes from the test or the code under test. HandBlow and
// FacingPieces build on its fighter(): one sets two fighters apart and passes contacts straight to
// the blow's handler, the other hangs a visor and a light on a chest part and changes the
// remembered side and the block count. Both step the engine once before a test body runs, and
// timed behaviour is checked by advancing the clock.
class FighterPieces : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine).setGravity({});
    }

    // A fighter whose eleven bodies are loose pieces under its root, at x.
    body::robotCont* fighter(const char* name, float x, int layer = 6) {
        eng::GameObject* root = eng::GameObject::Create(name);
        root->transform().setPosition({x, 0.f});
        auto* rc = root->AddComponent<body::robotCont>();
        // Parents the piece before placing it, so `at` is relative to the root and x shifts the
        // whole fighter. The pieces get bodies but no colliders, so pairs such as the two legs can
        // share a spot without touching.
        auto piece = [&](const char* n, Vec2 at) {
            eng::GameObject* go = eng::GameObject::Create(n, &root->transform());
            go->setLayer(layer);
            go->transform().setLocalPosition(at);
            return eng::Ref<eng::RigidBody2D>(go->AddComponent<eng::RigidBody2D>());
        };
        rc->corps = piece("corps", {0.f, 1.f});
        rc->ventre = piece("ventre", {0.f, 0.5f});
        rc->bassin = piece("bassin", {0.f, 0.f});
        rc->tete = piece("tete", {0.f, 1.6f});
        rc->jambe1 = piece("jambe1", {0.f, -0.5f});
        rc->jambe2 = piece("jambe2", {0.f, -0.5f});
        rc->pied1 = piece("pied1", {0.f, -1.f});
        rc->pied2 = piece("pied2", {0.f, -1.f});
        rc->epaule1 = piece("epaule1", {0.f, 1.f});
        rc->epaule2 = piece("epaule2", {0.f, 1.f});
        rc->bras1 = piece("bras1", {0.f, 0.5f});
        rc->bras2 = piece("bras2", {0.f, 0.5f});
        return rc;
    }
    // Leaves out the head, which fighter() also builds, so a test can expect the same velocity of
    // every body in the list and check the head apart.
    static std::vector<eng::RigidBody2D*> eleven(body::robotCont* f) {
        return {f->getCorps(), f->getVentre(), f->getBassin(), f->getLeg1(), f->getLeg2(), f->getFoot1(),
                f->getFoot2(), f->getEpaule1(), f->getEpaule2(), f->getMain1(), f->getMain2()};
    }
};

// The two fighters stand on either side of x = 0: the one at 3 must turn to -1, while the one at
// -3 keeps a power direction of 0.
TEST_F(FighterPieces, TheControllerFacesTheCentreArmsItselfAndCountsItsGroundSteps) {
    body::robotCont* right = fighter("right", 3.f);
    body::robotCont* left = fighter("left", -3.f);
    // Both constraints are set before the first step so that the checks after arming can show them
    // cleared.
    right->bassin->setConstraints(eng::Constraints2D::FreezeAll);
    right->corps->setFreezeRotation(true);
    steps(1);
    EXPECT_EQ(right->getDirPower().x, -1.f);
    EXPECT_EQ(right->getDirection().x, -1.f);
    EXPECT_EQ(left->getDirPower().x, 0.f);
    EXPECT_FALSE(right->started);
    right->punch();
    EXPECT_TRUE(right->onPunch.size() == 0 && !right->punching);  // not armed yet

    engine->runSeconds(1.8f, 0.02f);
    EXPECT_TRUE(right->started && right->canPunch);
    EXPECT_EQ(right->bassin->constraints(), eng::Constraints2D::None);
    EXPECT_EQ(right->corps->constraints(), eng::Constraints2D::None);
    EXPECT_TRUE(right->getGroundTime());  // 200 steps while waiting

    // Emptying the counter first makes the next reading depend on the ground contact alone. That
    // contact lasts through 99 steps and runs out on the 100th, so the two checks sit on either
    // side of the edge.
    right->setGroundTime(0);
    EXPECT_FALSE(right->getGroundTime());
    right->setGroundColl({1.f, 2.f});
    steps(99);
    EXPECT_TRUE(right->getGroundTime());
    steps(1);
    EXPECT_FALSE(right->getGroundTime());
    EXPECT_THROW(right->getFuel(), core::NotImplementedError);
    // Nothing was assigned as a grab, so the getter must hand back null rather than fail.
    EXPECT_EQ(right->getGrab(2), nullptr);
    EXPECT_EQ(right->getNumFinger2(), 3);
}

TEST_F(FighterPieces, TheHeadLossDeathHidesTheVisorAndRunsOnce) {
    body::robotCont* f = fighter("f", -3.f);
    auto* life = f->gameObject().AddComponent<body::abstractLife>();
    f->rl = life;
    eng::render::ShapePainter painter(2, 2, eng::Color::white());
    auto* visor = eng::GameObject::Create("visor", &f->transform())->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(4.f));
    life->visor.emplace_back(visor);
    steps(1);
    f->destroyBot();
    EXPECT_FALSE(f->isAlive());
    EXPECT_FALSE(f->enabled());
    EXPECT_FALSE(visor->enabled());
    // Switched back on as a marker: if lostHead() ran the death again after destroyBot(), the
    // visor would be hidden once more.
    visor->setEnabled(true);
    f->lostHead();
    EXPECT_TRUE(visor->enabled());  // a second death changes nothing
}

TEST_F(FighterPieces, ThePunchAssetTimesTheStrokeThePullBackAndTheRearming) {
    body::robotCont* f = fighter("f", -3.f);
    auto timings = std::make_shared<body::PUNCH_DATA>();
    timings->punchDuration = 0.15f;
    timings->punchReturn = 0.1f;
    timings->punchCooldown = 1.f;
    // The timings are in place before the controller's first step.
    f->PUNCH_DATA = timings;
    int fired = 0;
    f->onPunch.add([&fired] { ++fired; });
    engine->runSeconds(1.9f, 0.01f);
    ASSERT_TRUE(f->canPunch);
    f->punch();
    EXPECT_EQ(fired, 1);
    // Times count from the punch, and the samples lie 0.01 s either side of an edge: the stroke
    // ends at 0.15, the pull back at 0.15 + 0.1 = 0.25, and the re-arming comes at 1.0, so the
    // cooldown runs from the punch and not from the end of the pull back.
    struct Moment {
        float at;
        bool punching, unPunching, canPunch;
    } moments[] = {{0.14f, true, false, false}, {0.16f, false, true, false}, {0.24f, false, true, false},
                   {0.26f, false, false, false}, {0.99f, false, false, false}, {1.01f, false, false, true}};
    float now = 0.f;
    for (const Moment& m : moments) {
        // Advances by the gap since the last sample only, for example 0.16 - 0.14 = 0.02 s, which
        // is two steps.
        engine->runSeconds(m.at - now, 0.01f);
        now = m.at;
        EXPECT_EQ(f->punching, m.punching) << m.at;
        EXPECT_EQ(f->unPunching, m.unPunching) << m.at;
        EXPECT_EQ(f->canPunch, m.canPunch) << m.at;
        // A refused punch must neither fire the event nor restart the timings, or the later
        // samples would shift. The last sample is left out because a punch there would be accepted
        // and raise the count to 2.
        if (!m.canPunch) f->punch();  // refused while it re-arms
    }
    EXPECT_EQ(fired, 1);
}

class HandBlow : public FighterPieces {
protected:
    void SetUp() override {
        FighterPieces::SetUp();
        striker = fighter("striker", -1.f, 6);
        victim = fighter("victim", 1.f, 9);
        // The blow gets its speed from the striker's chest part, so strike() sets the velocity
        // there and not on the hand.
        chestPart = striker->corps->gameObject().AddComponent<body::partRobot>();
        chestPart->rc = striker;
        blow = striker->bras1->gameObject().AddComponent<body::MegaPunch>();
        blow->rc = striker;
        blow->main1 = true;
        blow->pr = chestPart;
        steps(1);
    }
    // A contact of the striking hand with the victim's chest piece.
    void strike(Vec2 velocity) {
        // The same velocity goes to the part and to the contact, so both sources a blow could read
        // agree.
        chestPart->vel = velocity;
        // The collision keeps a pointer to this local list, so the handler has to be called before
        // the function returns.
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = victim->corps->position();
        eng::Collision2D c;
        c.gameObject = &victim->corps->gameObject();
        c.rigidbody = victim->corps.get();
        c.relativeVelocity = velocity;
        c.setSource(&points, [](const eng::Collision2D& col, std::vector<eng::ContactPoint2D>& out) {
            out = *static_cast<const std::vector<eng::ContactPoint2D>*>(col.source());
        });
        blow->OnCollisionEnter2D(c);
    }
    body::robotCont* striker = nullptr;
    body::robotCont* victim = nullptr;
    body::partRobot* chestPart = nullptr;
    body::MegaPunch* blow = nullptr;
};

// The squared speed of 100 passes the limit of 90 and the angle to the hand's axis is 0, so each
// listed body gains 10 / 5 = 2 downwards.
TEST_F(HandBlow, ACleanBlowMovesEveryBodyOfTheFighterHitByAFifthOfTheStrike) {
    // The hand hangs (down axis straight down) and the strike comes down along it at 10 units/s.
    strike({0.f, -10.f});
    EXPECT_EQ(blow->rc_hit.get(), victim);
    for (eng::RigidBody2D* b : eleven(victim)) EXPECT_NEAR(b->velocity().y, -2.f, 1e-4f) << b->gameObject().name();
    EXPECT_NEAR(victim->getHead()->velocity().y, 0.f, 1e-4f);  // the head is not among them
}

// Off the line, the punch share acts alone: a tenth of a fast strike, 10 / 10 = 1, and a fifth of
// a slow one, 4 / 5 = 0.8. Speeds add up between the two strikes, so the second check reads y,
// which the first left at 0.
TEST_F(HandBlow, APunchingFirstHandAddsItsOwnShareEvenOffTheCleanLine) {
    striker->punching = true;
    strike({10.f, 0.f});  // 90 degrees off the hand's axis: not clean
    for (eng::RigidBody2D* b : eleven(victim)) EXPECT_NEAR(b->velocity().x, 1.f, 1e-4f);
    strike({0.f, -4.f});  // slow (16 < 26): a fifth; slow for a clean blow too
    EXPECT_NEAR(victim->getCorps()->velocity().y, -0.8f, 1e-4f);
}

// Each strike fails one condition alone: the first is on the line but too slow, the second is fast
// enough but too far off the axis.
TEST_F(HandBlow, ABlowTooSlowOrOffTheLineLeavesTheFighter) {
    strike({0.f, -9.f});              // 81 < 90
    strike(Vec2::Rotate({0.f, -10.f}, 45.f));  // 45 degrees off
    for (eng::RigidBody2D* b : eleven(victim)) EXPECT_NEAR(b->velocity().magnitude(), 0.f, 1e-4f);
}

class FacingPieces : public FighterPieces {
protected:
    void SetUp() override {
        FighterPieces::SetUp();
        rc = fighter("f", -2.f);
        eng::GameObject& chest = rc->corps->gameObject();
        part = chest.AddComponent<body::partRobot>();
        part->rc = rc;
        for (int i = 0; i < 3; ++i) {
            auto* block = eng::GameObject::Create("block", &chest.transform())->AddComponent<body::parts>();
            part->bloc.emplace_back(block);
        }
        eng::render::ShapePainter painter(2, 2, eng::Color::white());
        visual = eng::GameObject::Create("visor", &chest.transform());
        // The offset from the centre line lets mirroring show as a change of sign in x.
        visual->transform().setLocalPosition({0.3f, 0.1f});
        visual->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(4.f));
        visual->AddComponent<body::AbsVisual>();
        light = eng::GameObject::Create("light", &chest.transform());
        light->transform().setLocalPosition({0.2f, 0.4f});
        light->transform().setLocalRotation(30.f);
        light->AddComponent<body::absPartConnect>();
        steps(1);
        // Set after the first step, so a test begins with a whole part whatever that step did to
        // the count.
        part->blocActive = 3;
    }
    bool flipped() const { return visual->GetComponent<eng::render::SpriteRenderer>()->flipX(); }

    body::robotCont* rc = nullptr;
    body::partRobot* part = nullptr;
    eng::GameObject* visual = nullptr;
    eng::GameObject* light = nullptr;
};

TEST_F(FacingPieces, AVisorFollowsTheRememberedSideAndGoesWithTheLastBlock) {
    EXPECT_FALSE(flipped());  // left of the centre: as made
    engine->runSeconds(0.3f, 0.02f);
    rc->dirMemo = {-1.f, 0.f};
    // Each change gets 0.12 s, six steps, to reach the piece before it is checked.
    engine->runSeconds(0.12f, 0.02f);
    EXPECT_TRUE(flipped());
    EXPECT_FLOAT_EQ(visual->transform().localPosition().x, -0.3f);
    rc->dirMemo = {0.f, 1.f};  // no side: it keeps its side
    engine->runSeconds(0.12f, 0.02f);
    EXPECT_TRUE(flipped());
    rc->dirMemo = {1.f, 0.f};
    engine->runSeconds(0.12f, 0.02f);
    EXPECT_FALSE(flipped());
    EXPECT_FLOAT_EQ(visual->transform().localPosition().x, 0.3f);
    // One block left still shows the visor; it takes a count of 0 to hide it.
    part->blocActive = 1;
    engine->runSeconds(0.12f, 0.02f);
    EXPECT_TRUE(visual->activeSelf());
    part->blocActive = 0;
    engine->runSeconds(0.12f, 0.02f);
    EXPECT_FALSE(visual->activeSelf());
}

TEST_F(FacingPieces, AConnectedPieceHidesAtTheFirstLostBlockAndShowsWhenWholeAgain) {
    // Gives the piece time to record the full count of 3, against which later losses are measured.
    engine->runSeconds(0.35f, 0.02f);
    auto* connect = light->GetComponent<body::absPartConnect>();
    EXPECT_EQ(connect->maxHpBloc, 3);
    EXPECT_TRUE(light->activeSelf());
    rc->dirMemo = {-1.f, 0.f};
    engine->runSeconds(0.12f, 0.02f);
    EXPECT_FLOAT_EQ(light->transform().localPosition().x, -0.2f);
    // Compared as an angle difference, so 330 degrees would count as -30.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(light->transform().localRotation(), -30.f), 0.f, 1e-3f);
    part->blocActive = 2;
    engine->runSeconds(0.12f, 0.02f);
    EXPECT_FALSE(light->activeSelf());
    // The light is inactive by now, so whatever shows it again has to keep working while its
    // object is off.
    part->blocActive = 3;
    engine->runSeconds(0.12f, 0.02f);
    EXPECT_TRUE(light->activeSelf());
}

// The light also carries the piece that hides at a lost block. No step runs between these calls,
// so a change here can come from OndestroyPart() alone.
TEST_F(FacingPieces, APieceBoundToItsPartGoesWhenTooFewBlocksAreLeft) {
    auto* hide = light->AddComponent<body::abstConnectPartarta>();
    hide->part = part;
    part->blocActive = 3;
    hide->OndestroyPart();
    EXPECT_TRUE(light->activeSelf());
    part->blocActive = 2;
    hide->OndestroyPart();
    EXPECT_FALSE(light->activeSelf());
}

}  // namespace
