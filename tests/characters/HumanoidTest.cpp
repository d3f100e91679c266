// The humanoid robot: its pieces and blocks drawn from the robot atlas, its colour sets and
// punch timings, and its death inside and after the match (pilot, camera, match list).
#include <gtest/gtest.h>

#include <memory>

#include "body/BodyPartTag.h"
#include "body/abstractLife.h"
#include "body/robotCont.h"
#include "characters/common/pilot.h"
#include "characters/CreatureFixture.h"
#include "characters/parts/PartSpriteCache.h"
#include "content/fighter/HumanoidColorSets.h"
#include "content/fighter/HumanoidTemplate.h"
#include "content/fighter/RobotAtlas.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/StubFighter.h"

namespace creaturetest {
namespace {

using characters::parts::PartId;
using characters::parts::PartSpriteCache;

// Builds humanoids from their template and checks how they look, stand, take a blow and die.
// spawn() gives a fighter its layer, match record, camera entry and colours, while rival() adds a
// stub to the match list only, so a test that needs it framed must add it to the camera itself.
// The death tests vary two things, whether the match is over and who is framed, then compare the
// match list, the camera list and the pilots after a short wait.
class Humanoid : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        // Uses the engine held by the base fixture, so the base SetUp has to run first.
        content::registerHumanoid(*engine);
    }
    // At the match's start height by default, over the fixture's ground.
    static constexpr eng::Vec2 kStart{0.f, core::GameManager::StartHeight};
    body::robotCont* spawn(eng::Vec2 at, int colour) {
        eng::GameObject* go = eng::Instantiate([] { return content::buildHumanoid(); }, at, 0.f);
        go->setLayer(kTeamLayer);
        auto* f = go->GetComponent<body::robotCont>();
        auto record = std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 0, colour, 0, 1, 1, 1, 1.f, 1);
        f->initClass(record);
        f->addCam();
        auto* life = go->GetComponent<body::abstractLife>();
        life->setRobotColor(colour);
        life->initColor(1, core::GameManager::SortingBandStep);
        return f;
    }
    testing_support::StubFighter* rival() {
        auto* r = eng::GameObject::Create("rival")->AddComponent<testing_support::StubFighter>();
        r->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
        gm->robotInMatch.emplace_back(r);
        return r;
    }
    std::vector<characters::pilot*> pilots() { return engine->findObjectsOfType<characters::pilot>(false); }
};

TEST_F(Humanoid, ItsPiecesAndBlocksAreCutFromTheRobotAtlas) {
    ground();
    body::robotCont* f = spawn(kStart, 2);
    settle();
    // The head's sprite is the reference: pieces cut from the same atlas share its texture.
    const eng::render::SpritePtr head = PartSpriteCache::GetSprite(PartId::Rob_Head, content::robotAtlas().get());
    ASSERT_TRUE(head);
    int blocks = 0;
    for (eng::render::SpriteRenderer* r : f->gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>(true)) {
        const std::string& name = r->gameObject().name();
        // The painted light and antenna are the only pictures of their own.
        if (name == "light" || name == "antenna" || !r->sprite()) continue;
        EXPECT_EQ(r->sprite()->texture(), head->texture()) << name;
        ++blocks;
    }
    // Keeps the loop honest: were nearly all renderers skipped, the texture checks above would
    // pass without proving anything.
    EXPECT_GT(blocks, 24);
    const auto& visor = f->rl->visor;
    ASSERT_EQ(visor.size(), 1u);
    EXPECT_EQ(visor[0]->sprite(), PartSpriteCache::GetSprite(PartId::Rob_Mask, content::robotAtlas().get()));

    EXPECT_GE(f->rl->colSets.size(), 12u);
    EXPECT_EQ(f->rl->colSets, content::humanoidColorSets());
    // The chest wears set 2's chest colour.
    EXPECT_EQ(f->rl->getRobotColor(), &f->rl->colSets[2]);
    ASSERT_TRUE(f->PUNCH_DATA);
    // The arm must be out and back before the cooldown ends, or a new punch could start during the
    // return.
    EXPECT_LT(f->PUNCH_DATA->punchDuration + f->PUNCH_DATA->punchReturn, f->PUNCH_DATA->punchCooldown);
}

TEST_F(Humanoid, EntersWithItsFeetJustOverTheGround) {
    ground();
    body::robotCont* f = spawn(kStart, 0);
    settle();
    // Starts far above any expected foot, so the first collider replaces it and the minimum over
    // both feet remains.
    float lowest = 100.f;
    for (eng::RigidBody2D* foot : {f->pied1.get(), f->pied2.get()})
        for (const auto& c : partOf(foot)->cl) lowest = std::min(lowest, c->bounds().min.y);
    // A drop of a few units would throw it down in a heap as the fight begins.
    EXPECT_GT(lowest, 0.f);
    EXPECT_LT(lowest, 0.4f);
    // The feet are measured before the release, so the gap is the one the fighter enters with, not
    // one left after a fall.
    releaseMap();
    seconds(3.f);
    // A fighter lying down would have head and pelvis at nearly the same height; 1.2 units between
    // them means it is upright.
    EXPECT_GT(f->tete->position().y, f->bassin->position().y + 1.2f) << "standing";
    EXPECT_TRUE(f->isAlive());
}

TEST_F(Humanoid, OneBlowOnAVitalPieceCostsItBlocksButNotItsLife) {
    ground();
    struct Case {
        const char* name;
        // A pointer to member, so one loop can pick a different body out of a different fighter.
        eng::Ref<eng::RigidBody2D> body::robotCont::*piece;
    };
    const Case cases[] = {{"pelvis", &body::robotCont::bassin},
                          {"belly", &body::robotCont::ventre},
                          {"chest", &body::robotCont::corps},
                          {"head", &body::robotCont::tete}};
    std::vector<body::robotCont*> fighters;
    // One fighter per piece, at x = 0, 10, 20 and 30, so no damage carries over from one case to
    // the next.
    for (size_t i = 0; i < std::size(cases); ++i)
        fighters.push_back(spawn({10.f * static_cast<float>(i), kStart.y}, 0));
    settle();
    for (size_t i = 0; i < std::size(cases); ++i) {
        body::robotCont* f = fighters[i];
        body::partRobot* part = partOf((f->*cases[i].piece).get());
        const int before = part->liveBlockCount();
        // Several blows' worth of blocks, as the other fighters' trunks hold.
        EXPECT_GE(before, 6) << cases[i].name;
        // The blow lands in the middle of the piece; the blocks resting on the one hit go too.
        body::parts* hit = part->nearestTakenBlock(part->transform().position());
        ASSERT_TRUE(hit) << cases[i].name;
        // A single break; further losses come from blocks that rested on this one, so the count
        // may drop by more than one.
        hit->destroyPart({}, nullptr);
        EXPECT_LT(part->liveBlockCount(), before) << cases[i].name;
        EXPECT_TRUE(f->isAlive()) << cases[i].name;
    }
}

TEST_F(Humanoid, ADeathInTheMatchThrowsAPilotInTheHeadColourAndKeepsTheFallenFramed) {
    ground();
    auto* other = rival();
    // rival() does not frame its stub, and the camera needs two entries here to show which one is
    // dropped.
    camera->rcCam.emplace_back(other);
    body::robotCont* f = spawn(kStart, 4);
    releaseMap();
    seconds(2.f);
    ASSERT_EQ(camera->rcCam.size(), 2u);
    f->destroyBot();
    EXPECT_FALSE(f->isAlive());
    // The fallen fighter leaves the match list at once, with only the rival left; the camera and
    // the pilot are checked after the wait.
    EXPECT_EQ(gm->robotInMatch.size(), 1u);
    seconds(0.3f);
    // Two framed: the fallen one stays, the other goes.
    ASSERT_EQ(camera->rcCam.size(), 1u);
    EXPECT_EQ(camera->rcCam[0].get(), f);
    ASSERT_EQ(pilots().size(), 1u);
    for (auto* r : pilots()[0]->gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>(true))
        EXPECT_EQ(r->color(), content::humanoidColorSets()[4].Tete);
    EXPECT_TRUE(exceptionLines.empty());
}

TEST_F(Humanoid, AnUnframedDeathLeavesTheCameraAsItIs) {
    ground();
    auto* a = rival();
    auto* b = rival();
    body::robotCont* f = spawn(kStart, 0);
    // spawn() framed the fighter, so the list is emptied and refilled with the two rivals, leaving
    // the one about to die out of it.
    camera->rcCam.clear();
    camera->rcCam.emplace_back(a);
    camera->rcCam.emplace_back(b);
    releaseMap();
    seconds(2.f);
    f->destroyBot();
    seconds(0.3f);
    // Had the death narrowed the view as it does for a framed fighter, fewer than two would
    // remain.
    EXPECT_EQ(camera->rcCam.size(), 2u);
}

TEST_F(Humanoid, ADeathAfterTheMatchHidesTheVisorAndTouchesNothingElse) {
    ground();
    auto* other = rival();
    body::robotCont* f = spawn(kStart, 1);
    releaseMap();
    seconds(2.f);
    // Set after the fighter has settled and before the death, since destroyBot has to find the
    // match already over.
    gm->endGame = true;
    f->destroyBot();
    EXPECT_FALSE(f->isAlive());
    for (const auto& v : f->rl->visor) EXPECT_FALSE(v->enabled());
    seconds(0.3f);
    // The rival and the dead fighter both stay listed, unlike a death during the match, which
    // removes the fallen one.
    EXPECT_EQ(gm->robotInMatch.size(), 2u);
    // Only spawn() framed anyone in this test, so the single entry is the dead fighter itself.
    EXPECT_EQ(camera->rcCam.size(), 1u);
    EXPECT_EQ(camera->rcCam[0].get(), f);
    EXPECT_TRUE(pilots().empty());
    (void)other;
}

}  // namespace
}  // namespace creaturetest
