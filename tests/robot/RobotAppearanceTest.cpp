// The robot fighter's appearance on a manual clock: the slot's drawing band and colours, the
// bodies and push fields after spawning by team layer, the visor that faces the stick and breaks,
// and the markings that fall off with their blocks.
#include <map>
#include <string>

#include "body/parts.h"
#include "core/ROBOT_COLOR.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotFixture.h"
#include "robot/spriteInPart.h"
#include "robot/visorRobot.h"

namespace robottest {
namespace {

using robot::RobotController;

// Checks the look by reading sprites, masks and layers straight from the robot's parts, mostly
// through life(r). The band and colour tests build a bare robot and call setRobotColor and then
// initColor themselves, so they can compare it with its state before. The others use a robot from
// the fixture's spawn or ready and let time run, since the layers, visor and markings are handled
// by the robot's own steps. Tests that go through several robots destroy each one and step once
// before making the next.
class RobotLook : public RobotTest {
protected:
    // Joins the layers into one mask by or, so the order of the list does not matter and a layer
    // named twice does no harm.
    static uint32_t bits(std::initializer_list<int> layers) {
        uint32_t m = 0;
        for (int l : layers) m |= eng::LayerMask::Bit(l);
        return m;
    }
    // Searches the whole tree below the robot and gives null when the name is not found, so
    // callers check the result before using it.
    static eng::GameObject* child(RobotController* r, const std::string& name) {
        eng::Transform* t = r->transform().FindDeep(name);
        return t ? &t->gameObject() : nullptr;
    }
};

TEST_F(RobotLook, TheSlotRaisesEverySpriteIntoItsBandAndTheGaugesFollowTheBoots) {
    struct Case {
        int slot, raise;
    };
    // The raise is the slot times the 15 handed to initColor below: slot 3 gives 3 x 15 = 45, and
    // slot 0 leaves the orders as built.
    for (const Case c : {Case{0, 0}, Case{3, 45}}) {
        SCOPED_TRACE(c.slot);
        eng::GameObject* go = eng::Instantiate([] { return content::buildRobot(); }, {0.f, 5.f}, 0.f);
        auto* r = go->GetComponent<RobotController>();
        // The orders as built, noted before initColor changes them. Inactive children are
        // included, so a sprite that is hidden now must still move with the rest.
        std::map<const eng::render::SpriteRenderer*, int> before;
        for (auto* s : go->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) before[s] = s->sortingOrder();
        life(r).setRobotColor(2);
        life(r).initColor(c.slot, 15);
        const int boot1 = life(r).pied[0]->sortingOrder();
        const int boot2 = life(r).pied[1]->sortingOrder();
        EXPECT_EQ(boot1, before[life(r).pied[0].get()] + c.raise);
        for (size_t i = 0; i < RobotController::Jets; ++i) {
            // The first three gauges take the order of the first boot and the others that of the
            // second.
            const int want = i < 3 ? boot1 : boot2;
            EXPECT_EQ(r->fuelBar[i]->sortingOrder(), want) << i;
            EXPECT_EQ(r->fuelBarBack[i]->sortingOrder(), want) << i;
            // Gauges copy a boot's order instead of adding the raise to their own, so they leave
            // the map before the general check below.
            before.erase(r->fuelBar[i].get());
            before.erase(r->fuelBarBack[i].get());
        }
        for (const auto& [s, order] : before) EXPECT_EQ(s->sortingOrder(), order + c.raise) << s->gameObject().name();
        eng::Destroy(go);
        steps(1);
    }
}

TEST_F(RobotLook, EachRegionTakesItsColourOfTheSetAndTheNeckKeepsItsOwn) {
    eng::GameObject* go = eng::Instantiate([] { return content::buildRobot(); }, {0.f, 5.f}, 0.f);
    auto* r = go->GetComponent<RobotController>();
    robot::robotLife& l = life(r);
    // Read before colouring, as the neck has no entry in the table below and must come out
    // unchanged.
    const eng::Color neck = l.cou[0]->color();
    l.setRobotColor(5);
    l.initColor(1, 15);
    const core::ROBOT_COLOR& set = l.colSets[5];
    // Compares addresses: the chosen colours are the entry in colSets itself, not a copy of it.
    ASSERT_EQ(l.getRobotColor(), &set);
    EXPECT_GE(l.colSets.size(), 12u);
    EXPECT_EQ(l.visor->color(), set.Visor);
    struct Region {
        const char* name;
        const characters::creatureLife::SpriteList& sprites;
        eng::Color colour;
    };
    // Pairs the sprite lists with their colours. The names differ in one place: the avantBras
    // sprites take the colour called bras.
    for (const Region& g : {Region{"Tete", l.Tete, set.Tete}, Region{"corps", l.corps, set.corps}, Region{"ventre", l.ventre, set.ventre},
                            Region{"bassin", l.bassin, set.bassin}, Region{"jambe", l.jambe, set.jambe}, Region{"pied", l.pied, set.pied},
                            Region{"avantBras", l.avantBras, set.bras}, Region{"main", l.main, set.main}}) {
        SCOPED_TRACE(g.name);
        // An empty list would let the loop below pass without checking a single sprite.
        ASSERT_FALSE(g.sprites.empty());
        for (const auto& s : g.sprites) EXPECT_EQ(s->color(), g.colour);
    }
    EXPECT_EQ(l.cou[0]->color(), neck);
}

TEST_F(RobotLook, AfterSpawningTheBodiesTakeTheTeamLayerAndThePushFieldsReachTheOtherTeams) {
    struct Case {
        int layer;
        uint32_t others;
    };
    // A team owns two layers, and a push field must reach both layers of the other three teams.
    // For layer 9 that is 6, 10, 14, 12, 15 and 13, without its own 9 and 11. Layer 8 belongs to
    // no team here and gets an empty mask.
    const uint32_t team6 = bits({6, 10}), team9 = bits({9, 11}), team14 = bits({14, 12}), team15 = bits({15, 13});
    for (const Case c : {Case{6, team9 | team14 | team15}, Case{9, team6 | team14 | team15}, Case{14, team6 | team9 | team15},
                         Case{15, team6 | team9 | team14}, Case{8, 0u}}) {
        SCOPED_TRACE(c.layer);
        auto* r = spawn({0.f, 5.f}, true, c.layer);
        // Taken right after spawning, to be compared once the steps below have run.
        const float chestMass = r->getCorps()->mass();
        seconds(0.1f);
        EXPECT_EQ(life(r).pe->colliderMask(), c.others);
        for (const auto& f : life(r).footPropulse) EXPECT_EQ(f->colliderMask(), c.others);
        for (eng::RigidBody2D* b : life(r).getAllRb()) EXPECT_EQ(b->gameObject().layer(), c.layer) << b->gameObject().name();
        EXPECT_FLOAT_EQ(r->getCorps()->mass(), chestMass) << "a fighter of scale 1 keeps its masses";
        eng::Destroy(&r->gameObject());
        steps(1);
    }
}

TEST_F(RobotLook, TheVisorFacesTheStickAndGoesOnTheFourthHit) {
    auto* r = spawn({7.f, 4.9f});
    steps(1);
    auto* visor = r->GetComponent<robot::visorRobot>();
    ASSERT_NE(visor, nullptr);
    eng::render::SpriteRenderer* glass = visor->sp.get();
    const float x = visor->visorOffsetX;
    ASSERT_GT(x, 0.f);
    EXPECT_TRUE(glass->flipX()) << "right of the centre it looks left";
    // Turning left mirrors the offset along with the sprite, so the glass moves to the other side
    // of the head.
    EXPECT_FLOAT_EQ(glass->transform().localPosition().x, -x);
    struct Case {
        float stick;
        bool left;
    };
    // The order of the cases matters, because a weak stick keeps the last side. After 0.5 the
    // visor stays right at 0.05; after -0.2 it stays left even at 0.1, until 1 turns it back.
    for (const Case c : {Case{0.5f, false}, Case{0.05f, false}, Case{-0.2f, true}, Case{-0.1f, true}, Case{0.1f, true}, Case{1.f, false}}) {
        SCOPED_TRACE(c.stick);
        r->setDirection({c.stick, 0.f});
        steps(1);
        EXPECT_EQ(glass->flipX(), c.left);
        EXPECT_FLOAT_EQ(glass->transform().localPosition().x, c.left ? -x : x);
    }

    releaseMap();
    seconds(2.2f);
    // The head's lost blocks are the visor's hits.
    breakBlock(partOf(r->getHead()), 0);
    // The broken block was the first hit and leaves 3. Two direct hits keep the glass on, and the
    // third of them, the fourth in all, hides it.
    EXPECT_EQ(visor->visorLife, 3);
    visor->BrockVisor();
    visor->BrockVisor();
    EXPECT_TRUE(glass->gameObject().activeSelf());
    visor->BrockVisor();
    EXPECT_FALSE(glass->gameObject().activeSelf());
    EXPECT_TRUE(r->isAlive()) << "the visor is not vital";
}

TEST_F(RobotLook, AMarkingHangsOnItsNearestBlockAndFallsWithIt) {
    auto* r = ready();
    eng::GameObject* stripe = child(r, "stripe");
    ASSERT_NE(stripe, nullptr);
    body::partRobot* chest = partOf(r->getCorps());
    EXPECT_EQ(stripe->GetComponent<robot::spriteInPart>()->part.get(), chest);
    // The marking is expected directly under a block, so its parent must carry the block
    // component.
    body::parts* holder = stripe->transform().parent()->gameObject().GetComponent<body::parts>();
    ASSERT_NE(holder, nullptr) << "hung on a block";
    const eng::Vec2 at = stripe->transform().position();
    for (const auto& b : chest->bloc) {
        // Squared lengths are enough to compare distances. The small allowance covers rounding and
        // the case where b is the holder itself.
        const eng::Vec2 d = b->transform().position() - at, h = holder->transform().position() - at;
        EXPECT_LE(h.x * h.x + h.y * h.y, d.x * d.x + d.y * d.y + 1e-6f) << "the nearest one";
    }
    holder->destroyPart({}, nullptr);
    steps(2);
    // A root other than the robot means that the stripe has left its tree and no longer moves with
    // it.
    EXPECT_NE(stripe->transform().root(), &r->transform()) << "gone with its block";
}

}  // namespace
}  // namespace robottest
