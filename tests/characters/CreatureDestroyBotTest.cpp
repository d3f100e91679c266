// A creature killed from outside (leaving the map) dies through its own death, once.
#include <gtest/gtest.h>

#include <ostream>

#include "characters/CreatureFixture.h"
#include "content/ape/ApeTemplate.h"
#include "content/kaiju/KaijuTemplate.h"
#include "content/shark/SharkTemplate.h"
#include "content/snake/SnakeTemplate.h"
#include "content/squid/SquidTemplate.h"
#include "content/starfish/StarfishTemplate.h"
#include "core/victoryCount.h"
#include "support/StubFighter.h"

namespace creaturetest {
namespace {

struct Kind {
    const char* name;
    // A plain function pointer, so the lambdas given below must capture nothing.
    CreatureTest::Builder build;
};

// Lets GoogleTest print a parameter by its name in messages instead of as raw bytes. It has to
// stay in the namespace of Kind to be found.
std::ostream& operator<<(std::ostream& out, const Kind& c) { return out << c.name; }

class CreatureDestroyBot : public CreatureTest, public testing::WithParamInterface<Kind> {};

TEST_P(CreatureDestroyBot, RunsTheCreaturesOwnDeathOnce) {
    // The rival gives the match a second side. Without it the death would leave nobody, and no
    // victory could be counted for player 2.
    auto* rival = eng::GameObject::Create("rival")->AddComponent<testing_support::StubFighter>();
    rival->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
    gm->robotInMatch.emplace_back(rival);
    ground();
    characters::creatureCont* f = spawnCreature(GetParam().build, {0.f, 4.9f});
    releaseMap();
    // By now the creature has been released and has entered itself in robotInMatch beside the
    // rival, which was put there by hand; hence the size of 2 below.
    seconds(2.2f);
    ASSERT_TRUE(f->isAlive());
    ASSERT_EQ(gm->robotInMatch.size(), 2u);

    f->destroyBot();
    // These checks follow with no step in between, so the death has to take effect within the
    // call: the creature is off, out of the match and the win is counted.
    EXPECT_FALSE(f->isAlive());
    EXPECT_FALSE(f->enabled());
    EXPECT_EQ(gm->robotInMatch.size(), 1u);
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(core::victoryCount::instance->victoryPl2, 1);

    // Once dead, a second call changes nothing, and the death's timed steps run out quietly.
    EXPECT_NO_THROW(f->destroyBot());
    // Time for the steps that the death put off. A second count of the win or an exception from
    // one of them would show in the checks below.
    seconds(1.f);
    EXPECT_FALSE(f->isAlive());
    EXPECT_EQ(gm->robotInMatch.size(), 1u);
    EXPECT_EQ(core::victoryCount::instance->victoryPl2, 1);
    EXPECT_TRUE(exceptionLines.empty());
}

// The last argument names each case after its kind. Those names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, CreatureDestroyBot,
                         testing::Values(Kind{"kaiju", [] { return content::buildKaiju(); }},
                                         Kind{"ape", [] { return content::buildApe(); }},
                                         Kind{"snake", [] { return content::buildSnake(); }},
                                         Kind{"squid", [] { return content::buildSquid(); }},
                                         Kind{"starfish", [] { return content::buildStarfish(); }},
                                         Kind{"shark", [] { return content::buildShark(); }}),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace creaturetest
