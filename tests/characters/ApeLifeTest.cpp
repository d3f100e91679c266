// The ape's appearance and body registry: the slot's drawing band and the region colours, a
// colour number outside the sets, and the set-up after spawning (masses by scale, the team's
// layer, a push field that reaches the other teams only).
#include "characters/ApeFixture.h"
#include "content/ape/ApeColorSets.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/SpriteRenderer.h"

namespace apetest {
namespace {

class ApeLife : public ApeTest {
protected:
    // Only instantiates the template, without the layer, slot record and colours that spawn()
    // would give. Each test can then make those calls itself and compare the state before and
    // after.
    eng::GameObject* bare() {
        eng::GameObject* go = eng::Instantiate([] { return content::buildApe(); }, {0.f, 5.f}, 0.f);
        return go;
    }
};

TEST_F(ApeLife, ASlotsBandRaisesEveryDrawingOrderAndEachRegionTakesItsColour) {
    eng::GameObject* go = bare();
    auto& l = *go->GetComponent<characters::brakkaLife>();
    // The orders are noted before initColor because it adds to them: slot 2 with a band of 15 adds
    // 2 * 15 = 30, so an order of 4 would become 34 and the order within the ape is kept.
    std::vector<std::pair<eng::render::SpriteRenderer*, int>> before;
    for (auto* r : go->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) before.emplace_back(r, r->sortingOrder());
    ASSERT_GE(content::apeColorSets().size(), 12u);
    l.setRobotColor(3);
    l.initColor(2, 15);
    for (auto [r, order] : before) EXPECT_EQ(r->sortingOrder(), order + 30) << r->gameObject().name();
    const core::ROBOT_COLOR& set = content::apeColorSets()[3];
    // Compares addresses: the life script hands out a pointer into its own colSets, not a copy.
    EXPECT_EQ(l.getRobotColor(), &l.colSets[3]);
    auto colourOf = [](const characters::brakkaLife::SpriteList& list) { return list.at(0)->color(); };
    EXPECT_EQ(colourOf(l.Tete), set.Tete);
    EXPECT_EQ(colourOf(l.cou), set.cou);
    EXPECT_EQ(colourOf(l.corps), set.corps);
    EXPECT_EQ(colourOf(l.ventre), set.ventre);
    EXPECT_EQ(colourOf(l.jambe), set.jambe);
    EXPECT_EQ(colourOf(l.pied), set.pied);
    EXPECT_EQ(colourOf(l.bras), set.bras);
    EXPECT_EQ(colourOf(l.main), set.main);
    EXPECT_EQ(l.visor->color(), set.Visor);
    // The eye and the mouth have no colour of their own in the set; both take the avantBras entry.
    EXPECT_EQ(l.eye->color(), set.avantBras);
    EXPECT_EQ(l.mouth->color(), set.avantBras);
}

TEST_F(ApeLife, AColourNumberOutsideTheSetsTakesTheFirst) {
    auto& l = *bare()->GetComponent<characters::brakkaLife>();
    // Both ends fall back to set 0. A number that is too high is not clamped to the last set.
    for (int index : {-1, 99}) {
        l.setRobotColor(index);
        EXPECT_EQ(l.getRobotColor(), &l.colSets[0]) << index;
    }
}

TEST_F(ApeLife, AfterSpawningTheBodiesWeighByScaleLieOnTheTeamsLayerAndThePushReachesOtherTeams) {
    struct Case {
        int layer;
        bool team;
    };
    for (const Case c : {Case{9, true}, Case{3, false}}) {
        SCOPED_TRACE(c.layer);
        eng::GameObject* go = bare();
        go->setLayer(c.layer);
        // Layer and scale go on the root before the set-up has run, since the set-up reads them.
        go->transform().setLocalScale({2.f, 2.f});
        auto& l = *go->GetComponent<characters::brakkaLife>();
        std::vector<std::pair<eng::RigidBody2D*, float>> masses;
        // The template's masses are noted before the set-up. Scale 2 then doubles each one, so the
        // mass follows the scale itself and not its square.
        for (eng::RigidBody2D* rb : go->GetComponentsInChildren<eng::RigidBody2D>(true)) masses.emplace_back(rb, rb->mass());
        seconds(0.06f);
        ASSERT_EQ(l.getAllRb().size(), masses.size());
        for (auto [rb, m] : masses) {
            EXPECT_FLOAT_EQ(rb->mass(), 2.f * m) << rb->gameObject().name();
            EXPECT_EQ(rb->gameObject().layer(), c.layer);
        }
        const uint32_t mask = l.pe->colliderMask();
        if (c.team) {
            // For layer 9 the push must skip layers 9 and 11 and reach the six listed here. Layer
            // 3 is no team's layer: its bodies still get their mass and layer, but the mask is
            // left alone.
            for (int other : {6, 10, 14, 12, 15, 13}) EXPECT_TRUE(mask & eng::LayerMask::Bit(other)) << other;
            for (int own : {9, 11}) EXPECT_FALSE(mask & eng::LayerMask::Bit(own)) << own;
        } else {
            EXPECT_EQ(mask, 0u) << "another layer keeps the template's mask";
        }
        eng::Destroy(go);
        steps(1);
    }
}

}  // namespace
}  // namespace apetest
