#pragma once
// Bullets and their effects on the weapon fixture: the match's idle lists, the shared templates,
// and small bodies to shoot at, all floating (no gravity) unless a test asks for it.
#include <string>
#include <string_view>

#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/WeaponTestFixture.h"
#include "weapons/destroyOnHit.h"
#include "weapons/elementManager.h"
#include "weapons/firebloc.h"
#include "weapons/iceBloc.h"

namespace weapon_tests {

class ElementTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        elements = eng::GameObject::Create("elementManager")->AddComponent<weapons::elementManager>();
        steps(1);
    }

    // A fresh object of a shared template.
    static eng::GameObject* make(std::string_view templateName, eng::Vec2 at = {}) {
        const auto* build = eng::Engine::current().templates().find(std::string(templateName));
        if (!build) return nullptr;
        eng::GameObject* go = eng::Instantiate(*build);
        go->transform().setPosition(at);
        return go;
    }

    // A bullet of the element flying at `velocity` from `at`, armed as a pool arms it.
    weapons::destroyOnHit* fire(weapons::BulletElement element, eng::Vec2 at, eng::Vec2 velocity, int layer = 10) {
        eng::GameObject* go = make(weapons::WeaponSettings::BulletTemplate, at);
        auto* b = go->GetComponent<weapons::destroyOnHit>();
        b->initBullet(eng::Color(1.f, 0.2f, 0.2f), element);
        go->setLayer(layer);
        b->rb->setVelocity(velocity);
        return b;
    }

    // A box body at `at`; kinematic ones keep their velocity through any contact.
    static eng::RigidBody2D* box(eng::Vec2 at, eng::Vec2 size = {1.f, 1.f}, int layer = 0, bool kinematic = true,
                                 const std::string& tag = "Untagged") {
        eng::GameObject* go = eng::GameObject::Create("target");
        go->setLayer(layer);
        go->setTag(tag);
        go->transform().setPosition(at);
        go->AddComponent<eng::BoxCollider2D>()->setSize(size);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setBodyType(kinematic ? eng::BodyType2D::Kinematic : eng::BodyType2D::Dynamic);
        return rb;
    }

    // A fighter part on a fighter layer with the given resistances (no blocks of its own).
    static body::partRobot* fighterPart(eng::Vec2 at, float res = 1.f, int layer = 6) {
        eng::RigidBody2D* rb = box(at, {1.f, 1.f}, layer);
        auto* part = rb->gameObject().AddComponent<body::partRobot>();
        part->damageRes = part->mechaRes = part->solRes = res;
        return part;
    }

    weapons::elementManager* elements = nullptr;
};

}  // namespace weapon_tests
