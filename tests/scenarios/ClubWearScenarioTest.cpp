// The forked club in a fight: the kaiju swings it with its stick (never punching, so it is not
// thrown) against the fists of the ape, which punches at it; segments turn red and break off, the
// club grows lighter, and what broke off lies on the ground as debris that later vanishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "body/BodySettings.h"
#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "core/ComputerOpponent.h"
#include "core/GameManager.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/swordLaunch.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace {

using core::WeaponId;

class ClubWear : public WeaponScenarioFixture {
protected:
    static weapons::weapComp* firstBroken(const weapons::weaponPart* part) {
        for (const auto& p : part->parts)
            if (p && !p->connected) return p.get();
        return nullptr;
    }
    static bool anyReddened(const weapons::weaponPart* part) {
        for (const auto& p : part->parts)
            if (p && p->hp < p->maxHp && p->sp->color().g < 1.f) return true;
        return false;
    }
    // The lowest point of a broken-off piece: of its own segment and of those that fell with it.
    static float lowestPoint(const weapons::weapComp* piece) {
        float lowest = piece->transform().position().y;
        for (const eng::Collider2D* c : piece->gameObject().GetComponentsInChildren<eng::Collider2D>(true))
            lowest = std::min(lowest, c->bounds().min.y);
        return lowest;
    }
};

TEST_F(ClubWear, TheApesFistsWearTheSwungClubDownSegmentBySegment) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}, .mode = "fight", .difficulty = 2});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    // Both are steered here, not by the computer (whose timed punches outlive a disabled
    // component, and whose choices would decide whether the fists ever meet the club).
    for (int slot : {0, 1})
        if (core::ComputerOpponent* ai = core::GameManager::Instance->contBotAI[slot].get()) eng::Destroy(ai);
    weapons::WEAPON_CLASS* club = takeWeapon(kaiju, WeaponId::glasses);
    ASSERT_TRUE(club);
    auto* part = club->GetComponent<weapons::weaponPart>();
    ASSERT_TRUE(part);
    ASSERT_GE(part->parts.size(), 8u);
    const float mass = part->rb->mass();
    bool reddened = false;
    weapons::weapComp* broken = nullptr;
    // The kaiju swings toward the ape, either side of it, for up to 20 s (a punch may fling it
    // across the field, and it walks back swinging); the ape's stick follows the club and it
    // punches whenever its punch is armed.
    auto swing = [&](eng::Vec2 stick, float seconds) {
        for (int f = 0; f < static_cast<int>(std::lround(seconds / kFrame)); ++f) {
            kaiju->setDirection(stick);
            ape->setDirection((part->rb->position() - ape->getCorps()->position()).normalized());
            if (ape->isPunchActivable()) ape->punch();
            engine->runFrames(1, kFrame);
        }
    };
    for (int i = 0; i < 40 && !broken && kaiju->isAlive() && !club->dropped(); ++i) {
        const eng::Vec2 toApe = (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized();
        swing(eng::Vec2::Rotate(toApe, 50.f), 0.25f);
        swing(eng::Vec2::Rotate(toApe, -50.f), 0.25f);
        reddened = reddened || anyReddened(part);
        broken = firstBroken(part);
    }
    // The sticks let go: the fight is over.
    kaiju->setDirection({});
    ape->setDirection({});
    ASSERT_TRUE(broken) << "a segment broke off; kaiju alive " << kaiju->isAlive() << ", club dropped " << club->dropped();
    EXPECT_TRUE(reddened) << "segments turned red first";
    EXPECT_FALSE(club->GetComponent<weapons::swordLaunch>()->launched) << "swung, not thrown";
    EXPECT_LT(part->rb->mass(), mass) << "the club is lighter";
    EXPECT_EQ(broken->gameObject().layer(), 7);
    EXPECT_EQ(broken->gameObject().tag(), body::BodySettings::GroundTag);
    const eng::Ref<weapons::weapComp> debris(broken);
    // A piece with a body of its own lies on the ground before it vanishes.
    weapons::weapComp* piece = debris->debrisBody ? debris.get() : debris->transform().parent()->gameObject().GetComponent<weapons::weapComp>();
    ASSERT_TRUE(piece && piece->debrisBody);
    // The training field's ground is at y 0: kicked about by the fighters' feet, maybe, but never
    // through it. For the first second the two step apart, so that the piece falls between them
    // and not onto the arms of either, where it would lie until it vanished.
    const float apeSide = ape->getCorps()->position().x > kaiju->getCorps()->position().x ? 1.f : -1.f;
    for (int k = 0; k < 8; ++k) {
        for (int f = 0; f < static_cast<int>(std::lround(0.5f / kFrame)); ++f) {
            const bool apart = k < 2;
            kaiju->setDirection(apart ? eng::Vec2{-apeSide, 0.f} : eng::Vec2{});
            ape->setDirection(apart ? eng::Vec2{apeSide, 0.f} : eng::Vec2{});
            engine->runFrames(1, kFrame);
        }
        EXPECT_GT(lowestPoint(piece), -0.2f) << "above the ground";
    }
    EXPECT_LT(lowestPoint(piece), 0.5f) << "fallen down to it";
    EXPECT_TRUE(piece->sp->enabled());
    engine->runSeconds(1.2f, kFrame);
    EXPECT_FALSE(piece->sp->enabled()) << "vanished";
    EXPECT_FALSE(piece->debrisBody->simulated());
}

}  // namespace
