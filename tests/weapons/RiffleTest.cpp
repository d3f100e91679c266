// The laser rifle: salvos of shots a moment apart growing louder, punches during a salvo ignored,
// the drop after the last salvo, the traced line and its six steps, what the line meets, the push
// of tagged bodies and the owner's push with the stick held down.
#include <gtest/gtest.h>

#include <string>

#include "core/SoundManager.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/GunTestFixture.h"
#include "weapons/WeaponSettings.h"
#include "weapons/riffle.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::riffle;

// Sound is the shot counter here: the null audio backend keeps a history of what was played, and
// shotVolumes() picks the rifle's clip out of it. Tests of the line itself use physics steps
// instead, because a shot is traced at the step after it is fired.
class Riffle : public GunTest {
protected:
    void SetUp() override {
        // The base comes first, because it provides the engine that the audio is installed on.
        GunTest::SetUp();
        audio = eng::audio::install(*engine, true).backendAs<eng::NullAudioBackend>();
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        auto* source = go->AddComponent<eng::AudioSource>();
        go->AddComponent<core::SoundManager>()->sfxSource = source;
        // The samples' content doesn't matter; the clip is recognised by its name.
        std::vector<float> samples(2000, 0.1f);
        zap = eng::AudioClip::FromFloat("zap", std::move(samples));
        steps(1);
    }

    // A rifle that shoots straight (no random turn) and sounds `zap`.
    riffle* held(TwoHandFighter* f) {
        return armed<riffle>(WeaponId::riffle, f, [this](riffle& r) {
            r.accuracy = 0.f;
            r.laserSFX = zap;
        });
    }
    // The volumes of the shots heard so far.
    std::vector<float> shotVolumes() const {
        std::vector<float> v;
        // Filtered by clip name, so other sounds can't upset the count.
        for (const auto& p : audio->history())
            if (p.clip == "zap") v.push_back(p.volume);
        return v;
    }
    // The rifle fires along the shot point's downward axis, hence the minus.
    static eng::Vec2 shotLine(const riffle* r) { return -r->shotPoint->transform().up(); }

    eng::NullAudioBackend* audio = nullptr;
    std::shared_ptr<eng::AudioClip> zap;
};

TEST_F(Riffle, FiveSalvosOfFourShotsAFifthApartGrowingLouderAPunchDuringOneIgnoredThenTheDrop) {
    TwoHandFighter* f = shooter();
    riffle* gun = held(f);
    ASSERT_TRUE(gun);
    const float fullGauge = gun->spBullet->transform().localScale().y;
    // In each salvo the shots fall at 0, 0.2, 0.4 and 0.6 s after the punch. The checks sit
    // between them: one shot at 0.1 s, two at 0.3 s, four at 0.7 s.
    for (int salvo = 1; salvo <= 5; ++salvo) {
        const size_t before = shotVolumes().size();
        punch(f);
        EXPECT_EQ(gun->numRafale, 5 - salvo);
        EXPECT_EQ(shotVolumes().size(), before + 1) << "the first shot at once";
        seconds(0.1f);
        // This punch must neither add a shot nor use up a salvo; both counts are compared with
        // those from before it.
        punch(f);
        EXPECT_EQ(gun->numRafale, 5 - salvo) << "a punch during a salvo uses up no salvo";
        EXPECT_EQ(shotVolumes().size(), before + 1);
        seconds(0.2f);
        EXPECT_EQ(shotVolumes().size(), before + 2);
        seconds(0.4f);
        EXPECT_EQ(shotVolumes().size(), before + 4);
        EXPECT_TRUE(gun->isShooting);
        seconds(0.25f);  // 0.95 s: the last shot's wait and the rest are over
        EXPECT_FALSE(gun->isShooting);
        EXPECT_EQ(shotVolumes().size(), before + 4) << "four shots a salvo";
        // The gauge loses a fifth of its full height per salvo, so after the second it stands at
        // 0.6 of it.
        EXPECT_NEAR(gun->spBullet->transform().localScale().y, fullGauge * (1.f - 0.2f * static_cast<float>(salvo)), 1e-4f)
            << "equal steps";
        if (salvo < 5) {
            EXPECT_FALSE(gun->dropped());
            EXPECT_TRUE(gun->indicShot->activeSelf()) << "ready again";
        }
    }
    const std::vector<float> v = shotVolumes();
    ASSERT_EQ(v.size(), 20u);
    // The volume starts again with each salvo: 0.1, 0.15, 0.2, 0.25, then 0.1 once more.
    for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], 0.1f + 0.05f * static_cast<float>(i % 4), 1e-5f) << i;
    EXPECT_NEAR(gun->spBullet->transform().localScale().y, 0.f, 1e-5f);
    // Taking away a fifth five times may end a hair below zero, which the nearness check would
    // accept; a negative scale would turn the sprite over.
    EXPECT_GE(gun->spBullet->transform().localScale().y, 0.f);
    // The fifth salvo ended 0.9 s after its punch; the drop comes 0.5 s later.
    seconds(0.4f);
    // Now 1.35 s after the last punch, with the drop due at 1.4 s; the next wait goes to 1.45 s.
    EXPECT_FALSE(gun->dropped());
    seconds(0.1f);
    EXPECT_TRUE(gun->dropped());
    EXPECT_FALSE(f->grabs[0]->grabbed);
    punch(f);
    EXPECT_EQ(shotVolumes().size(), 20u);
}

TEST_F(Riffle, ADroppedRifleFiresNoFurtherShotOfItsSalvo) {
    TwoHandFighter* f = shooter();
    riffle* gun = held(f);
    punch(f);
    seconds(0.1f);
    gun->removeWeap();
    // Long enough for the shots due at 0.2, 0.4 and 0.6 s, so a count of 1 shows that the drop
    // cancelled all three.
    seconds(1.f);
    EXPECT_EQ(shotVolumes().size(), 1u);
}

TEST_F(Riffle, AShotIsTracedToWhatItMeetsAndItsLineShowsForSixPhysicsSteps) {
    TwoHandFighter* f = shooter();
    riffle* gun = held(f);
    // Muzzle and direction are read before the punch, because the shot may move the rifle.
    const eng::Vec2 muzzle = gun->shotPoint->transform().position();
    const eng::Vec2 d = shotLine(gun);
    // A dot product above 0.99 allows about 8 degrees between the shot and the fist.
    EXPECT_GT(eng::Vec2::Dot(d, -f->hands[0]->gameObject().transform().up()), 0.99f) << "out of the fist";
    // Centred 6 out and 1 wide, so its near face, where the line has to end, is 5.5 from the
    // muzzle.
    eng::RigidBody2D* target = box(muzzle + d * 6.f, {1.f, 1.f}, 9);
    eng::render::LineRenderer* line = gun->laserLine.get();
    punch(f);
    EXPECT_FALSE(line->enabled()) << "traced at the next physics step";
    for (int s = 1; s <= 6; ++s) {
        steps(1);
        // The line shows after steps 1 to 5 and is gone after the sixth.
        EXPECT_EQ(line->enabled(), s < 6) << "step " << s;
        if (s == 1) {
            ASSERT_EQ(line->positionCount(), 2);
            EXPECT_LT((line->positions()[0] - muzzle).magnitude(), 1e-3f);
            EXPECT_NEAR((line->positions()[1] - muzzle).magnitude(), 5.5f, 1e-2f) << "ends on the box's near face";
            EXPECT_EQ(gun->rbColl.get(), target);
            ASSERT_TRUE(gun->explosion->activeSelf()) << "the flash where it hit";
            EXPECT_LT((gun->explosion->transform().position() - line->positions()[1]).magnitude(), 1e-3f);
            EXPECT_FLOAT_EQ(line->startWidth(), gun->shotWidth);
            EXPECT_FLOAT_EQ(gun->rb->angularDrag(), riffle::ShotAngularDamping);
        }
    }
    EXPECT_FALSE(gun->laserOn);

    // Into the void: the full length, no flash.
    target->gameObject().SetActive(false);
    seconds(0.5f);
    // The flash may still be lit from the hit on the box. Put out by hand, it stays dark unless a
    // later shot lights it.
    gun->explosion->SetActive(false);
    seconds(0.3f);  // the next shot of the salvo
    EXPECT_NEAR((line->positions()[1] - line->positions()[0]).magnitude(), riffle::LaserLength, 1e-2f);
    EXPECT_FALSE(gun->explosion->activeSelf());
}

TEST_F(Riffle, ItsShotsPassTheOwnersSideAndMeetTheOthers) {
    struct Case {
        int layer;
        bool met;
    };
    // The owner is on layer 6. Shots pass bodies on 6 and 10 and stop at 9, 11, 0 and the building
    // layer.
    const Case cases[] = {{6, false}, {10, false}, {9, true}, {11, true}, {0, true}, {core::PhysicsLayers::Building, true}};
    for (const Case& c : cases) {
        TwoHandFighter* f = shooter(6);
        riffle* gun = held(f);
        const eng::Vec2 muzzle = gun->shotPoint->transform().position();
        eng::RigidBody2D* target = box(muzzle + shotLine(gun) * 4.f, {1.f, 1.f}, c.layer);
        punch(f);
        steps(1);
        EXPECT_EQ(gun->rbColl.get() == target, c.met) << "layer " << c.layer;
        EXPECT_EQ(gun->explosion->activeSelf(), c.met) << "layer " << c.layer;
        EXPECT_EQ(gun->explosion->layer(), 10) << "the flash hurts the others";
        // Each case builds its own fighter, rifle and box. They have to be gone before the next
        // case, or its shot could meet what was left behind.
        eng::Destroy(&f->gameObject());
        eng::Destroy(&gun->gameObject());
        eng::Destroy(&target->gameObject());
        steps(1);
    }
}

TEST_F(Riffle, APushTaggedBodyHitIsFlungAlongTheShotAndAnUntaggedOneIsNot) {
    for (const bool tagged : {true, false}) {
        TwoHandFighter* f = shooter();
        riffle* gun = held(f);
        const eng::Vec2 d = shotLine(gun);
        // Both rounds use the same layer and distance, so the tag alone makes the difference.
        eng::RigidBody2D* target = box(gun->shotPoint->transform().position() + d * 5.f, {1.f, 1.f}, 9, false,
                                       tagged ? std::string(weapons::WeaponSettings::PushTag) : "Untagged");
        // Without this, gravity would give the untagged box a speed of its own and spoil the check
        // for zero.
        target->setGravityScale(0.f);
        punch(f);
        steps(1);
        // The untagged box has to be hit as well; otherwise its standing still would prove
        // nothing.
        ASSERT_EQ(gun->rbColl.get(), target);
        if (tagged) {
            // The box ends up with exactly the shot's direction times pushforce.
            EXPECT_LT((target->velocity() - d * gun->pushforce).magnitude(), 1e-3f);
        } else {
            EXPECT_LT(target->velocity().magnitude(), 1e-3f);
        }
        eng::Destroy(&f->gameObject());
        eng::Destroy(&gun->gameObject());
        eng::Destroy(&target->gameObject());
        steps(1);
    }
}

TEST_F(Riffle, TheOwnerFeelsItsShotsOnlyWithTheStickHeldDown) {
    struct Case {
        eng::Vec2 stick;
        bool pushed;
    };
    // The pairs put the limit on the stick's downward part: -0.6 is enough, even with some
    // sideways tilt, while -0.5 is not. Sideways alone or a centred stick gives no push.
    const Case cases[] = {{{0.f, -1.f}, true}, {{0.3f, -0.6f}, true}, {{0.f, -0.5f}, false}, {{1.f, 0.f}, false}, {{}, false}};
    for (const Case& c : cases) {
        TwoHandFighter* f = shooter();
        riffle* gun = held(f);
        f->setDirection(c.stick);
        const eng::Vec2 d = shotLine(gun);
        // The change in speed is measured, so whatever motion the torso had before doesn't count.
        const eng::Vec2 v0 = f->torso->velocity();
        punch(f);
        steps(1);
        const eng::Vec2 dv = f->torso->velocity() - v0;
        if (c.pushed) {
            // A force for one step on chest, belly and pelvis (all three the torso here).
            const float expected = 3.f * std::abs(gun->knockback) * eng::Time::fixedDeltaTime() / kTorsoMass;
            // Compared within a thousandth of the expected value, so the check stays as strict if
            // the knockback is retuned.
            EXPECT_NEAR(dv.magnitude(), expected, 1e-3f * expected) << c.stick.x << "," << c.stick.y;
            // The size was checked without a sign, so the direction needs its own check: a
            // negative dot product means against the shot.
            EXPECT_LT(eng::Vec2::Dot(dv, d), 0.f) << "pushed back against the shot";
        } else {
            EXPECT_LT(dv.magnitude(), 1e-5f) << c.stick.x << "," << c.stick.y;
        }
        eng::Destroy(&f->gameObject());
        eng::Destroy(&gun->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace weapon_tests
