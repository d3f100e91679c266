// The plain club: its contacts (sparks always, a push only on what is neither ground nor
// building), the facing of its picture, and the throw of the launching club.
#include <gtest/gtest.h>

#include <cmath>

#include "body/hitEffector.h"
#include "content/weapons/ClubWeapon.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponTestFixture.h"
#include "weapons/swordLaunch.h"
#include "weapons/weaponBaseCont.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Here too the source must be the vector that touch() passes, still alive while the club handles
// the contact.
void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

class Club : public WeaponTest {
protected:
    // Null if the weapon attached is not a weaponBaseCont; the tests use the result directly.
    weapons::weaponBaseCont* heldClub(TwoHandFighter* f) {
        return dynamic_cast<weapons::weaponBaseCont*>(attach(WeaponId::glasses, f, 0));
    }
    // A contact on the club from an object of this layer and tag, at a point.
    void touch(weapons::weaponBaseCont* club, int layer, const std::string& tag, eng::Vec2 at, eng::Vec2 relVel) {
        // The other object gets neither collider nor body, so layer, tag, point and relative
        // velocity are all the club has to judge by. It is left in the scene, where it can touch
        // nothing.
        eng::GameObject* other = eng::GameObject::Create("other");
        other->setLayer(layer);
        other->setTag(tag);
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = at;
        eng::Collision2D c;
        c.gameObject = other;
        c.relativeVelocity = relVel;
        c.setSource(&points, &fillFromList);
        club->OnCollisionEnter2D(c);
    }
};

TEST_F(Club, SparksOnEveryContactAndPushesOnlyWhatIsNeitherGroundNorBuilding) {
    struct Case {
        int layer;
        const char* tag;
        bool pushes;
    };
    // Layer 9 appears with both tags to show that the ground tag alone stops the push, and layer 0
    // without that tag does push, so the layer does not make something ground.
    const Case cases[] = {{8, "Untagged", false}, {0, "ground", false}, {9, "ground", false},
                          {9, "fighterPart", true}, {0, "Untagged", true}, {7, "damage", true}};
    for (const Case& c : cases) {
        TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
        steps(1);
        weapons::weaponBaseCont* club = heldClub(f);
        body::hitEffector* effect = club->hitEffect.get();
        ASSERT_TRUE(effect);
        EXPECT_FALSE(effect->gameObject().activeSelf()) << "inactive until a hit";
        steps(3);  // past the spark pool's busy time
        // Sparks of earlier cases may still show, so the checks compare with this count and not
        // with zero.
        const int before = sparksShowing();
        const eng::Vec2 at{1.5f, 4.f};
        // Strength is the squared relative speed over 200: 8 and 6 give 100 / 200 = 0.5, while the
        // 40 below gives 1600 / 200 = 8.
        touch(club, c.layer, c.tag, at, {8.f, 6.f});  // strength 100 / 200: below the pool's floor
        EXPECT_EQ(sparksShowing(), before) << "a soft contact shows nothing";
        touch(club, c.layer, c.tag, at, {40.f, 0.f});  // strength 8
        EXPECT_EQ(sparksShowing(), before + 1) << "layer " << c.layer << " " << c.tag;
        EXPECT_EQ(effect->gameObject().activeSelf(), c.pushes) << "layer " << c.layer << " " << c.tag;
        if (c.pushes) {
            EXPECT_EQ(effect->transform().position(), at);
            EXPECT_FLOAT_EQ(effect->eff->forceMagnitude(), 5000.f);
            EXPECT_EQ(effect->transform().localScale(), (eng::Vec2{20.f, 20.f}));
            // Bit n stands for layer n. The owner is on layer 6, so bits 6 and 10 must both be
            // clear, while 9 and 11, the other side's layers, must be set.
            const uint32_t mask = effect->eff->colliderMask();
            EXPECT_EQ(mask & ((1u << 6) | (1u << 10)), 0u) << "never its own side";
            EXPECT_EQ(mask & (1u << 9), 1u << 9);
            EXPECT_EQ(mask & (1u << 11), 1u << 11);
        }
        eng::Destroy(&f->gameObject());
        eng::Destroy(&club->gameObject());
        steps(4);
    }
}

TEST_F(Club, AnEffectorNotReadyDoesNotPush) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    weapons::weaponBaseCont* club = heldClub(f);
    // The contact below is one that pushes in the table above, so this flag is the only
    // difference.
    club->hitEffect->active = false;
    touch(club, 9, "fighterPart", {1.f, 4.f}, {40.f, 0.f});
    EXPECT_FALSE(club->hitEffect->gameObject().activeSelf());
}

TEST_F(Club, ThePictureFacesTheOwnersFacingWhileOnTheHinge) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    // A club of one picture (the thrown club's picture is its segments').
    eng::RigidBody2D* hand = f->hands[0].get();
    auto* club = eng::Instantiate([] { return content::ClubWeapon::buildStandIn(WeaponId::glasses); }, hand->position(),
                                  hand->rotation())
                     ->GetComponent<weapons::weaponBaseCont>();
    club->activateWeap(hand, f, true);
    f->grabs[0]->grabbed = true;
    f->setDirection({1.f, 0.f});
    steps(1);
    EXPECT_TRUE(club->sp->flipX());
    // The slight upward part shows that the sign of x decides the side. A step follows each change
    // of direction before the picture is checked.
    f->setDirection({-1.f, 0.5f});
    steps(1);
    EXPECT_FALSE(club->sp->flipX());
}

TEST_F(Club, TheFirstPunchThrowsItSpinningAlongTheFacingAndItDropsTwoSecondsLater) {
    for (float facing : {1.f, -1.f}) {
        TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
        steps(1);
        weapons::weaponBaseCont* club = heldClub(f);
        auto* launch = club->GetComponent<weapons::swordLaunch>();
        ASSERT_TRUE(launch);
        EXPECT_EQ(launch->weapCont.get(), club);
        f->setDirection({facing, 0.f});
        // The input is back at zero when the punch comes, so the throw has to follow the last
        // facing and not the current direction.
        f->setDirection({});
        steps(1);  // the launcher's Start joins the punch
        f->punch();
        EXPECT_TRUE(launch->launched);
        body::grabAbility* g = f->grabs[0].get();
        EXPECT_FALSE(g->hjColl->enabled()) << "off the hinge";
        EXPECT_TRUE(g->grabbed) << "the grab stays taken";
        EXPECT_FLOAT_EQ(club->rb->mass(), 50.f);
        // No step has run since the punch, so the launch values can be compared before gravity or
        // contacts alter them.
        EXPECT_FLOAT_EQ(club->rb->velocity().x, 200.f * facing);
        // The spin's sign is opposite to the facing's: -50, clockwise, when thrown right and 50
        // when thrown left.
        EXPECT_FLOAT_EQ(club->rb->angularVelocity(), facing > 0.f ? -50.f : 50.f);
        const eng::Vec2 start = club->rb->position();

        // A second punch changes nothing.
        steps(5);
        const eng::Vec2 v = club->rb->velocity();
        // Set so that a fighter not yet ready to punch again cannot be the reason why nothing
        // changes.
        f->canPunch = true;
        f->punch();
        EXPECT_EQ(club->rb->velocity(), v);
        EXPECT_GT((club->rb->position().x - start.x) * facing, 1.f) << "it flies off";

        // The five steps above count toward the 2 s as well. With 1.8 s they must stay below it,
        // and with 0.15 s more they must pass it, which holds for a step longer than 0.01 s and
        // shorter than 0.04 s.
        seconds(1.8f);
        EXPECT_TRUE(club->gameObject().activeSelf()) << "still flying";
        EXPECT_TRUE(g->grabbed);
        seconds(0.15f);
        EXPECT_FALSE(club->gameObject().activeSelf()) << "dropped at 2 s";
        EXPECT_FALSE(g->grabbed);
        EXPECT_EQ(club->gameObject().layer(), 7);
        eng::Destroy(&f->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace weapon_tests
