// The snake's tongue lash on a manual clock: gated by release and re-arm, launched from the head,
// driven for a quarter second, pulled back for a tenth, re-armed half a second after the lash
// whatever the punch cooldown, with the readiness glow and the lines; and the tip's blow.
#include <memory>
#include <vector>

#include "body/hitEffector.h"
#include "characters/SnakeFixture.h"
#include "characters/snake/tailHit.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GrabTestFighter.h"

namespace snaketest {
namespace {

using characters::snakeCont;

class SnakeTongue : public SnakeTest {
protected:
    // Counts the punch events of the snake.
    std::shared_ptr<int> listen(snakeCont* s) {
        auto count = std::make_shared<int>(0);
        s->onPunch.add([count] { ++*count; });
        return count;
    }
    static eng::RigidBody2D& tip(snakeCont* s) { return *life(s).metalTail; }
    static bool tipOut(snakeCont* s) { return tip(s).gameObject().activeSelf(); }
    static bool ready(snakeCont* s) { return life(s).tongueIndic->enabled(); }
};

TEST_F(SnakeTongue, TheLashStrikesPullsBackAndReArmsOnItsOwnClock) {
    state().PUNCH_COOLDOWN = 5.f;  // not the snake's
    auto* s = spawn();
    auto heard = listen(s);
    seconds(2.5f);
    s->punch();
    EXPECT_EQ(*heard, 0) << "no lash before the map has loaded";
    EXPECT_FALSE(tipOut(s));

    releaseMap();
    seconds(0.25f);
    ASSERT_TRUE(s->isPunchActivable());
    eng::RigidBody2D* head = s->getHead();
    s->punch();
    EXPECT_EQ(*heard, 1);
    EXPECT_TRUE(s->isPunching());
    EXPECT_FALSE(s->isPunchActivable());
    EXPECT_FALSE(ready(s)) << "the readiness glow goes out";
    ASSERT_TRUE(tipOut(s));
    EXPECT_EQ(tip(s).position(), head->position()) << "launched from the head";
    EXPECT_FLOAT_EQ(tip(s).rotation(), head->rotation());
    const eng::Vec2 lash = head->up() * -s->speedDash;
    EXPECT_EQ(s->dirPunch, lash);
    s->punch();
    EXPECT_EQ(*heard, 1) << "a second lash before the re-arm is ignored";

    // While striking, the tip flies at the lash velocity plus the head's, and both lines run
    // from the tip back to the head.
    engine->runFrames(1, kFrame);
    EXPECT_NEAR((tip(s).velocity() - (lash + head->velocity())).magnitude(), 0.f, 0.5f);
    for (eng::render::LineRenderer* line : {life(s).tongueLine.get(), life(s).tongueLineOutline.get()}) {
        EXPECT_EQ(line->GetPosition(0), tip(s).position());
        EXPECT_EQ(line->GetPosition(1), head->position());
    }

    seconds(0.22f);  // 0.24 s after the lash
    EXPECT_TRUE(s->isPunching());
    seconds(0.02f);
    EXPECT_FALSE(s->isPunching());
    EXPECT_TRUE(s->unPunching);
    const float out = (tip(s).position() - head->position()).magnitude();
    engine->runFrames(2, kFrame);  // 0.30 s
    EXPECT_LT((tip(s).position() - head->position()).magnitude(), out) << "pulled back toward the head";
    seconds(0.06f);  // 0.36 s
    EXPECT_FALSE(s->unPunching);
    EXPECT_FALSE(tipOut(s)) << "the tip is put away after the pull-back";
    EXPECT_FALSE(s->isPunchActivable());

    seconds(0.12f);  // 0.48 s
    EXPECT_FALSE(s->isPunchActivable());
    seconds(0.04f);  // 0.52 s
    EXPECT_TRUE(s->isPunchActivable()) << "re-armed half a second after the lash";
    EXPECT_TRUE(ready(s));
    s->punch();
    EXPECT_EQ(*heard, 2);
}

TEST_F(SnakeTongue, ADeadSnakeNeitherLashesNorReArms) {
    auto* s = spawn();
    auto heard = listen(s);
    releaseMap();
    seconds(2.2f);
    s->punch();
    s->lostHead();
    seconds(1.f);
    EXPECT_FALSE(s->isPunchActivable()) << "the pending re-arm went with the snake";
    EXPECT_FALSE(ready(s));
    EXPECT_FALSE(tipOut(s));
    s->punch();
    EXPECT_EQ(*heard, 1);
}

// ---- The tip's blow ----------------------------------------------------------------------------

void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

TEST_F(SnakeTongue, TheTipKnocksBackWhatItHitsAndShovesAFighterWithItsVelocityFromBefore) {
    auto* s = spawn();
    steps(3);
    characters::tailHit& blow = *tip(s).GetComponent<characters::tailHit>();
    body::hitEffector& he = *blow.hitEffect;
    auto* victim = testing_support::buildGrabTestFighter({.at = {5.f, 12.f}, .layer = 9}, "victim");
    eng::GameObject* stray = eng::GameObject::Create("stray");  // a fighter-layer thing of no fighter
    stray->setLayer(9);
    std::vector<eng::ContactPoint2D> points(1);
    points[0].point = {4.5f, 12.f};
    auto contact = [&](eng::GameObject* other) {
        eng::Collision2D c;
        c.gameObject = other;
        c.setSource(&points, &fillFromList);
        return c;
    };

    blow.OnCollisionEnter2D(contact(stray));
    EXPECT_FALSE(he.gameObject().activeSelf()) << "a fighter piece without a fighter is ignored";
    blow.OnCollisionEnter2D(contact(ground(-20.f)));
    EXPECT_TRUE(he.gameObject().activeSelf()) << "anything else is knocked back";
    EXPECT_FALSE(blow.impact);
    he.gameObject().SetActive(false);

    blow.vel = {20.f, 0.f};  // the tip's velocity before the impact
    blow.OnCollisionEnter2D(contact(&victim->torso->gameObject()));
    ASSERT_TRUE(he.gameObject().activeSelf());
    EXPECT_EQ(he.transform().position(), (eng::Vec2{4.5f, 12.f}));
    EXPECT_EQ(he.transform().localScale(), (eng::Vec2{blow.impactDist, blow.impactDist}));
    EXPECT_TRUE(blow.impact);
    EXPECT_EQ(blow.rc_hit.get(), victim);
    // The tip is out (as in a lash), slowed by the impact: the shove uses the velocity from before
    // (the knock-back itself is put out, to weigh the shove alone).
    he.gameObject().SetActive(false);
    tip(s).gameObject().SetActive(true);
    tip(s).setVelocity({-3.f, 0.f});
    steps(1);
    EXPECT_FALSE(blow.impact);
    const float momentum = victim->torso->velocity().x * victim->torso->mass() + victim->hand->velocity().x * victim->hand->mass();
    EXPECT_NEAR(momentum, 11.f * blow.ratioImpact * 20.f, 1.f) << "an impulse on each of the eleven bodies";
}

}  // namespace
}  // namespace snaketest
