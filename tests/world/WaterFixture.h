#pragma once
// Water on a small fixture: a physics world without gravity and a water at the origin whose
// surface is flat and holds every splash as it came (no waves, springs, damping or spread)
// unless a test asks otherwise, and pieces made with exactly the speed a case needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "world/Water2D.h"

namespace watertest {

class WaterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        eng::Physics2D::setGravity({0.f, 0.f});
    }

    // A water at `at` with the still settings, changed by `tune` before it is first built.
    world::Water2D* water(eng::Vec2 at = {}, const std::function<void(world::Water2D&)>& tune = {}) {
        eng::GameObject* go = eng::GameObject::Create("water");
        go->SetActive(false);
        go->transform().setPosition(at);
        go->AddComponent<eng::render::MeshRenderer>();
        auto* w = go->AddComponent<world::Water2D>();
        w->waveHeight = 0.f;
        w->stiffness = 0.f;
        w->damping = 0.f;
        w->spread = 0.f;
        if (tune) tune(*w);
        go->SetActive(true);
        return w;
    }

    // A dynamic box of `size` centred at `at`, moving at `velocity`.
    eng::RigidBody2D* piece(eng::Vec2 at, eng::Vec2 size, eng::Vec2 velocity, float mass = 1.f,
                            eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("piece", parent);
        go->transform().setPosition(at);
        go->AddComponent<eng::BoxCollider2D>()->setSize(size);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(mass);
        rb->setVelocity(velocity);
        return rb;
    }

    static float lowest(const std::vector<float>& v) { return *std::min_element(v.begin(), v.end()); }
    static float highest(const std::vector<float>& v) { return *std::max_element(v.begin(), v.end()); }
    static int moved(const std::vector<float>& v) {
        return static_cast<int>(std::count_if(v.begin(), v.end(), [](float x) { return x != 0.f; }));
    }
};

}  // namespace watertest
