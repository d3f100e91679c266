#pragma once
// Part abilities on a manual clock: a fighter whose trunk is four floating bodies of 2 kg and
// whose health the test sets, and a floating part of 3 x 3 blocks to carry the abilities.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "content/robot/RobotAbilities.h"
#include "content/weapons/ElementTemplates.h"
#include "core/MECHA_DATA_CLASS.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/StubFighter.h"

namespace abilitytest {

inline constexpr int kOwnerLayer = core::PhysicsLayers::TeamFighter[0];

class TrunkFighter : public testing_support::StubFighter {
public:
    // Pelvis, belly, chest, head.
    eng::Ref<eng::RigidBody2D> trunk[4];
    float ratio = 1.f;
    eng::Ref<body::grabAbility> grabs[2];
    body::grabAbility* getGrab(int hand) override { return hand == 0 || hand == 1 ? grabs[hand].get() : nullptr; }
    eng::RigidBody2D* getBassin() override { return trunk[0].get(); }
    eng::RigidBody2D* getVentre() override { return trunk[1].get(); }
    eng::RigidBody2D* getCorps() override { return trunk[2].get(); }
    eng::RigidBody2D* getHead() override { return trunk[3].get(); }
    float getRatioHp() override { return ratio; }
    // Whether the fighter tells when it stands (a kind that cannot throws, as the contract's
    // default does), and what it tells.
    bool knowsGround = false;
    bool grounded = false;
    bool getGroundTime() override { return knowsGround ? grounded : StubFighter::getGroundTime(); }
};

class AbilityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        content::RobotAbilities::registerTypes(*engine);
        content::ElementTemplates::registerAll(*engine);
        eng::GameObject* owner = eng::GameObject::Create("fighter");
        owner->setLayer(kOwnerLayer);
        fighter = owner->AddComponent<TrunkFighter>();
        fighter->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
        for (int i = 0; i < 4; ++i) fighter->trunk[i] = floating("trunk", {-20.f, 5.f + static_cast<float>(i)});
        carrier = floating("part", {2.f, 3.f});
        eng::render::ShapePainter painter(12, 12, eng::Color::white());
        carrier->gameObject().AddComponent<eng::render::SpriteRenderer>(painter.toSprite(16.f));
        part = carrier->gameObject().AddComponent<body::partRobot>();
        part->rc = fighter;
        part->xLenght = part->yLenght = 3;
        part->isConnectToPart = false;
    }

    static eng::RigidBody2D* floating(const char* name, eng::Vec2 at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform().setPosition(at);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(2.f);
        rb->setGravityScale(0.f);
        return rb;
    }

    void clearTrunk() {
        for (auto& t : fighter->trunk) t->setVelocity({});
    }
    eng::Vec2 trunkVelocity(int i) const { return fighter->trunk[i]->velocity(); }
    void seconds(float s) { engine->runSeconds(s, 0.02f); }
    // A punch whenever the fighter may punch again.
    void punch() {
        fighter->canPunch = true;
        fighter->punch();
    }

    TrunkFighter* fighter = nullptr;
    eng::RigidBody2D* carrier = nullptr;
    body::partRobot* part = nullptr;
};

}  // namespace abilitytest
