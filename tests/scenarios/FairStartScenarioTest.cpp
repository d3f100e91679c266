// Fair starts: computer fighters standing in practice on the training field keep every block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/partRobot.h"
#include "core/PowerUpFile.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/WeaponId.h"
#include "engine/object/GameObject.h"
#include "support/MatchScenarioFixture.h"

namespace {

int liveBlocks(core::ROBOTCONT_CLASS* f) {
    int n = 0;
    for (body::partRobot* p : f->gameObject().GetComponentsInChildren<body::partRobot>(true)) n += p->liveBlockCount();
    return n;
}

class FairStart : public MatchScenarioFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // No start items: a club in a fighter's hand or jaws would be a blow of its own.
    void SetUp() override {
        MatchScenarioFixture::SetUp();
        ASSERT_TRUE(core::PowerUpFile::write({std::vector<bool>(core::WeaponIdCount, false)}));
    }
};

// Each creature stands in practice for a minute beside a test fighter and loses nothing by its
// own joints, feet or ground contacts.
TEST_P(FairStart, AComputerCreatureStandingInPracticeForAMinuteLosesNoBlock) {
    bootMatch({.characters = {GetParam(), "testFighter"}});
    engine->runSeconds(1.f, kFrame);
    auto list = fightersOf<core::ROBOTCONT_CLASS>();
    ASSERT_EQ(list.size(), 2u);
    core::ROBOTCONT_CLASS* creature = list[0];
    const int before = liveBlocks(creature);
    ASSERT_GT(before, 0);
    engine->runSeconds(60.f, kFrame);
    EXPECT_TRUE(creature->isAlive());
    EXPECT_EQ(liveBlocks(creature), before);
}

INSTANTIATE_TEST_SUITE_P(Creatures, FairStart, ::testing::Values("kaiju", "ape", "squid", "humanoid"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
