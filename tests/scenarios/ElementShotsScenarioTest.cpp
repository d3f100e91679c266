// Bullets of every element fired at computer fighters standing on the plain map: the explosion
// breaks blocks, the ice freezes a part and thaws, the fire patch burns out, and after a few
// seconds nothing they made is still about.
#include <gtest/gtest.h>

#include <deque>

#include "body/partRobot.h"
#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/object/Object.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/BulletPool.h"
#include "weapons/WeaponSettings.h"
#include "weapons/destroyOnHit.h"
#include "weapons/elementManager.h"
#include "weapons/firebloc.h"
#include "weapons/fireBullet.h"
#include "weapons/growthExplosion.h"
#include "weapons/iceBloc.h"

namespace {

using weapons::BulletElement;

class ElementShots : public WeaponScenarioFixture {
protected:
    static constexpr float kGunBulletSpeed = 26.f;
    // Too slow to break a block of the part it strikes: the ice forms against the fighter itself
    // instead of against a block its own bullet knocked loose.
    static constexpr float kSoftBulletSpeed = 12.f;

    // The target's blocks still attached, over all its parts.

    // A test emitter: one bullet of the element, fired for `shooter`'s side from 2.5 units left of
    // the target's torso straight at it, at the gun's own bullet speed unless given another.
    eng::GameObject* shoot(BulletElement element, core::ROBOTCONT_CLASS* shooter, core::ROBOTCONT_CLASS* target,
                           float speed = kGunBulletSpeed) {
        pools.emplace_back();
        weapons::BulletPool& pool = pools.back();
        pool.fill(*engine->templates().find(std::string(weapons::WeaponSettings::BulletTemplate)), 1,
                  eng::Color(1.f, 0.8f, 0.2f), element, 0);
        muzzle = muzzle ? muzzle : eng::GameObject::Create("emitter");
        muzzle->transform().setPosition(target->getCorps()->position() - eng::Vec2{2.5f, 0.f});
        weapons::ShotChoices shot;
        shot.owner = shooter;
        shot.shotPoint = &muzzle->transform();
        shot.direction = {1.f, 0.f};
        shot.speedBullet = speed;
        return weapons::fireBullet(shot, [&pool] { return pool.firstIdleObject(); });
    }

    std::deque<weapons::BulletPool> pools;  // kept in place while their bullets fly
    eng::GameObject* muzzle = nullptr;
};

TEST_F(ElementShots, ExplosionIceAndFireDoTheirWorkOnAFighterAndLeaveNothingBehind) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    ASSERT_TRUE(kaiju->getCorps());
    ASSERT_TRUE(weapons::elementManager::Instance) << "the match keeps the idle fire patches and ice blocks";
    // The explosion, on a fighter nothing burns yet: more blocks than the bullet's own knock
    // could break.
    const int before = liveBlocks(kaiju);
    ASSERT_GT(before, 0);
    eng::GameObject* boom = shoot(BulletElement::explosion, ape, kaiju);
    ASSERT_TRUE(boom);
    engine->runSeconds(0.5f, kFrame);
    EXPECT_FALSE(boom->activeSelf());
    const int broken = before - liveBlocks(kaiju);
    EXPECT_GE(broken, 2) << "blocks broken by the explosion";
    EXPECT_LE(broken, 8) << "a few, not a limb";

    // The fire: a patch that burns out.
    eng::GameObject* hot = shoot(BulletElement::fire, ape, kaiju);
    ASSERT_TRUE(hot);
    eng::Ref<weapons::firebloc> patch;
    for (int i = 0; i < 20 && !patch; ++i) {
        engine->runFrames(1, kFrame);
        patch = eng::FindObjectOfType<weapons::firebloc>();
    }
    ASSERT_TRUE(patch) << "a patch burning";

    // The ice: a part frozen, then thawed. It goes at the ape, softly: the blocks the blast broke
    // off the kaiju fly along with it and would take the shot.
    eng::GameObject* cold = shoot(BulletElement::ice, kaiju, ape, kSoftBulletSpeed);
    ASSERT_TRUE(cold);
    eng::Ref<body::partRobot> frozen;
    float hardened = 0.f;
    for (int i = 0; i < 20 && !frozen; ++i) {
        engine->runFrames(1, kFrame);
        for (weapons::iceBloc* ice : eng::FindObjectsOfType<weapons::iceBloc>())
            if (body::partRobot* p = ice->pr.get()) {
                frozen = p;
                hardened = p->damageRes;
            }
    }
    ASSERT_TRUE(frozen) << "a part frozen";
    EXPECT_GT(hardened, 0.f);

    // Five seconds on: the ice has thawed and gone, the explosion and the bullets are out.
    engine->runSeconds(5.f, kFrame);
    ASSERT_TRUE(frozen);
    EXPECT_FLOAT_EQ(frozen->damageRes * weapons::iceBloc::Brittleness, hardened) << "thawed";
    EXPECT_TRUE(eng::FindObjectsOfType<weapons::destroyOnHit>().empty());
    EXPECT_TRUE(eng::FindObjectsOfType<weapons::growthExplosion>().empty());
    EXPECT_TRUE(eng::FindObjectsOfType<weapons::iceBloc>().empty());
    // A patch clinging to a walking fighter is topped up by each of its pieces it touches; once
    // it is off them it burns out within its five checks.
    for (int i = 0; i < 10 * 60 && patch->gameObject().activeSelf(); ++i) engine->runFrames(1, kFrame);
    EXPECT_FALSE(patch->gameObject().activeSelf()) << "burnt out";
    EXPECT_TRUE(eng::FindObjectsOfType<weapons::firebloc>().empty());
}

}  // namespace
