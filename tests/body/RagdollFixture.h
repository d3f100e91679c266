#pragma once
// Templates of tagged sprite pieces built in the test: boxes of a given world size (16 pixels a
// unit) on the fighter layer, each with a part tag, under a root that carries the assembler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/AutoAssembleRagdoll2D.h"
#include "body/BodyPartTag.h"
#include "body/RagdollPartInfo.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace ragdolltest {

class RagdollTest : public EngineTest {
protected:
    static constexpr float Ppu = 16.f;

    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        engine->logger().setSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Warning || level == eng::LogLevel::Error) warnings.push_back(line);
        });
        root = eng::GameObject::Create("fighter");
        holder = eng::GameObject::Create("loose", &root->transform());
        assembler = root->AddComponent<body::AutoAssembleRagdoll2D>();
        assembler->buildOnStart = false;
        assembler->finalParent = holder;
    }

    static eng::render::SpritePtr box(eng::Vec2 size) {
        eng::render::ShapePainter painter(static_cast<int>(size.x * Ppu), static_cast<int>(size.y * Ppu),
                                          eng::Color::white());
        return painter.toSprite(Ppu);
    }

    // A piece of `size` world units centred at the world point `at`, under `parent` (the root
    // when none), on `layer`, tagged unless the kind is given as untagged.
    eng::GameObject* piece(const std::string& name, body::BodyPartType type, int index, eng::Vec2 at,
                           eng::Vec2 size = {1.f, 1.f}, eng::GameObject* parent = nullptr, int layer = 6,
                           bool tagged = true) {
        eng::GameObject* go = eng::GameObject::Create(name, &(parent ? parent : root)->transform());
        go->transform().setPosition(at);
        go->setLayer(layer);
        go->AddComponent<eng::render::SpriteRenderer>(box(size));
        if (tagged) {
            auto* tag = go->AddComponent<body::BodyPartTag>();
            tag->partType = type;
            tag->partIndex = index;
        }
        return go;
    }

    static body::RagdollPartInfo* info(eng::GameObject* go) { return go->GetComponent<body::RagdollPartInfo>(); }

    bool warned(const std::string& text) const {
        for (const std::string& w : warnings)
            if (w.find(text) != std::string::npos) return true;
        return false;
    }

    eng::GameObject* root = nullptr;
    eng::GameObject* holder = nullptr;
    body::AutoAssembleRagdoll2D* assembler = nullptr;
    std::vector<std::string> warnings;
};

}  // namespace ragdolltest
