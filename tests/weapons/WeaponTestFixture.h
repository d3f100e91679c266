#pragma once
// Weapons and pick-ups on a small two-handed fighter: a torso and two hands, each hand with three
// blocks (plain child objects, as the fighters' hands carry) and its own grab service, nothing
// under gravity. The services the items and weapons call (the spawner that counts items, the
// hit-effect pool) and the weapon content are in place.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "body/grabAbility.h"
#include "content/services/ServiceContent.h"
#include "core/KindAddresses.h"
#include "core/MECHA_DATA_CLASS.h"
#include "core/PhysicsLayers.h"
#include "core/WeaponId.h"
#include "core/particleManager.h"
#include "core/powerUpManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/CoreFixture.h"
#include "support/StubFighter.h"
#include "weapons/Item.h"
#include "weapons/WEAPON_CLASS.h"

namespace weapon_tests {

class TwoHandFighter : public testing_support::StubFighter {
public:
    eng::Ref<eng::RigidBody2D> torso;
    std::array<eng::Ref<eng::RigidBody2D>, 2> hands{};
    std::array<eng::Ref<body::grabAbility>, 2> grabs{};
    std::array<bool, 2> canHave{true, true};
    float handOffset = 0.2f;

    eng::RigidBody2D* getCorps() override { return torso.get(); }
    eng::RigidBody2D* getVentre() override { return torso.get(); }
    eng::RigidBody2D* getBassin() override { return torso.get(); }
    eng::RigidBody2D* getMain1() override { return hands[0].get(); }
    eng::RigidBody2D* getMain2() override { return hands[1].get(); }
    body::grabAbility* getGrab(int h) override { return h == 0 || h == 1 ? grabs[static_cast<size_t>(h)].get() : nullptr; }
    bool hand1_CanHaveWeapon() override { return canHave[0]; }
    bool hand2_CanHaveWeapon() override { return canHave[1]; }
    float getHandOffset() override { return handOffset; }
};

// Builds the fighter at `at` on `layer`; its hands hang below the torso's sides, pointing down.
inline TwoHandFighter* buildTwoHandFighter(eng::Vec2 at, int layer, const std::string& name = "fighter") {
    eng::GameObject* root = eng::GameObject::Create(name);
    root->setLayer(layer);
    root->transform().setPosition(at);
    auto* rc = root->AddComponent<TwoHandFighter>();
    rc->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
    rc->setDirection({1.f, 0.f});
    rc->setDirection({});

    eng::GameObject* t = eng::GameObject::Create("corps", &root->transform());
    t->setLayer(layer);
    t->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 2.f});
    auto* torso = t->AddComponent<eng::RigidBody2D>();
    torso->setBodyType(eng::BodyType2D::Kinematic);
    rc->torso = torso;

    for (int i = 0; i < 2; ++i) {
        eng::GameObject* h = eng::GameObject::Create(i == 0 ? "main1" : "main2", &root->transform());
        h->setLayer(layer);
        h->transform().setLocalPosition({i == 0 ? 0.8f : -0.8f, -0.5f});
        h->AddComponent<eng::BoxCollider2D>()->setSize({0.4f, 0.4f});
        auto* body = h->AddComponent<eng::RigidBody2D>();
        body->setBodyType(eng::BodyType2D::Kinematic);
        for (int b = 0; b < 3; ++b) eng::GameObject::Create("bloc_" + std::to_string(b), &h->transform());
        auto* joint = h->AddComponent<eng::HingeJoint2D>();
        joint->setEnabled(false);
        auto* line = h->AddComponent<eng::render::LineRenderer>();
        line->setEnabled(false);
        auto* g = h->AddComponent<body::grabAbility>();
        g->rc = rc;
        g->main1 = i == 0;
        g->active = false;  // no probing: the tests set what the hand holds
        g->hjColl = joint;
        g->grabLine = line;
        rc->hands[static_cast<size_t>(i)] = body;
        rc->grabs[static_cast<size_t>(i)] = g;
    }
    return rc;
}

class WeaponTest : public CoreTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        CoreTest::SetUp();
        core::PhysicsLayers::apply(eng::physics::install(*engine));
        eng::Physics2D::setGravity({0.f, 0.f});
        content::registerServiceContent(*engine);
        spawner = eng::GameObject::Create("powerUpManager")->AddComponent<core::powerUpManager>();
        spawner->setEnabled(false);  // counts items; drops nothing by itself
        sparks = eng::GameObject::Create("particleManager")->AddComponent<core::particleManager>();
        steps(1);
    }

    // A fresh weapon of the kind from its template, at the hand's pose (not attached).
    weapons::WEAPON_CLASS* weaponAt(core::WeaponId kind, eng::RigidBody2D* hand) {
        const auto* build = engine->templates().find(core::KindAddresses::weaponTemplates()[static_cast<size_t>(kind)]);
        if (!build) return nullptr;
        eng::GameObject* go = eng::Instantiate(*build, hand->position(), hand->rotation());
        return go->GetComponent<weapons::WEAPON_CLASS>();
    }
    // A weapon of the kind attached to the fighter's hand (0 or 1) as an item would do it.
    weapons::WEAPON_CLASS* attach(core::WeaponId kind, TwoHandFighter* f, int hand) {
        weapons::WEAPON_CLASS* w = weaponAt(kind, f->hands[static_cast<size_t>(hand)].get());
        w->activateWeap(f->hands[static_cast<size_t>(hand)].get(), f, hand == 0);
        f->grabs[static_cast<size_t>(hand)]->grabbed = true;
        return w;
    }
    // An item of the kind placed at `at` by the spawner (its template loads first).
    weapons::Item* dropItem(core::WeaponId kind, eng::Vec2 at) {
        const auto before = eng::FindObjectsOfType<weapons::Item>();
        spawner->instantiateItem(static_cast<int>(kind), at.x, at.y);
        engine->runFrames(1, kFrame);
        for (weapons::Item* item : eng::FindObjectsOfType<weapons::Item>())
            if (std::find(before.begin(), before.end(), item) == before.end()) return item;
        return nullptr;
    }
    // The weapon a hand's grab holds now, or null.
    static weapons::WEAPON_CLASS* heldWeapon(TwoHandFighter* f, int hand) {
        body::grabAbility* g = f->grabs[static_cast<size_t>(hand)].get();
        if (!g || !g->grabbed || g->grabType != body::grabAbility::WeaponGrab || !g->grabRb) return nullptr;
        return g->grabRb->gameObject().GetComponent<weapons::WEAPON_CLASS>();
    }
    int sparksShowing() const {
        int n = 0;
        for (const auto& p : sparks->ps)
            if (p && p->gameObject().activeSelf()) ++n;
        return n;
    }
    void seconds(float s) { engine->runSeconds(s, kFrame); }

    core::powerUpManager* spawner = nullptr;
    core::particleManager* sparks = nullptr;
};

}  // namespace weapon_tests
