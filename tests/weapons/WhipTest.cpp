// The whip: it hangs itself back on a hinge switched off, stands out along the stick, drops at
// 6 s and is gone at 15 s; its tip latches fighters and building pieces (or, as a striking tip,
// knocks fighters back), and a latch tears after its first 0.5 s when the victim is flung, leaves
// the tip's reach or goes out, giving the victim back the constraints it had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponTestFixture.h"
#include "weapons/reach/Whip.h"
#include "weapons/reach/whipTip.h"

namespace weapon_tests {
namespace {

using body::BodySettings::DamageTag;
using body::BodySettings::FighterPartTag;
using core::WeaponId;
using weapons::Whip;
using weapons::whipTip;

// The collision's source pointer is the address of a vector that the caller still owns, so that
// vector has to outlive every read of the contacts. Whatever `out` held before is replaced.
void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

class WhipTest : public WeaponTest {
protected:
    // Plain pointers that own nothing: a test destroys the fighter and the whip itself, and must
    // not use the pointers afterwards.
    struct Held {
        TwoHandFighter* f = nullptr;
        Whip* whip = nullptr;
        whipTip* tip = nullptr;
    };
    Held take() {
        Held h;
        h.f = buildTwoHandFighter({0.f, 5.f}, 6);
        steps(1);
        // The cast gives null if the hand received some other weapon. The tip is then left null
        // too, so a test can assert on both before it touches them.
        h.whip = dynamic_cast<Whip*>(attach(WeaponId::whip, h.f, 0));
        h.tip = h.whip ? h.whip->whiptip.get() : nullptr;
        return h;
    }
    // Something of this tag and layer near the tip (with a body unless `withBody` is false).
    eng::GameObject* thing(const Held& h, std::string_view tag, int layer, bool withBody = true) {
        eng::GameObject* other = eng::GameObject::Create("other");
        other->setLayer(layer);
        other->setTag(std::string(tag));
        // Half a unit to the right of the tip, with a radius of 0.3: the near edge lies 0.2 from
        // the tip's position. Tests don't rely on the two meeting in the simulation; `touch`
        // delivers the contact.
        other->transform().setPosition(h.tip->rb->position() + eng::Vec2{0.5f, 0.f});
        other->AddComponent<eng::CircleCollider2D>()->setRadius(0.3f);
        if (withBody) other->AddComponent<eng::RigidBody2D>();
        return other;
    }
    // Calls the tip's handler directly, with one contact at the tip's own position, so the outcome
    // depends on the other object and not on how the bodies happened to meet. For an object with
    // no body, `rigidbody` is null.
    void touch(const Held& h, eng::GameObject* other) {
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = h.tip->rb->position();
        eng::Collision2D c;
        c.gameObject = other;
        c.collider = other->GetComponent<eng::Collider2D>();
        c.rigidbody = other->GetComponent<eng::RigidBody2D>();
        // `points` is a local, so this collision is good for the length of the call below and no
        // longer.
        c.setSource(&points, &fillFromList);
        h.tip->OnCollisionEnter2D(c);
    }
    // Reads whether the effect object is switched on. Nothing here switches it off again, so a
    // case that expects no strike needs a whip that has not struck yet.
    static bool struck(const Held& h) { return h.tip->hitEffect->gameObject().activeSelf(); }
};

TEST_F(WhipTest, AHingeSwitchedOffIsHungAgainAtTheNextStep) {
    Held h = take();
    ASSERT_TRUE(h.whip && h.tip);
    steps(1);
    eng::HingeJoint2D* hinge = h.f->grabs[0]->hjColl.get();
    // Hinge, connected body and the hand's own grab reference are all cleared, so the single step
    // below has to restore each of them and can't pass on a leftover.
    hinge->setEnabled(false);
    hinge->setConnectedBody(nullptr);
    h.f->grabs[0]->grabRb = nullptr;
    steps(1);
    EXPECT_TRUE(hinge->enabled());
    EXPECT_EQ(hinge->connectedBody(), h.whip->rbMain.get());
    EXPECT_EQ(hinge->anchor(), (eng::Vec2{0.f, -0.82f})) << "without the hand offset";
    EXPECT_EQ(hinge->connectedAnchor(), (eng::Vec2{0.f, 3.47f}));
    EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
    EXPECT_EQ(h.f->grabs[0]->grabRb.get(), h.whip->rbMain.get());
    EXPECT_EQ(h.f->grabs[0]->grabType, body::grabAbility::WeaponGrab);
    EXPECT_EQ(h.f->grabs[0]->grabbedColl.get(), &h.whip->gameObject());
}

TEST_F(WhipTest, TheStickStandsTheChainOutAlongItAndTheWhipDropsAtSixAndIsGoneAtFifteenSeconds) {
    Held h = take();
    // The ages below count from this moment. Each wait subtracts the time already spent: with 1 s
    // gone, the wait is 4.9 s and ends at 5.9 s, and the next 0.15 s carries the whip past 6 s.
    const float taken = eng::Time::time();
    // Until something is latched, the links share the whip's layer; a latch moves them to layer 7,
    // as the latching test checks.
    for (const eng::Ref<eng::RigidBody2D>& link : h.whip->rb) EXPECT_EQ(link->gameObject().layer(), h.whip->gameObject().layer());
    h.f->setDirection({1.f, 0.f});
    seconds(1.f);
    EXPECT_NEAR(h.whip->rbMain->rotation(), 90.f, 3.f);
    // The links get twice the handle's tolerance, 6 degrees against 3, because each one hangs on a
    // joint of its own.
    for (size_t i = 0; i < h.whip->rb.size(); ++i) EXPECT_NEAR(h.whip->rb[i]->rotation(), 90.f, 6.f) << "link " << i;
    const eng::Vec2 tipFromHand = h.tip->rb->position() - h.f->hands[0]->position();
    EXPECT_GT(tipFromHand.x, 4.f) << "out along the stick";
    seconds(5.9f - (eng::Time::time() - taken));
    EXPECT_FALSE(h.whip->dropped());
    seconds(0.15f);
    EXPECT_TRUE(h.whip->dropped()) << "dropped at 6 s";
    // A dropped whip is switched off but still exists, which is why its fields can be read here
    // and a reference to it taken further down.
    EXPECT_FALSE(h.whip->gameObject().activeSelf());
    EXPECT_FALSE(heldWeapon(h.f, 0));
    // The hand's hinge lets the gone handle go: the next weapon hangs on it.
    weapons::WEAPON_CLASS* next = attach(WeaponId::glasses, h.f, 0);
    ASSERT_TRUE(next);
    EXPECT_EQ(h.f->grabs[0]->hjColl->connectedBody(), next->rb.get());
    EXPECT_TRUE(h.f->grabs[0]->hjColl->enabled());
    EXPECT_EQ(heldWeapon(h.f, 0), next);
    // The reference has to be made while the whip is alive. It turns false once the object is
    // destroyed, whereas the raw pointer in `h` would tell nothing and must not be followed by
    // then.
    const eng::Ref<Whip> gone(h.whip);
    seconds(14.9f - (eng::Time::time() - taken));
    EXPECT_TRUE(gone);
    seconds(0.15f);
    EXPECT_FALSE(gone) << "destroyed at 15 s";
}

TEST_F(WhipTest, WhatTheTipLatchesAndWhatItStrikes) {
    // `latches` and `strikes` can both be false, but no row has both true: one contact either
    // hooks the thing or hits it.
    struct Case {
        const char* what;
        bool striking;  // the tip's hasHitEffect
        std::string_view tag;
        int layer;
        bool body;
        bool latches;
        bool strikes;
    };
    // Tag or layer alone is enough for a plain tip to latch, given a body. A striking tip refuses
    // layer 8 even for a fighter's tag, and a damage-tagged thing is struck by the plain tip only.
    const Case cases[] = {
        {"a fighter-tagged thing", false, FighterPartTag, 2, true, true, false},
        {"a thing on a fighter layer", false, "Untagged", 9, true, true, false},
        {"a building piece", false, "Untagged", 8, true, true, false},
        {"a fighter part with no body", false, FighterPartTag, 9, false, false, false},
        {"a striking thing", false, DamageTag, 2, true, false, true},
        {"anything else", false, "Untagged", 2, true, false, false},
        {"a fighter, striking tip", true, FighterPartTag, 9, true, false, true},
        {"a fighter part on the buildings' layer, striking tip", true, FighterPartTag, 8, true, false, false},
        {"a building piece, striking tip", true, "Untagged", 8, true, false, false},
        {"a striking thing, striking tip", true, DamageTag, 2, true, false, false},
    };
    for (const Case& c : cases) {
        // Each case needs a new fighter and whip, because a latch leaves the links with another
        // layer, colour and hinge limits, and a strike leaves the effect on.
        Held h = take();
        h.tip->hasHitEffect = c.striking;
        h.f->setDirection({1.f, 0.f});
        seconds(0.3f);
        eng::GameObject* other = thing(h, c.tag, c.layer, c.body);
        auto* victim = other->GetComponent<eng::RigidBody2D>();
        // A marker that differs from the FreezeRotation a latch sets. It shows both that a latch
        // replaced the constraints and, in the other cases, that nothing touched them.
        if (victim) victim->setConstraints(eng::Constraints2D::FreezePositionX);
        // Copied before the contact, so the victim's speed is compared with what the tip carried
        // at the moment of touching.
        const eng::Vec2 tipVel = h.tip->vel;
        touch(h, other);
        EXPECT_EQ(h.tip->connected, c.latches) << c.what;
        EXPECT_EQ(struck(h), c.strikes) << c.what;
        if (c.latches) {
            EXPECT_TRUE(h.tip->perma) << c.what;
            EXPECT_EQ(h.tip->partConnect.get(), victim);
            EXPECT_EQ(victim->constraints(), eng::Constraints2D::FreezeRotation) << c.what << ": its turn frozen";
            EXPECT_EQ(victim->velocity(), tipVel) << c.what << ": it takes the tip's speed";
            EXPECT_TRUE(h.tip->grabConnect->enabled());
            EXPECT_EQ(h.tip->grabConnect->connectedBody(), victim);
            // One index runs through sprites, bodies and hinges, so link i must sit at the same
            // place in all three lists.
            for (size_t i = 0; i < h.whip->sp.size(); ++i) {
                EXPECT_EQ(h.whip->rb[i]->gameObject().layer(), 7) << c.what;
                EXPECT_EQ(h.whip->sp[i]->color(), (eng::Color{1.f, 0.f, 0.f, 0.8f}));
                // With both limits at zero a link has no play against its neighbour, so the chain
                // is stiff while it holds something.
                EXPECT_EQ(h.whip->hj[i]->limits().min, 0.f);
                EXPECT_EQ(h.whip->hj[i]->limits().max, 0.f);
            }
            // Contacts are ignored while it holds.
            eng::GameObject* second = thing(h, FighterPartTag, 9);
            touch(h, second);
            EXPECT_EQ(h.tip->partConnect.get(), victim);
            eng::Destroy(second);
        } else if (victim) {
            EXPECT_EQ(victim->constraints(), eng::Constraints2D::FreezePositionX) << c.what;
        }
        eng::Destroy(&h.f->gameObject());
        eng::Destroy(&h.whip->gameObject());
        eng::Destroy(other);
        steps(1);
    }
}

TEST_F(WhipTest, ALatchTearsWhenTheVictimIsFlungLeavesTheTipsReachOrGoesOutAndGivesItsConstraintsBack) {
    // Distances in world units. `move` and `fromTip` are varied one at a time, so a torn latch can
    // be put down to one cause.
    struct Case {
        const char* what;
        float move;      // since the last step
        float fromTip;   // from the point one unit behind the tip
        bool deactivate;
        bool inGrace;
        bool tears;
    };
    // The rows bracket two limits: a move between 0.99 and 1.01 in one step, and a distance
    // between 5.47 and 5.49 from the point behind the tip. The last row moves 3 units, far over
    // the first limit, and still holds.
    const Case cases[] = {
        {"a step of 0.99", 0.99f, 1.f, false, false, false},
        {"a step of 1.01", 1.01f, 1.f, false, false, true},
        {"just within reach", 0.f, 5.47f, false, false, false},
        {"just beyond reach", 0.f, 5.49f, false, false, true},
        {"gone out", 0.f, 1.f, true, false, true},
        {"flung in the first half second", 3.f, 1.f, false, true, false},
    };
    for (const Case& c : cases) {
        Held h = take();
        eng::GameObject* other = thing(h, FighterPartTag, 9);
        auto* victim = other->GetComponent<eng::RigidBody2D>();
        victim->setConstraints(eng::Constraints2D::FreezePosition);  // frozen until the map loaded
        touch(h, other);
        ASSERT_TRUE(h.tip->connected) << c.what;
        // 0.55 s is just past the half second in which a latch can't tear. The grace case skips
        // the wait, so `perma` is still set when it is checked.
        if (!c.inGrace) seconds(0.55f);
        EXPECT_EQ(h.tip->perma, c.inGrace) << c.what;
        // The victim placed off the point behind the tip, then moved by the case's step.
        const eng::Vec2 behind = h.tip->rb->position() - h.tip->transform().up();
        const eng::Vec2 side{0.f, 1.f};
        // The offset is vertical and the step horizontal, so neither changes the other. For the
        // 1.01 row the victim stands 1 above the point behind the tip, and its old position lies
        // 1.01 to its left.
        const eng::Vec2 at = behind + side * c.fromTip;
        h.tip->oldPos = at - eng::Vec2{1.f, 0.f} * c.move;
        victim->SetTransform(at, victim->rotation());
        if (c.deactivate) other->SetActive(false);
        // Called directly instead of stepping the engine: a physics step would move the victim or
        // the tip first and blur differences as small as 0.02.
        h.tip->FixedUpdate();
        EXPECT_EQ(h.whip->dropped(), c.tears) << c.what << ": the whole whip goes";
        EXPECT_EQ(h.tip->connected, !c.tears) << c.what;
        if (c.tears) {
            EXPECT_EQ(victim->constraints(), eng::Constraints2D::FreezePosition) << c.what << ": its own constraints back";
            EXPECT_FALSE(h.tip->grabConnect->enabled());
        }
        eng::Destroy(&h.f->gameObject());
        eng::Destroy(&h.whip->gameObject());
        eng::Destroy(other);
        steps(1);
    }
}

TEST_F(WhipTest, TheVictimIsLetGoWithItsConstraintsWhenTheWhipDropsAndADestroyedVictimIsLetGo) {
    {
        Held h = take();
        eng::GameObject* other = thing(h, "Untagged", 8);
        auto* victim = other->GetComponent<eng::RigidBody2D>();
        // FreezeAll differs from the FreezeRotation of a latch, so finding it again proves that
        // the saved value was restored.
        victim->setConstraints(eng::Constraints2D::FreezeAll);
        touch(h, other);
        h.whip->removeWeap();
        EXPECT_FALSE(h.tip->connected);
        EXPECT_EQ(victim->constraints(), eng::Constraints2D::FreezeAll);
        h.whip->removeWeap();  // a second drop changes nothing
        EXPECT_EQ(victim->constraints(), eng::Constraints2D::FreezeAll);
    }
    {
        Held h = take();
        eng::GameObject* other = thing(h, FighterPartTag, 9);
        touch(h, other);
        eng::Destroy(other);
        // The steps let the destruction take effect and give the tip an update in which to notice
        // that its victim is gone.
        steps(2);
        EXPECT_FALSE(h.tip->connected);
        EXPECT_TRUE(h.whip->dropped());
    }
}

TEST_F(WhipTest, TheChainNeverStartsInsideTheGroundNorPassesThroughIt) {
    // A floor whose top lies 2 units under the hand: a chain hung straight down from the hand
    // would reach 3 units into it.
    eng::Physics2D::setGravity({0.f, -9.81f});
    eng::GameObject* floor = eng::GameObject::Create("floor");
    floor->setTag(std::string(body::BodySettings::GroundTag));
    floor->transform().setPosition({0.f, 0.f});
    floor->AddComponent<eng::BoxCollider2D>()->setSize({60.f, 5.f});
    // Follows from the box: centred at y 0 and 5 high, it reaches up to 2.5. Changing the size or
    // position above means changing this too.
    const float top = 2.5f;
    struct Case {
        const char* what;
        eng::Vec2 stick;
        bool circling;
    };
    const Case cases[] = {
        {"hanging loose", {}, false},
        {"stood out into the floor", {0.f, -1.f}, false},
        {"circled through the floor", {}, true},
    };
    for (const Case& c : cases) {
        Held h = take();
        ASSERT_TRUE(h.whip && h.tip) << c.what;
        // The hand is at 4.5, so a chain 5 units long hung straight down would end at -0.5, which
        // is 3 below the floor's top. If the hand sat higher, the test could pass without proving
        // anything.
        ASSERT_NEAR(h.f->hands[0]->position().y, top + 2.f, 0.01f);
        float lowest = 1e9f;
        for (int k = 0; k < 120; ++k) {
            // 0.12 radians a step, so 120 steps sweep a little over two full turns and drive the
            // chain at the floor more than once.
            const float a = static_cast<float>(k) * 0.12f;
            h.f->setDirection(c.circling ? eng::Vec2{std::cos(a), std::sin(a)} : c.stick);
            steps(1);
            // The lowest point is taken over each step, not just at the end, so a link that dips
            // into the floor and comes out again is still caught. It is the link's centre that is
            // measured.
            for (const eng::Ref<eng::RigidBody2D>& link : h.whip->rb) lowest = std::min(lowest, link->position().y);
        }
        EXPECT_GT(lowest, top) << c.what << ": no link inside the floor";
        eng::Destroy(&h.f->gameObject());
        eng::Destroy(&h.whip->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace weapon_tests
