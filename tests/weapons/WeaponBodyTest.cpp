// Breakable weapon bodies: what a contact costs the nearest segment, the sounds, the break at 0
// hit points with its short disarm, the cascade of what hangs on a broken segment, the debris,
// and the weapon body's mass after each break.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/weapons/WeaponSegments.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/soundReceip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponTestFixture.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace weapon_tests {
namespace {

using body::BodySettings::DamageTag;
using body::BodySettings::FighterPartTag;
using body::BodySettings::FlareTag;
using body::BodySettings::GroundTag;
using weapons::weapComp;
using weapons::weaponPart;

// Reads back the vector that touch() put behind the collision's opaque source pointer. The cast is
// unchecked, so it is valid only for a source that is a std::vector of ContactPoint2D.
void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

// Builds its weapon with the game's own segment builder but delivers contacts by calling the
// collision handler directly, so each test fixes the layer, tag, speed and place of a blow without
// relying on the physics step.
class WeaponBody : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        // The null backend keeps a history of what was played, which is how the tests can count
        // sounds and read their volumes.
        audio = eng::audio::install(*engine, true).backendAs<eng::NullAudioBackend>();
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        auto* source = go->AddComponent<eng::AudioSource>();
        go->AddComponent<core::SoundManager>()->sfxSource = source;
        auto sounds = std::make_shared<core::soundReceip>();
        // The clip's name matters: sounds() counts history entries by it.
        sounds->sounds.push_back(eng::AudioClip::FromFloat("clang", std::vector<float>(2000, 0.1f)));
        clang = sounds;
        steps(1);
    }

    // Four segments a unit apart down the weapon, each hanging on the one above; the last also
    // hangs on the root.
    struct Body {
        // Plain pointers into the scene, which own nothing. They must not be used once the weapon
        // has been destroyed and a frame has run.
        weaponPart* part = nullptr;
        std::vector<weapComp*> s;
    };
    // links[i] lists the segments that segment i hangs on, by index, so by default segment 3 hangs
    // on both 2 and 0. The default 36 hit points are three ordinary blows of 12.
    Body make(float mass = 20.f, std::vector<std::vector<int>> links = {{}, {0}, {1}, {2, 0}}, int16_t hp = 36) {
        content::WeaponSegments::Layout layout;
        for (size_t i = 0; i < links.size(); ++i)
            layout.push_back({"segment" + std::to_string(i), {0.f, -static_cast<float>(i)}, {0.5f, 0.9f}, hp,
                              eng::Color(0.6f, 0.6f, 0.6f), links[i]});
        Body b;
        auto sounds = clang;
        // The builder lambda fills b and reads the locals by reference, so it depends on running
        // before make() returns.
        eng::GameObject* go = eng::Instantiate([&]() -> eng::GameObject* {
            eng::GameObject* w = eng::GameObject::Create("weapon");
            w->setTag(std::string(DamageTag));
            w->setLayer(10);
            auto* rb = w->AddComponent<eng::RigidBody2D>();
            rb->setMass(mass);
            b.s = content::WeaponSegments::build(*w, layout, 15, DamageTag);
            b.part = content::WeaponSegments::addBody(*w, body::hitEffector::create("hit"), 0.f, 5000.f);
            b.part->punchSoundAddress.clear();
            b.part->punchSound = sounds;
            return w;
        }, {0.f, 5.f});
        (void)go;
        steps(1);
        return b;
    }

    // A contact from an object of this layer and tag at the segment's place.
    static void touch(weaponPart* part, const weapComp* at, int layer, std::string_view tag, eng::Vec2 relVel) {
        // The other object has no collider or body; the handler is given only its layer, its tag
        // and the relative velocity.
        eng::GameObject* other = eng::GameObject::Create("other");
        other->setLayer(layer);
        other->setTag(std::string(tag));
        std::vector<eng::ContactPoint2D> points(1);
        // Segments stand a unit apart, so a point 0.1 to the side is 0.1 from this segment and
        // about 1.005 from its neighbours: which one is nearest is never in question. The position
        // is read at the call, so a falling piece can be touched as well.
        points[0].point = at->transform().position() + eng::Vec2{0.1f, 0.f};
        eng::Collision2D c;
        c.gameObject = other;
        c.relativeVelocity = relVel;
        // The collision keeps a pointer to the local vector, so the contact list can be read only
        // until touch() returns.
        c.setSource(&points, &fillFromList);
        part->OnCollisionEnter2D(c);
        eng::Destroy(other);
    }
    int sounds() const {
        // Counts since the last clearHistory(), or since the start of the test if it was not
        // called.
        int n = 0;
        for (const auto& p : audio->history())
            if (p.clip == "clang") ++n;
        return n;
    }

    eng::NullAudioBackend* audio = nullptr;
    std::shared_ptr<const core::soundReceip> clang;
};

// The d in the case names is the squared relative speed: 20 gives 400 and 25 gives 625. A fist
// costs 12 at any of the speeds tried, while a beam building piece costs nothing below its
// threshold, and that threshold is higher when the weapon is itself tagged as a beam.
TEST_F(WeaponBody, AContactCostsTheNearestSegmentWhatItsTagLayerAndSpeedSay) {
    struct Case {
        const char* what;
        std::string_view tag;
        int layer;
        eng::Vec2 relVel;
        bool ownBeam;
        int loss;
    };
    // The root is taken here so that squaring the speed gives the 0.8 the case is named for, just
    // under the d of 1 that does cost hit points.
    const float slow = std::sqrt(0.8f);
    const Case cases[] = {
        {"a fist, slow", DamageTag, 9, {1.f, 0.f}, false, 12},
        {"a fist, fast", DamageTag, 9, {60.f, 0.f}, false, 12},
        {"another weapon", DamageTag, 11, {5.f, 0.f}, false, 12},
        {"a beam flare off the buildings", FlareTag, 0, {1.f, 0.f}, false, 12},
        {"a fighter's body piece", FighterPartTag, 9, {60.f, 0.f}, false, 0},
        {"the ground", GroundTag, 0, {60.f, 0.f}, false, 0},
        {"a broken segment", GroundTag, 7, {60.f, 0.f}, false, 0},
        {"plain terrain", "Untagged", 0, {60.f, 0.f}, false, 0},
        {"a striking building piece", DamageTag, 8, {60.f, 0.f}, false, 0},
        {"a beam building piece at d 1", FlareTag, 8, {1.f, 0.f}, false, 12},
        {"a beam building piece at d 0.8", FlareTag, 8, {slow, 0.f}, false, 0},
        {"a beam weapon against it at d 400", FlareTag, 8, {20.f, 0.f}, true, 0},
        {"a beam weapon against it at d 625", FlareTag, 8, {25.f, 0.f}, true, 12},
    };
    for (const Case& c : cases) {
        // A fresh weapon for each case, because hit points, tint and damageRes all carry over from
        // one contact to the next.
        Body b = make();
        if (c.ownBeam) b.part->gameObject().setTag(std::string(FlareTag));
        weapComp* last = b.s[3];
        touch(b.part, last, c.layer, c.tag, c.relVel);
        EXPECT_EQ(last->maxHp - last->hp, c.loss) << c.what;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(b.s[static_cast<size_t>(i)]->hp, 36) << c.what << ": only the nearest";
        EXPECT_FLOAT_EQ(b.part->damageRes, 0.01f) << c.what << ": every contact raises it";
        if (c.loss > 0) {
            const eng::Color tint = last->sp->color();
            // Green becomes the share of hit points left, (36 - 12) / 36 = 0.667, and red goes to
            // 1. The built colour of 0.6 is replaced, not multiplied, so green here even ends
            // above where it began.
            EXPECT_FLOAT_EQ(tint.g, 24.f / 36.f) << c.what << ": redder";
            EXPECT_FLOAT_EQ(tint.r, 1.f);
        }
        eng::Destroy(&b.part->gameObject());
        steps(1);
    }
}

// Two conditions on speed are kept apart: how fast the other object arrives and how fast the
// weapon itself moves. A fist arriving at only 1 still sounds, but it needs a faster weapon body
// (240 sounds, 220 does not) than a fighter piece does (150 sounds, 90 does not).
TEST_F(WeaponBody, LoudContactsSoundWhileTheBodyMovesAndItsEffectorIsReady) {
    struct Case {
        const char* what;
        std::string_view tag;
        int layer;
        float relSpeed;
        float bodySpeedSq;
        bool ready;
        float volume;  // 0: no sound
    };
    const Case cases[] = {
        {"a fast fighter piece", FighterPartTag, 9, 20.f, 150.f, true, 0.2f},
        {"a very fast building piece", "Untagged", 8, 40.f, 150.f, true, 0.5f},
        {"a soft one", FighterPartTag, 9, 17.f, 150.f, true, 0.f},
        {"with the body still", FighterPartTag, 9, 20.f, 90.f, true, 0.f},
        {"with the effector spent", FighterPartTag, 9, 20.f, 150.f, false, 0.f},
        {"a fist, the body fast", DamageTag, 9, 1.f, 240.f, true, 0.3f},
        {"a fist, the body slower", DamageTag, 9, 1.f, 220.f, true, 0.f},
    };
    for (const Case& c : cases) {
        Body b = make();
        b.part->hitEffect->active = c.ready;
        // Set by hand in place of the velocity recorded from the rigid body. No frame may run
        // between here and the touch, or the recorded value could replace it.
        b.part->lastVelocity = {std::sqrt(c.bodySpeedSq), 0.f};
        audio->clearHistory();
        touch(b.part, b.s[2], c.layer, c.tag, {c.relSpeed, 0.f});
        // An assert, because the volume check below takes the last history entry and needs one to
        // exist.
        ASSERT_EQ(sounds(), c.volume > 0.f ? 1 : 0) << c.what;
        if (c.volume > 0.f) {
            EXPECT_NEAR(audio->history().back().volume, c.volume, 1e-4f) << c.what;
        }
        eng::Destroy(&b.part->gameObject());
        steps(1);
    }
}

TEST_F(WeaponBody, OnceTheMatchIsOverContactsCostNothingButStillRaiseTheFactor) {
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<core::GameManager>();
    // Disabled so that the manager does not run a match by itself; the test needs just its endGame
    // flag.
    gm->setEnabled(false);
    gm->endGame = true;
    Body b = make();
    touch(b.part, b.s[3], 9, DamageTag, {1.f, 0.f});
    touch(b.part, b.s[3], 9, DamageTag, {1.f, 0.f});
    EXPECT_EQ(b.s[3]->hp, 36);
    // Two contacts at 0.01 each: the factor goes on rising although the hit points stay at 36.
    EXPECT_FLOAT_EQ(b.part->damageRes, 0.02f);
}

TEST_F(WeaponBody, HitPointsReachingZeroBreakTheSegmentAndDisarmTheBodyForATenth) {
    // The two sides of the limit: 12 - 12 = 0 breaks the segment and disarms the body, 13 - 12 = 1
    // does neither.
    for (const int16_t hp : {12, 13}) {
        Body b = make(20.f, {{}, {0}, {1}, {2, 0}}, hp);
        touch(b.part, b.s[3], 9, DamageTag, {1.f, 0.f});
        EXPECT_EQ(b.s[3]->hp, hp - 12);
        EXPECT_EQ(b.s[3]->connected, hp > 12) << hp;
        EXPECT_EQ(b.part->canDamage, hp > 12);
        eng::Destroy(&b.part->gameObject());
        steps(1);
    }
    Body b = make(20.f, {{}, {0}, {1}, {2, 0}}, 12);
    touch(b.part, b.s[3], 9, DamageTag, {1.f, 0.f});
    // Aimed at another, intact segment, which shows that the disarm covers the whole body and not
    // just the broken segment.
    touch(b.part, b.s[1], 9, DamageTag, {1.f, 0.f});
    EXPECT_EQ(b.s[1]->hp, 12) << "a second blow within 0.1 s costs nothing";
    seconds(0.12f);
    EXPECT_TRUE(b.part->canDamage);
    // Nearest to the broken segment: it takes the loss, nothing more breaks, and the body is
    // disarmed again.
    touch(b.part, b.s[3], 9, DamageTag, {1.f, 0.f});
    // Hit points go on falling below zero: 0 - 12 = -12.
    EXPECT_EQ(b.s[3]->hp, -12);
    EXPECT_TRUE(b.s[2]->connected);
    EXPECT_FALSE(b.part->canDamage);
    // Lets the second disarm run out, so that invisible() alone accounts for the contact ignored
    // next.
    seconds(0.12f);
    // Deaf for a tenth after invisible().
    b.part->invisible();
    const float factor = b.part->damageRes;
    touch(b.part, b.s[1], 9, DamageTag, {1.f, 0.f});
    EXPECT_EQ(b.s[1]->hp, 12);
    EXPECT_FLOAT_EQ(b.part->damageRes, factor) << "ignored entirely";
    seconds(0.12f);
    touch(b.part, b.s[1], 9, DamageTag, {1.f, 0.f});
    EXPECT_EQ(b.s[1]->hp, 0);
}

TEST_F(WeaponBody, ALossPastTheHitPointsRangeSaturatesInsteadOfHealing) {
    Body b = make();
    // At the same rate d 1 costs 12.0002, which is the 12 expected of the beam building piece in
    // the case table.
    touch(b.part, b.s[3], 8, FlareTag, {100.f, 0.f});  // d 10000 x 600.01: a loss of 120 002
    // 36 - 120 002 is -119 966. Cut down to 16 bits that would wrap round to 11 106, a positive
    // count that would leave the segment healthier than new; clamping to the lowest value keeps it
    // broken.
    EXPECT_EQ(b.s[3]->hp, std::numeric_limits<int16_t>::min());
    EXPECT_FALSE(b.s[3]->connected);
}

TEST_F(WeaponBody, BreakingTheRootTakesTheChainAsOnePieceAndASegmentHangingElsewhereStays) {
    {
        Body b = make();
        // Segment 3 hangs on 2 and on 0. Here both of them break, so nothing is left to hold it
        // and it falls with the others.
        b.s[0]->destroyPart({3.f, 0.f}, nullptr);
        steps(1);
        weapComp* root = b.s[0];
        ASSERT_TRUE(root->debrisBody);
        EXPECT_EQ(root->transform().parent(), nullptr);
        for (weapComp* s : b.s) {
            EXPECT_FALSE(s->connected);
            EXPECT_EQ(s->gameObject().layer(), 7);
            EXPECT_EQ(s->gameObject().tag(), GroundTag);
            EXPECT_FLOAT_EQ(s->sp->color().a, 0.5f);
            EXPECT_EQ(s->sp->sortingOrder(), -1);
            // The collider has to leave the weapon's compound body, or the debris would still
            // collide as part of the weapon.
            EXPECT_NE(s->bc->attachedRigidbody(), b.part->rb.get()) << "out of the weapon's body";
            if (s == root) continue;
            EXPECT_EQ(s->transform().parent(), &root->transform()) << "falls with the root";
            EXPECT_FALSE(s->debrisBody) << "no body of its own";
            EXPECT_EQ(s->bc->attachedRigidbody(), root->debrisBody.get());
        }
        eng::Destroy(&b.part->gameObject());
    }
    Body b = make();
    // Only one of segment 3's two links is lost this time, through segment 2. The link to the root
    // is enough to keep it on the weapon.
    b.s[1]->destroyPart({}, nullptr);
    steps(1);
    EXPECT_FALSE(b.s[2]->connected);
    EXPECT_EQ(b.s[2]->transform().parent(), &b.s[1]->transform());
    EXPECT_TRUE(b.s[3]->connected) << "it still hangs on the root";
    EXPECT_EQ(b.s[3]->transform().parent(), &b.part->transform());
    EXPECT_EQ(b.s[3]->bc->attachedRigidbody(), b.part->rb.get());
    // setLayer leaves broken segments on layer 7.
    b.part->setLayer(11);
    EXPECT_EQ(b.s[3]->gameObject().layer(), 11);
    EXPECT_EQ(b.s[1]->gameObject().layer(), 7);
}

// The fire of a break comes from the effects built with the weapon, one a segment, held back out
// of the world until then: a break shows one under its piece and builds none; the weapon's end
// takes the unused ones with it.
TEST_F(WeaponBody, BreaksLightFiresBuiltWithTheWeaponAndItsEndTakesTheRest) {
    // Searches by name through all objects, the inactive ones included. Objects already marked for
    // destruction are skipped, since they can still be listed until they are removed.
    auto fires = [this](bool active) {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* go : engine->allObjects())
            if (go->name() == "segmentFire" && !go->isDestroying() && go->activeSelf() == active) out.push_back(go);
        return out;
    };
    Body b = make();
    EXPECT_EQ(fires(false).size(), 4u) << "one held back for each segment";
    EXPECT_TRUE(fires(true).empty());
    b.s[1]->destroyPart({}, nullptr);
    steps(1);
    const auto lit = fires(true);
    // Segments 1 and 2 break and segment 3 stays on the root, so two of the four fires are lit and
    // two remain held back.
    ASSERT_EQ(lit.size(), 2u) << "the segment and the one hanging on it";
    for (eng::GameObject* fire : lit) {
        EXPECT_EQ(fire->transform().parent(), &b.s[1]->transform()) << "under the falling piece";
        EXPECT_TRUE(fire->GetComponent<eng::render::ParticleSystem>()->isPlaying());
    }
    EXPECT_EQ(fires(false).size(), 2u) << "nothing new was built";
    eng::Destroy(&b.part->gameObject());
    steps(1);
    EXPECT_TRUE(fires(false).empty());
}

TEST_F(WeaponBody, ASegmentDroppedWithoutImpulseFallsStraightThenFreezesAndVanishes) {
    Body b = make();
    // A kinematic weapon stays put when gravity is switched on below, so only the dropped segment
    // falls.
    b.part->rb->setBodyType(eng::BodyType2D::Kinematic);
    eng::Physics2D::setGravity({0.f, -10.f});
    weapComp* s = b.s[3];
    const eng::Vec2 at = s->transform().position();
    s->destroyPart({}, nullptr);
    seconds(1.f);
    ASSERT_TRUE(s->debrisBody);
    EXPECT_LT(s->transform().position().y, at.y - 1.f);
    EXPECT_NEAR(s->transform().position().x, at.x, 1e-3f);
    EXPECT_NEAR(s->debrisBody->angularVelocity(), 0.f, 1e-3f);
    // Four segments share the mass of 20, so each is worth 5.
    EXPECT_NEAR(s->debrisBody->mass(), 5.f, 1e-4f) << "its share of the weapon's 20";
    // Brings the time since the break to 5.1 s, past the end of the debris's life.
    seconds(4.1f);
    EXPECT_FALSE(s->debrisBody->simulated());
    EXPECT_FALSE(s->sp->enabled());
}

// A weapon of 2 shared by four segments: a piece of 0.5 pushed by the whole weapon's velocity
// as an impulse would leave at twice the weapon's speed. It leaves at the weapon's own speed,
// and when its time is up the segment that fell with it vanishes too.
TEST_F(WeaponBody, AKnockedOffPieceLeavesAtTheWeaponsSpeedAndVanishesWhole) {
    eng::Physics2D::setGravity({0.f, 0.f});
    Body b = make(2.f, {{}, {0}, {1}, {2, 0}}, 12);
    b.part->rb->setVelocity({6.f, 0.f});
    // The body takes lastVelocity from its rigid body during a frame, so one must run before the
    // blow.
    steps(1);
    const eng::Vec2 weaponVelocity = b.part->lastVelocity;
    ASSERT_NEAR(weaponVelocity.x, 6.f, 0.1f);
    touch(b.part, b.s[1], 9, DamageTag, {1.f, 0.f});
    ASSERT_FALSE(b.s[1]->connected);
    ASSERT_EQ(b.s[2]->transform().parent(), &b.s[1]->transform()) << "falls with it";
    steps(1);
    eng::RigidBody2D* piece = b.s[1]->debrisBody.get();
    ASSERT_TRUE(piece);
    // The velocity of 6 applied as an impulse to a mass of 0.5 would give 12, far outside this
    // tolerance.
    EXPECT_NEAR(piece->velocity().x, weaponVelocity.x, 0.5f);
    EXPECT_NEAR(piece->velocity().y, 0.f, 0.5f);
    seconds(weapComp::DebrisLifetime + 0.1f);
    EXPECT_FALSE(piece->simulated());
    EXPECT_FALSE(b.s[1]->sp->enabled());
    // Segment 2 has no debris body of its own, so its sprite has to be hidden through the piece it
    // fell with.
    EXPECT_FALSE(b.s[2]->sp->enabled()) << "no segment of the piece is left standing in the air";
    EXPECT_TRUE(b.s[3]->sp->enabled()) << "the one still on the weapon";
}

// The step comes from the starting mass, not the current one: 20 / 4 / 5 = 1 off at each break.
// The limits apply to each result, and the next break starts from the limited value: 200 loses 10
// to 190, is held to 100, then goes to 90. From 6 the fourth break would give 4.8 and stops at 5.
TEST_F(WeaponBody, EachBreakTakesAFifthOfTheShareOffTheMassWithinFiveAndAHundred) {
    struct Case {
        float mass;
        std::vector<float> after;  // after each of the four breaks
    };
    const Case cases[] = {{20.f, {19.f, 18.f, 17.f, 16.f}}, {6.f, {5.7f, 5.4f, 5.1f, 5.f}}, {200.f, {100.f, 90.f, 80.f, 70.f}}};
    for (const Case& c : cases) {
        // Four loose segments, so each break is one.
        Body b = make(c.mass, {{}, {}, {}, {}});
        for (size_t i = 0; i < 4; ++i) {
            b.s[i]->destroyPart({}, nullptr);
            EXPECT_NEAR(b.part->rb->mass(), c.after[i], 1e-4f) << c.mass << " after break " << i + 1;
        }
        eng::Destroy(&b.part->gameObject());
        steps(1);
    }
}

TEST_F(WeaponBody, ASegmentThatHangsOnItselfRegistersNoneOfItsLinksFromThereOn) {
    // Segment 2 names itself first and segment 1 second, so its link to 1 is dropped too. Segment
    // 3 still registers on segment 2: the error ends only the faulty segment's own list.
    Body b = make(20.f, {{}, {0}, {2, 1}, {2}});
    EXPECT_TRUE(b.s[2]->dependantPart.size() == 1u && b.s[2]->dependantPart[0].get() == b.s[3]) << "only segment 3";
    EXPECT_TRUE(b.s[1]->dependantPart.empty()) << "the link after the error is not registered";
    EXPECT_EQ(b.s[0]->dependantPart.size(), 1u);
}

}  // namespace
}  // namespace weapon_tests
