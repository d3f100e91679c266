// The volcano in a match: a fighter that falls into a lava moat where no lift catches it sinks
// and dies, and the other wins; the slabs sink and rise under the fighters; a steam vent throws a fighter up.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/fighter/testFighterCont.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/mapBounds.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/autoMove.h"
#include "world/lava.h"
#include "world/souffleur.h"
#include "world/volcanoCont.h"

namespace {

class VolcanoScenario : public MatchScenarioFixture {
protected:
    // Moves every body of `f` by `by`, at rest.
    static void shift(content::testFighterCont& f, eng::Vec2 by) {
        for (eng::RigidBody2D* b : f.getRobotLife()->getAllRb()) {
            b->SetTransform(b->position() + by, b->rotation());
            b->setVelocity({});
        }
    }
};

TEST_F(VolcanoScenario, AFighterDroppedIntoTheLavaDiesAndTheOtherWins) {
    bootMatch({.map = "volcano"});
    engine->runSeconds(1.5f, kFrame);
    EXPECT_EQ(field("map"), "volcano");
    ASSERT_EQ(eng::FindObjectsOfType<world::lava>(true).size(), 1u);
    const core::mapBounds* bounds = core::mapBounds::Instance.get();
    ASSERT_NE(bounds, nullptr);
    auto list = fightersOf<content::testFighterCont>();
    ASSERT_EQ(list.size(), 2u);
    content::testFighterCont* dropped = list[0]->getBassin()->position().x > 0.f ? list[0] : list[1];
    const int droppedTeam = dropped->getClass()->team;
    // The rock lift that rides in the right-hand moat is parked high over it, out of the way; the
    // fighter goes into the moat below the floor.
    world::autoMove* lift = nullptr;
    for (world::autoMove* m : eng::FindObjectsOfType<world::autoMove>(true))
        if (m->transform().position().x > 0.f) lift = m;
    ASSERT_NE(lift, nullptr);
    lift->setEnabled(false);
    const float moatX = lift->transform().position().x;
    auto* liftBody = lift->GetComponent<eng::RigidBody2D>();
    ASSERT_NE(liftBody, nullptr);
    liftBody->SetTransform({moatX, 20.f}, 0.f);
    const eng::Vec2 pelvis = dropped->getBassin()->position();
    shift(*dropped, eng::Vec2{moatX, -3.f} - pelvis);
    float deepest = 1e9f;
    for (int frame = 0; frame < static_cast<int>(5.f / kFrame) && dropped->isAlive(); ++frame) {
        engine->runFrames(1, kFrame);
        deepest = std::min(deepest, dropped->getBassin()->position().y);
    }
    EXPECT_FALSE(dropped->isAlive());
    EXPECT_LT(deepest, bounds->killMin.y);
    engine->runSeconds(2.f, kFrame);
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("out_of_map"), "1");
    EXPECT_EQ(field("winner_team"), std::to_string(1 - droppedTeam));
}

// Over two ticks, one middle slab sinks to its low mark and comes back; a fighter dropped onto a
// vent's mouth is thrown up over the floor.
TEST_F(VolcanoScenario, ASlabSinksAndRisesAndAVentThrowsAFighterUp) {
    bootMatch({.map = "volcano"});
    engine->runSeconds(0.5f, kFrame);
    auto volcanoes = eng::FindObjectsOfType<world::volcanoCont>(true);
    ASSERT_EQ(volcanoes.size(), 1u);
    const world::volcanoCont* v = volcanoes[0];
    ASSERT_EQ(v->terrain.size(), 3u);
    engine->runSeconds(9.3f, kFrame);  // 9.8 s: a slab is down
    ASSERT_TRUE(v->modified);
    const eng::GameObject* slab = v->terrain[static_cast<size_t>(v->selectTerrain)].get();
    ASSERT_NE(slab, nullptr);
    EXPECT_NEAR(slab->transform().position().y, v->lowValue, 0.05f);
    engine->runSeconds(5.f, kFrame);  // 14.8 s: back up
    EXPECT_FALSE(v->modified);
    EXPECT_NEAR(slab->transform().position().y, v->hightValue, 0.05f);

    auto list = fightersOf<content::testFighterCont>();
    ASSERT_EQ(list.size(), 2u);
    content::testFighterCont* f = list[0];
    auto vents = eng::FindObjectsOfType<world::souffleur>(true);
    ASSERT_EQ(vents.size(), 2u);
    const eng::Vec2 mouth = vents[0]->transform().position();
    shift(*f, eng::Vec2{mouth.x, 2.f} - f->getBassin()->position());
    float highest = -1e9f;
    for (int frame = 0; frame < static_cast<int>(3.f / kFrame); ++frame) {
        engine->runFrames(1, kFrame);
        highest = std::max(highest, f->getBassin()->position().y);
    }
    EXPECT_GT(highest, 5.f) << "thrown well over where it stood";
    EXPECT_TRUE(f->isAlive());
}

}  // namespace
