// The melee weapons: the hand-loss drop, the stick angle, the light saber's clash and bare hilt,
// the drill's timeline, the chainsaw's push targets and the hammer's blows and timers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/object/Time.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/WeaponTestFixture.h"
#include "weapons/melee/Drill.h"
#include "weapons/melee/chainsaw.h"
#include "weapons/melee/hammer.h"
#include "weapons/melee/lightSaber.h"
#include "weapons/melee/meleeWeapon.h"
#include "weapons/melee/sword.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace weapon_tests {
namespace {

using body::BodySettings::DamageTag;
using body::BodySettings::FighterPartTag;
using body::BodySettings::FlareTag;
using body::BodySettings::GroundTag;
using core::WeaponId;
using weapons::meleeWeapon;

// Attaches one melee weapon at a time to a built fighter's hand, steps the engine and reads the
// weapon's state back. Most contacts are made by hand: touch builds a collision and calls the
// weapon's handler directly, and this function hands over its contact points through the untyped
// source pointer. effectorOf and pushed then tell whether the contact fired a knock-back. The
// timeline tests let simulated time run instead and look just before and just after each moment,
// so attaching must come before the clock is read or advanced.
void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    // The cast is unchecked, so setSource must have been given the address of a vector of exactly
    // this type, still alive when the points are fetched.
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

// The base SetUp has to run first, because the audio is installed on the engine it provides.
// Helpers that need no fixture state are static.
class Melee : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        // The null backend is kept so that a test can read which sounds were played and how loud
        // they were.
        audio = eng::audio::install(*engine, true).backendAs<eng::NullAudioBackend>();
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        // The right side of an assignment is evaluated first, so the AudioSource is already on the
        // object when the SoundManager is added.
        go->AddComponent<core::SoundManager>()->sfxSource = go->AddComponent<eng::AudioSource>();
        steps(1);
    }

    // A contact on the weapon from an object of this tag and layer at `at`.
    static void touch(eng::Component* weapon, std::string_view tag, int layer, eng::Vec2 at, eng::Vec2 relVel = {1.f, 0.f},
                      eng::RigidBody2D* otherBody = nullptr) {
        // With a body given, that body's own object is used and keeps the new layer and tag after
        // the call. Without one, a temporary object stands in and is destroyed at the end.
        eng::GameObject* other = otherBody ? &otherBody->gameObject() : eng::GameObject::Create("other");
        other->setLayer(layer);
        other->setTag(std::string(tag));
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = at;
        eng::Collision2D c;
        c.gameObject = other;
        c.rigidbody = otherBody;
        c.relativeVelocity = relVel;
        // The points live on this stack frame, which is enough because the handler runs and
        // returns within this call.
        c.setSource(&points, &fillFromList);
        // Calling the handler directly gives exactly one contact with a chosen point and speed,
        // and its immediate effects can be checked before any step runs.
        weapon->OnCollisionEnter2D(c);
        if (!otherBody) eng::Destroy(other);
    }
    // Leaves the hand with `n` children.
    static void cutHandTo(TwoHandFighter* f, int hand, int n) {
        // Children are taken from the back, so the earliest ones survive. A hand that already has
        // `n` or fewer is left alone.
        eng::Transform& h = f->hands[static_cast<size_t>(hand)]->gameObject().transform();
        while (h.childCount() > n) {
            eng::GameObject& child = h.children().back()->gameObject();
            // Unparenting is what lowers childCount, so the loop ends whatever the moment at which
            // Destroy takes effect.
            child.transform().SetParent(nullptr, true);
            eng::Destroy(&child);
        }
    }
    // Weapons built from parts keep the effector on their weaponPart, which is tried first; the
    // hammer and the saber hold their own. Anything else gives nullptr, which pushed reads as no
    // push.
    static body::hitEffector* effectorOf(weapons::WEAPON_CLASS* w) {
        if (auto* part = w->GetComponent<weapons::weaponPart>()) return part->hitEffect.get();
        if (auto* h = dynamic_cast<weapons::hammer*>(w)) return h->hitEffect.get();
        if (auto* s = dynamic_cast<weapons::lightSaber*>(w)) return s->hitEffect.get();
        return nullptr;
    }
    // Firing a knock-back switches the effector's object on, so its own active flag is the
    // evidence. The flag stays set until the effector ends, so a test that expects no push must
    // start with it off.
    static bool pushed(body::hitEffector* e) { return e && e->gameObject().activeSelf(); }

    // Not owned here; it points into the audio module that SetUp installs.
    eng::NullAudioBackend* audio = nullptr;
};

TEST_F(Melee, EachWeaponDropsOnceItsHandKeepsTooFewChildren) {
    struct Case {
        WeaponId kind;
        // The limit is inclusive: a sword with 1 stays in the hand at 2 children and drops at 1 or
        // 0, while a hammer with 0 drops only when none are left.
        int dropsAt;  // the most children a lost hand keeps
        bool piece;   // a segment falls away with the drop
    };
    const Case cases[] = {{WeaponId::sword, 1, true},
                          {WeaponId::chainsaw, 1, true},
                          {WeaponId::hammer, 0, false},
                          {WeaponId::lightsaber, 0, false},
                          {WeaponId::drill, 0, false}};
    for (const Case& c : cases) {
        for (int children : {2, 1, 0}) {
            // Each combination gets a new fighter and weapon, since a cut hand or a dropped weapon
            // can't serve the next one.
            TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
            steps(1);
            weapons::WEAPON_CLASS* w = attach(c.kind, f, 0);
            ASSERT_TRUE(w) << static_cast<int>(c.kind);
            steps(1);
            cutHandTo(f, 0, children);
            steps(2);
            const bool drop = children <= c.dropsAt;
            const std::string what = std::string(core::WeaponIdNames[static_cast<size_t>(c.kind)]) + " with " +
                                     std::to_string(children) + " children";
            EXPECT_EQ(w->dropped(), drop) << what;
            // The hand's side must agree with the weapon's: a dropped weapon is no longer held,
            // and one not dropped still is.
            EXPECT_EQ(heldWeapon(f, 0) != nullptr, !drop) << what;
            if (auto* part = w->GetComponent<weapons::weaponPart>()) {
                weapons::weapComp* first = part->parts.front().get();
                // Where the table names no falling piece, the first part must stay connected even
                // after the drop.
                EXPECT_EQ(!first->connected, drop && c.piece) << what;
                if (drop && c.piece) {
                    ASSERT_TRUE(first->debrisBody) << what;
                    EXPECT_NEAR(first->debrisBody->angularVelocity(), 0.f, 1e-3f) << what << ": no impulse, no spin";
                }
            }
            // Both are destroyed by hand because a dropped weapon no longer belongs to the
            // fighter's hand; the step then lets the removal happen before the next case.
            eng::Destroy(&f->gameObject());
            eng::Destroy(&w->gameObject());
            steps(1);
        }
    }
}

// Both signed versions share the unsigned angle and differ only in which side they negate. With up
// (0, 1) and stick (1, 0) the cross product is 0*0 - 1*1 = -1 and the angle 90, so the drill gets
// -90 and the hammer +90.
TEST_F(Melee, TheStickAngleIsSignedOneWayForTheDrillAndTheOtherForTheHammer) {
    struct Case {
        eng::Vec2 up, stick;
        float a;  // the unsigned angle to the down axis
        // Only the sign is used below. At 0 the stick lies on the weapon's axis or is at rest, and
        // both versions return the plain angle, so straight up gives +180 for each.
        float k;  // the sign of up x stick
    };
    const Case cases[] = {
        {{0.f, 1.f}, {0.f, -1.f}, 0.f, 0.f},     // along the down axis
        {{0.f, 1.f}, {0.f, 1.f}, 180.f, 0.f},    // along the up axis
        {{0.f, 1.f}, {1.f, 0.f}, 90.f, -1.f},    // to the right of an upright weapon
        {{0.f, 1.f}, {-1.f, 0.f}, 90.f, 1.f},    // to its left
        {{1.f, 0.f}, {1.f, 1.f}, 135.f, 1.f},    // a weapon lying on its side
        {{0.f, 2.f}, {0.5f, -0.5f}, 45.f, -1.f}, // lengths do not matter
        {{0.f, 1.f}, {0.f, 0.f}, 0.f, 0.f},      // a stick at rest
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(meleeWeapon::stickAngle(c.up, c.stick), c.a, 1e-3f);
        EXPECT_NEAR(meleeWeapon::drillStickAngle(c.up, c.stick), c.k < 0.f ? -c.a : c.a, 1e-3f);
        EXPECT_NEAR(meleeWeapon::hammerStickAngle(c.up, c.stick), c.k > 0.f ? -c.a : c.a, 1e-3f);
    }
}

TEST_F(Melee, TheHammerSteersOnlyPastADegreeOfStick) {
    for (const float degrees : {0.5f, 20.f}) {
        TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
        steps(1);
        auto* h = dynamic_cast<weapons::hammer*>(attach(WeaponId::hammer, f, 0));
        ASSERT_TRUE(h);
        // A body answers to forces only when it is dynamic, so without this the steered case might
        // show no motion.
        h->rb->setBodyType(eng::BodyType2D::Dynamic);
        steps(1);
        // Motion left from the attach is cleared, so the speed read after the next step comes from
        // that step alone.
        h->rb->setVelocity({});
        h->rb->setAngularVelocity(0.f);
        // The stick angle is measured from the weapon's down axis, so turning that axis by 0.5 or
        // 20 degrees gives a stick just that far off.
        const eng::Vec2 down = -h->transform().up();
        f->setDirection(eng::Vec2::Rotate(down, degrees));
        steps(1);
        // Linear and angular speed are added only to ask whether anything moved at all; the sum
        // has no physical meaning.
        const float speed = h->rb->velocity().magnitude() + std::fabs(h->rb->angularVelocity());
        if (degrees < 1.f) EXPECT_LT(speed, 1e-3f) << "within the dead zone";
        else EXPECT_GT(speed, 1e-2f) << "steered";
        eng::Destroy(&f->gameObject());
        eng::Destroy(&h->gameObject());
        steps(1);
    }
}

// Tag and layer decide together. DamageTag pushes on layer 9 but not on layer 8, and FlareTag
// pushes on layer 0 but not on layer 8, so layer 8 overrules either tag. Sparks don't depend on
// this choice.
TEST_F(Melee, TheChainsawPushesHandsWeaponsAndBeamStruckThingsOnly) {
    struct Case {
        const char* what;
        std::string_view tag;
        int layer;
        bool push;
    };
    const Case cases[] = {
        {"a fist", DamageTag, 9, true},          {"a beam-struck thing", FlareTag, 0, true},
        {"a fighter's body piece", FighterPartTag, 9, false}, {"a striking building piece", DamageTag, 8, false},
        {"a beam-struck building piece", FlareTag, 8, false}, {"the ground", GroundTag, 0, false},
    };
    for (const Case& c : cases) {
        TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
        steps(1);
        weapons::WEAPON_CLASS* w = attach(WeaponId::chainsaw, f, 0);
        steps(1);
        // Counted afresh for each case, so sparks left from an earlier one don't pass for new
        // ones.
        const int before = sparksShowing();
        touch(w, c.tag, c.layer, w->transform().position(), {40.f, 0.f});
        EXPECT_EQ(pushed(effectorOf(w)), c.push) << c.what;
        EXPECT_GT(sparksShowing(), before) << c.what << ": sparks in every case";
        eng::Destroy(&f->gameObject());
        eng::Destroy(&w->gameObject());
        steps(20);
    }
}

TEST_F(Melee, TheHammerThrowsBackHarderTheFasterItCameAndSoundsWhenReady) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    auto* h = dynamic_cast<weapons::hammer*>(attach(WeaponId::hammer, f, 0));
    ASSERT_TRUE(h);
    steps(1);
    // The blow's strength is read from this field, not from the relative velocity passed to touch.
    // At this speed the bonus is 1, so force and scale below each come out one above their base
    // values.
    h->vel = {100.f, 0.f};  // e = 1
    // Sounds played while the hammer was being taken must not count.
    audio->clearHistory();
    touch(h, FighterPartTag, 9, h->transform().position());
    body::hitEffector* e = h->hitEffect.get();
    ASSERT_TRUE(pushed(e));
    EXPECT_FLOAT_EQ(e->eff->forceMagnitude(), h->pushForce + 1.f);
    EXPECT_FLOAT_EQ(e->transform().localScale().x, h->size + 1.f);
    ASSERT_EQ(audio->history().size(), 1u) << "a ready effector sounds";
    // Volume grows with colforce and is capped: 400 would give 0.4 * 0.5 = 0.2, and anything from
    // 1000 up gives 0.5.
    EXPECT_NEAR(audio->history().back().volume, std::min(h->colforce / 1000.f * 0.5f, 0.5f), 1e-4f);
    // Spent: it pushes again but makes no sound.
    touch(h, DamageTag, 9, h->transform().position());
    EXPECT_EQ(audio->history().size(), 1u);
    // The ground only sparks.
    seconds(2.f);
    // The two seconds just played let the earlier knock-back switch off, so the check below sees
    // only what the ground contact does.
    const int before = sparksShowing();
    touch(h, GroundTag, 0, h->transform().position(), {40.f, 0.f});
    EXPECT_FALSE(pushed(e));
    EXPECT_GT(sparksShowing(), before);
}

TEST_F(Melee, TheHammerDropsAtFiveSecondsAndIsGoneAtFifteen) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    weapons::WEAPON_CLASS* w = attach(WeaponId::hammer, f, 0);
    // The handle turns false once its object is destroyed, which lets the last check run when the
    // raw weapon pointer may no longer be used.
    const eng::Ref<eng::GameObject> go(&w->gameObject());
    EXPECT_FLOAT_EQ(w->rb->mass(), weapons::hammer::Mass);
    // The waits add up from the take: 4.9, 5.1, 14.9 and 15.1 seconds, one on each side of both
    // deadlines.
    seconds(4.9f);
    EXPECT_FALSE(w->dropped());
    seconds(0.2f);
    EXPECT_TRUE(w->dropped());
    EXPECT_FALSE(heldWeapon(f, 0));
    EXPECT_FALSE(go->activeSelf()) << "it vanishes when dropped";
    seconds(9.8f);
    ASSERT_TRUE(go);
    seconds(0.2f);
    EXPECT_FALSE(go) << "destroyed 15 s after it was taken";
}

// stuckTime counts down one a step, and the swing needs it below zero. A clash sets it to 2, then
// the steps give 1 (still locked), 0 (turning freed, no swing yet) and -1 (swinging).
TEST_F(Melee, ASaberClashLocksTheBladeForTwoStepsAndStopsTheSwingForThree) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    auto* s = dynamic_cast<weapons::lightSaber*>(attach(WeaponId::lightsaber, f, 0));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->stuckTime, 0);
    steps(1);
    EXPECT_EQ(s->stuckTime, -1) << "a fresh saber spends one step before it swings";
    touch(s, DamageTag, 11, s->transform().position());
    EXPECT_EQ(s->stuckTime, 2);
    // The lock is set inside the contact handler, before any step has run.
    EXPECT_TRUE(s->rb->freezeRotation());
    EXPECT_TRUE(pushed(s->hitEffect.get())) << "a hand is thrown back";
    steps(1);
    EXPECT_TRUE(s->rb->freezeRotation());
    steps(1);
    EXPECT_FALSE(s->rb->freezeRotation()) << "locked for two steps";
    EXPECT_EQ(s->stuckTime, 0);
    steps(1);
    EXPECT_EQ(s->stuckTime, -1) << "swinging again after three";
    // Neither a body piece nor a building piece is pushed.
    seconds(2.f);
    // Two contacts share one check, so neither may switch the effector on. The wait before them
    // lets the clash's own push end.
    touch(s, FighterPartTag, 9, s->transform().position());
    touch(s, FlareTag, 8, s->transform().position());
    EXPECT_FALSE(pushed(s->hitEffect.get()));
}

TEST_F(Melee, TheSaberSwingsWithTheStickAndItsChestBraces) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    // Chest and saber are both made dynamic, since a body of another type would not take up the
    // reaction.
    f->torso->setBodyType(eng::BodyType2D::Dynamic);
    steps(1);
    auto* s = dynamic_cast<weapons::lightSaber*>(attach(WeaponId::lightsaber, f, 0));
    s->rb->setBodyType(eng::BodyType2D::Dynamic);
    // The first step uses up the saber's start delay; without it the stick would have no swing to
    // drive.
    steps(2);
    f->setDirection({1.f, 0.f});
    steps(1);
    EXPECT_LT(f->torso->velocity().x, 0.f) << "the chest is pushed the other way";
}

TEST_F(Melee, ADroppedSaberIsABareHiltThatStaysInTheScene) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    auto* s = dynamic_cast<weapons::lightSaber*>(attach(WeaponId::lightsaber, f, 0));
    const eng::Ref<eng::GameObject> go(&s->gameObject());
    // 6.4 seconds and then 0.2 more put the two looks on either side of the 6.5-second drop.
    seconds(6.4f);
    EXPECT_FALSE(s->dropped());
    seconds(0.2f);
    ASSERT_TRUE(s->dropped()) << "dropped at 6.5 s";
    EXPECT_FALSE(s->enabled());
    // The collider shrinks to the hilt and the first sprite turns grey, while the other two
    // sprites are switched off.
    EXPECT_EQ(s->bc->size(), (eng::Vec2{0.44f, 2.0924f}));
    EXPECT_EQ(s->bc->offset(), (eng::Vec2{0.f, 3.335743f}));
    EXPECT_EQ(s->sp[0]->color(), eng::Color(0.6f, 0.6f, 0.6f, 1.f));
    EXPECT_FALSE(s->sp[1]->gameObject().activeSelf());
    EXPECT_FALSE(s->sp[2]->gameObject().activeSelf());
    // Both repeating or delayed calls must be cancelled at the drop; a removal still pending would
    // take the hilt out of the scene later.
    EXPECT_FALSE(s->IsInvoking(std::string(weapons::WeaponSettings::CallUpdateTrail)));
    EXPECT_FALSE(s->IsInvoking(std::string(weapons::WeaponSettings::CallRemoveWeap)));
    // A second drop and the 15-s timer leave it alone.
    s->sp[0]->setColor(eng::Color(1.f, 1.f, 1.f, 1.f));
    // The drop paints this sprite grey, so the white set just before would be lost if a second
    // call did its work again.
    s->removeWeap();
    EXPECT_EQ(s->sp[0]->color(), eng::Color(1.f, 1.f, 1.f, 1.f));
    // This brings the total to 15.6 seconds, past the 15-second removal.
    seconds(9.f);
    EXPECT_TRUE(go) << "a dropped saber stays in the scene";
}

TEST_F(Melee, TheDrillSteersThenFiresItsTurboThenTurnsAndDropsAtThreeAndAHalfSeconds) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    auto* d = dynamic_cast<weapons::Drill*>(attach(WeaponId::drill, f, 0));
    ASSERT_TRUE(d);
    // Times from the take.
    const float taken = eng::Time::time();
    // Turns a time since the take into the wait still left, so the single steps in between add no
    // drift. The times passed must rise.
    auto until = [&](float t) { seconds(t - (eng::Time::time() - taken)); };
    EXPECT_EQ(d->transform().localScale(), (eng::Vec2{0.f, 0.f})) << "it grows in";
    // Before the turbo its contacts do nothing of their own.
    eng::GameObject* target = eng::GameObject::Create("target");
    auto* targetBody = target->AddComponent<eng::RigidBody2D>();
    touch(d, DamageTag, 9, d->transform().position(), {1.f, 0.f}, targetBody);
    steps(1);
    EXPECT_FALSE(pushed(effectorOf(d)));
    // The target has its own body so that a pull shows up as speed; before the turbo there must be
    // none.
    EXPECT_NEAR(targetBody->velocity().magnitude(), 0.f, 1e-4f);
    until(0.45f);
    EXPECT_FALSE(d->speedAct);
    until(0.55f);
    EXPECT_TRUE(d->speedAct) << "steering at 0.5 s";
    EXPECT_GT(d->transform().localScale().x, 0.f);
    until(0.95f);
    EXPECT_FALSE(d->GigaDrill);
    until(1.05f);
    ASSERT_TRUE(d->GigaDrill) << "turbo at 1 s";
    EXPECT_TRUE(d->drillTurbo->activeSelf());
    EXPECT_EQ(d->gameObject().tag(), FlareTag);
    // Contacts may be seen by the tag of a collider's own object, so the turbo marks those objects
    // as well as the drill.
    for (const auto& c : d->cl) EXPECT_EQ(c->gameObject().tag(), FlareTag);
    touch(d, DamageTag, 9, d->transform().position(), {1.f, 0.f}, targetBody);
    EXPECT_TRUE(pushed(effectorOf(d)));
    // No step runs after the contact, so the handler itself must have changed the target's speed.
    EXPECT_GT(targetBody->velocity().magnitude(), 0.f) << "drawn along the drill";
    until(1.7f);
    EXPECT_FALSE(d->megaSpeedAct);
    until(1.8f);
    EXPECT_TRUE(d->megaSpeedAct) << "turning at 1.75 s";
    EXPECT_NEAR(d->transform().localScale().x, weapons::Drill::GrownX, 0.05f) << "grown";
    // A released stick locks the turn for good.
    f->setDirection({});
    steps(1);
    EXPECT_TRUE(d->rb->freezeRotation());
    f->setDirection({1.f, 0.f});
    // Pushing the stick again would free the rotation if the lock merely followed the stick.
    steps(2);
    EXPECT_TRUE(d->rb->freezeRotation());
    until(3.45f);
    EXPECT_FALSE(d->dropped());
    until(3.55f);
    EXPECT_TRUE(d->dropped()) << "dropped at 3.5 s";
    // The turbo's object has its own active flag, so it must be switched off separately from the
    // drill.
    EXPECT_FALSE(d->drillTurbo->activeSelf());
    EXPECT_FALSE(d->gameObject().activeSelf());
}

TEST_F(Melee, ADrillDroppedEarlyStaysDroppedWithNoTurbo) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    auto* d = dynamic_cast<weapons::Drill*>(attach(WeaponId::drill, f, 0));
    steps(1);
    d->removeWeap();
    // Two seconds pass the marks at 0.5, 1 and 1.75 seconds, so a stage still pending after the
    // early drop would show in one of the flags below.
    seconds(2.f);
    EXPECT_FALSE(d->GigaDrill);
    EXPECT_FALSE(d->speedAct);
    EXPECT_FALSE(d->megaSpeedAct);
    EXPECT_NE(d->gameObject().tag(), FlareTag);
    EXPECT_FALSE(d->drillTurbo->activeSelf());
}

}  // namespace
}  // namespace weapon_tests
