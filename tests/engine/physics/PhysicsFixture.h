/*
 * Gives physics tests a fresh engine with the physics module installed, plus builders for scene
 * objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"

// An engine with physics; small builders for grounds and boxes.
class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base SetUp must run first, since the module is installed into the engine it
        // provides. Derived fixtures call this SetUp before using physics.
        physics = &eng::physics::install(*engine);
    }

    eng::GameObject* ground(float topY = 0.f, float width = 40.f, int layer = 0) {
        eng::GameObject* g = eng::GameObject::Create("ground");
        g->setLayer(layer);
        // The box is 1 high and centred half a unit down, so its top lies at topY. Without a
        // RigidBody2D it acts as static scenery.
        g->transform().setPosition({0.f, topY - 0.5f});
        g->AddComponent<eng::BoxCollider2D>()->setSize({width, 1.f});
        return g;
    }

    eng::RigidBody2D* box(eng::Vec2 at, eng::Vec2 size = {1.f, 1.f}, int layer = 0, const std::string& name = "box") {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->setLayer(layer);
        go->transform().setPosition(at);
        go->AddComponent<eng::BoxCollider2D>()->setSize(size);
        return go->AddComponent<eng::RigidBody2D>();
    }

    eng::Physics2DModule* physics = nullptr;
};
