// Ambient life in matches: the harbour's boat floats on the water and rights itself when tipped.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/Water2D.h"
#include "world/boatBehav.h"

namespace {

class AmbientLifeScenario : public MatchScenarioFixture {};

TEST_F(AmbientLifeScenario, TheHarbourBoatFloatsAndRightsItselfWhenTipped) {
    bootMatch({.map = "harbour"});
    engine->runSeconds(3.f, kFrame);
    auto boats = eng::FindObjectsOfType<world::boatBehav>();
    ASSERT_EQ(boats.size(), 1u);
    eng::RigidBody2D* rb = boats[0]->rb;
    ASSERT_TRUE(rb);
    auto waters = eng::FindObjectsOfType<world::Water2D>(true);
    ASSERT_EQ(waters.size(), 1u);
    const float surface = waters[0]->GetSurfaceY(rb->position().x);
    EXPECT_NEAR(rb->position().y, surface, 0.5f) << "afloat at the surface";
    EXPECT_LT(std::fabs(eng::Mathf::DeltaAngle(0.f, rb->rotation())), 5.f) << "upright";

    rb->setRotation(30.f);
    rb->setAngularVelocity(0.f);
    engine->runSeconds(5.f, kFrame);
    EXPECT_LT(std::fabs(eng::Mathf::DeltaAngle(0.f, rb->rotation())), 5.f) << "back upright within 5 s";
    EXPECT_NEAR(rb->position().y, waters[0]->GetSurfaceY(rb->position().x), 0.5f) << "still afloat";
}

}  // namespace
