// The snake's appearance: colours and drawing bands from its colour sets, the tongue on its
// team's weapon layer, the bodies as the template lists them; and the head, its only hand, which
// grabs with no hand part at all.
#include "body/grabAbility.h"
#include "characters/SnakeFixture.h"
#include "content/snake/SnakeColorSets.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GrabTestFighter.h"

namespace snaketest {
namespace {

using characters::snakeCont;
using characters::snakeLife;

class SnakeLife : public SnakeTest {
protected:
    // A snake as the template makes it, before the match colours it.
    snakeLife* fresh(int layer = kTeamLayer) {
        eng::GameObject* go = eng::Instantiate([] { return content::buildSnake(); }, {-7.f, 4.9f}, 0.f);
        go->setLayer(layer);
        go->GetComponent<snakeCont>()->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
        return go->GetComponent<snakeLife>();
    }
};

TEST_F(SnakeLife, ColoursAndBandsComeFromTheChosenSet) {
    snakeLife* l = fresh();
    ASSERT_GE(l->colSets.size(), 12u);
    ASSERT_GE(l->allSp.size(), 2u);
    std::vector<int> orders;
    for (auto& s : l->allSp) orders.push_back(s->sortingOrder());
    const int line = l->tongueLine->sortingOrder();

    l->setRobotColor(4);
    l->initColor(1, 15);
    const core::ROBOT_COLOR& set = content::snakeColorSets()[4];
    for (size_t i = 0; i < l->allSp.size(); ++i) EXPECT_EQ(l->allSp[i]->sortingOrder(), orders[i] + 15) << i;
    EXPECT_EQ(l->tongueLine->sortingOrder(), line + 15);
    EXPECT_EQ(l->tongueLineOutline->sortingOrder(), l->tongueLine->sortingOrder() - 1);
    EXPECT_EQ(l->allSp[0]->color(), set.Visor) << "the first sprite, the eye, keeps its own colour";
    EXPECT_EQ(l->allSp[1]->color(), set.Tete);
    EXPECT_EQ(l->allSp[3]->color(), set.Tete);
    EXPECT_EQ(l->tongueSp->color(), set.avantBras);
    EXPECT_EQ(l->tongueIndic->color(), set.avantBras);
    EXPECT_EQ(l->tongueLine->colorGradient().Evaluate(0.f), set.avantBras);
    EXPECT_EQ(l->tongueLine->colorGradient().Evaluate(1.f), set.avantBras);
}

TEST_F(SnakeLife, AColourNumberOutsideTheSetsTakesTheFirst) {
    snakeLife* l = fresh();
    for (int index : {99, -1, static_cast<int>(l->colSets.size())}) {
        l->setRobotColor(index);
        EXPECT_EQ(l->rb_Col, 0) << index;
        ASSERT_NE(l->getRobotColor(), nullptr);
    }
    l->colSets.clear();
    l->setRobotColor(2);
    EXPECT_EQ(l->getRobotColor(), nullptr);
    l->initColor(1, 15);  // paints nothing, still bands
}

TEST_F(SnakeLife, TheTongueTipStrikesOnItsTeamsWeaponLayerAndTheBodiesAreTheTemplates) {
    struct Case {
        int fighterLayer, tipLayer;
    };
    for (const Case c : {Case{14, 12}, Case{6, 10}, Case{7, 0}}) {
        SCOPED_TRACE(c.fighterLayer);
        snakeLife* l = fresh(c.fighterLayer);
        const std::vector<eng::RigidBody2D*> before = l->getAllRb();
        ASSERT_EQ(before.size(), 7u) << "the seven segments";
        seconds(0.1f);
        EXPECT_EQ(l->getAllRb(), before) << "not rebuilt after spawning";
        for (int i = 0; i < snakeCont::Segments; ++i) EXPECT_EQ(l->rb[static_cast<size_t>(i)]->gameObject().layer(), c.fighterLayer);
        EXPECT_EQ(l->metalTail->gameObject().layer(), c.tipLayer);
        eng::Destroy(&l->gameObject());
        steps(1);
    }
}

TEST_F(SnakeLife, TheHeadGrabsAndThrowsWithoutAHandPart) {
    auto* s = spawn();
    auto* victim = testing_support::buildGrabTestFighter({.at = {-4.f, 0.f}, .layer = 9}, "victim");
    seconds(1.f);  // the grab has taken its (missing) fingers
    EXPECT_EQ(s->getHandPart(0), nullptr);
    EXPECT_EQ(s->getHandPart(1), nullptr);
    body::grabAbility* grab = s->getGrab(1);
    ASSERT_EQ(grab, s->getGrab(0)) << "the head grabs for both hands";
    ASSERT_EQ(&grab->gameObject(), &s->getHead()->gameObject());
    for (auto& f : grab->spFinger) EXPECT_FALSE(f) << "no fingers to paint";
    grab->setFingerColor({130, 130, 130, 255});

    // Probes in a row from the head toward the fighter close the grip (the first one only finds
    // the fighter's layer).
    victim->transform().setPosition({s->getHead()->position().x + 3.f, s->getHead()->position().y - 0.5f});
    victim->torso->setPosition(victim->transform().position());
    steps(1);
    s->setDirection({1.f, 0.f});
    for (int k = 0; k < 4; ++k) grab->traceLaser(s->getHead()->position(), {1.f, 0.f}, 3.f);
    ASSERT_TRUE(grab->grabbed);
    EXPECT_EQ(grab->rc_grab.get(), victim);
    EXPECT_EQ(grab->hjColl->connectedBody(), victim->torso.get());

    // Letting the stick go throws it.
    s->setDirection({});
    steps(2);
    EXPECT_FALSE(grab->grabbed);
    EXPECT_EQ(grab->rc_grab.get(), nullptr);
}

}  // namespace
}  // namespace snaketest
