#pragma once
// Weapons in a whole match: the power-up file says which kinds the spawner may drop (none by
// default, so only the test's items appear), a fighter takes a weapon through the real path (an
// item placed on its hand, taken when its trigger opens), holds a stick and punches.
//
//     bootWeaponMatch({.characters = {"kaiju", "ape"}});
//     auto* k = fightersOf<characters::VorgaxCont>()[0];
//     weapons::WEAPON_CLASS* w = takeWeapon(k, core::WeaponId::gun);
//     punch(k);
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "body/grabAbility.h"
#include "content/weapons/ClubWeapon.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"
#include "core/powerUpManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "weapons/Item.h"
#include "weapons/WEAPON_CLASS.h"

class WeaponScenarioFixture : public MatchScenarioFixture {
protected:
    // The fighters are armed 1.8 s after they start (and the map is in by then).
    static constexpr float kFightStarts = 2.2f;

    // Writes the power-up file: only these kinds may be dropped by the spawner.
    void allowOnly(std::initializer_list<core::WeaponId> kinds) {
        std::vector<bool> v(core::WeaponIdCount, false);
        for (core::WeaponId k : kinds) v[static_cast<size_t>(k)] = true;
        ASSERT_TRUE(core::PowerUpFile::write({v}));
    }

    // Boots the match with the allowed kinds written first, and plays until the fight starts.
    void bootWeaponMatch(const MatchSetup& setup = {}, std::initializer_list<core::WeaponId> allowed = {}) {
        allowOnly(allowed);
        bootMatch(setup);
        engine->runSeconds(kFightStarts, kFrame);
    }

    static eng::RigidBody2D* handBody(core::ROBOTCONT_CLASS* f, int hand) {
        return hand == 1 ? f->getMain1() : f->getMain2();
    }

    // The weapon the fighter's hand (1 or 2) holds now, or null.
    static weapons::WEAPON_CLASS* heldWeapon(core::ROBOTCONT_CLASS* f, int hand) {
        body::grabAbility* g = f ? f->getGrab(hand - 1) : nullptr;
        if (g && g->grabbed && g->grabType == body::grabAbility::WeaponGrab && g->grabRb)
            return g->grabRb->gameObject().GetComponent<weapons::WEAPON_CLASS>();
        // A fighter whose hand is whichever arm is free (the starfish) answers its hand with an
        // empty one: the weapon is then found by its holder, in a grab other than the one asked.
        for (weapons::WEAPON_CLASS* w : eng::FindObjectsOfType<weapons::WEAPON_CLASS>())
            if (w->rc.get() == f && w->grabAb.get() != g && w->firstHand == (hand == 1) && w->heldByHand() && !w->dropped())
                return w;
        return nullptr;
    }

    // Gives the fighter a weapon of the kind in hand 1 or 2 through an item placed on that hand
    // (kept on it until its trigger opens). For hand 2 a free hand 1 first gets a plain club, so
    // the item passes it by. Returns the weapon, or null when no take came within `timeout` s.
    weapons::WEAPON_CLASS* takeWeapon(core::ROBOTCONT_CLASS* f, core::WeaponId kind, int hand = 1,
                                      float timeout = 2.f) {
        if (!f || !handBody(f, hand)) return nullptr;
        if (hand == 2 && !heldWeapon(f, 1)) fillHand1(f);
        core::powerUpManager* spawner = core::powerUpManager::instance.get();
        if (!spawner) return nullptr;
        const auto before = eng::FindObjectsOfType<weapons::Item>();
        const eng::Vec2 at = handBody(f, hand)->position();
        spawner->instantiateItem(static_cast<int>(kind), at.x, at.y);
        eng::Ref<weapons::Item> item;
        const int frames = static_cast<int>(timeout / kFrame);
        for (int i = 0; i < frames; ++i) {
            engine->runFrames(1, kFrame);
            if (!item)
                for (weapons::Item* it : eng::FindObjectsOfType<weapons::Item>())
                    if (std::find(before.begin(), before.end(), it) == before.end() && it->kind == static_cast<int>(kind))
                        item = it;
            if (weapons::WEAPON_CLASS* w = heldWeapon(f, hand); w && w->WeapType == kind && !w->dropped()) return w;
            if (weapons::Item* it = item.get(); it && !it->cl->enabled())
                it->transform().setPosition(handBody(f, hand)->position());
        }
        return nullptr;
    }

    // Punches and plays on for `seconds`.
    void punch(core::ROBOTCONT_CLASS* f, float seconds = 0.f) {
        f->punch();
        engine->runSeconds(seconds, kFrame);
    }

private:
    // A plain club in hand 1, attached as an item attaches it.
    void fillHand1(core::ROBOTCONT_CLASS* f) {
        eng::RigidBody2D* h = f->getMain1();
        body::grabAbility* g = f->getGrab(0);
        if (!h || !g) return;
        eng::GameObject* go = eng::Instantiate([] { return content::ClubWeapon::buildStandIn(core::WeaponId::glasses); },
                                               h->position(), h->rotation());
        go->GetComponent<weapons::WEAPON_CLASS>()->activateWeap(h, f, true);
        g->grabbed = true;
    }
};
