#pragma once
// Breakable and moving platforms on small fixtures: a physics world without gravity unless a
// test asks for it, planks built the way a map builds them, and contacts made by hand with
// exactly the speed and point a case needs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace platformtest {

inline void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

class PlatformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        eng::Physics2D::setGravity({0.f, 0.f});
        engine->logger().setSink([this](eng::LogLevel level, const std::string& line) {
            if (level >= eng::LogLevel::Warning) logLines.push_back(line);
        });
    }
    void TearDown() override {
        engine->logger().setSink({});
        EngineTest::TearDown();
    }

    void seconds(float s) { steps(static_cast<int>(std::lround(s / eng::Time::fixedDeltaTime()))); }

    static eng::render::SpritePtr sprite() {
        eng::render::ShapePainter p(4, 4, eng::Color::white());
        return p.toSprite(4.f);
    }

    // A contact from `other` (object and body, either may be null) at `point` with the given
    // relative speed; no point when `point` is left out.
    eng::Collision2D contact(eng::Vec2 relativeVelocity, const eng::Vec2* point = nullptr, eng::GameObject* other = nullptr) {
        contactPoints.clear();
        if (point) {
            eng::ContactPoint2D p;
            p.point = *point;
            p.normal = {0.f, 1.f};
            contactPoints.push_back(p);
        }
        eng::Collision2D c;
        c.relativeVelocity = relativeVelocity;
        c.gameObject = other;
        c.rigidbody = other ? other->GetComponent<eng::RigidBody2D>() : nullptr;
        c.collider = other ? other->GetComponent<eng::Collider2D>() : nullptr;
        c.setSource(&contactPoints, &fillFromList);
        return c;
    }
    // A contact of exactly squared relative speed `e` at `point`.
    eng::Collision2D hitAt(float e, eng::Vec2 point, eng::GameObject* other = nullptr) {
        return contact({0.f, -std::sqrt(e)}, &point, other);
    }

    // A ground-tagged static box with no platform on it.
    eng::GameObject* plainGround(eng::Vec2 at) {
        eng::GameObject* go = eng::GameObject::Create("ground");
        go->setTag(std::string(body::BodySettings::GroundTag));
        go->transform().setPosition(at);
        go->AddComponent<eng::BoxCollider2D>();
        return go;
    }

    int warningsContaining(const std::string& text) const {
        int n = 0;
        for (const auto& l : logLines)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    std::vector<eng::ContactPoint2D> contactPoints;
    std::vector<std::string> logLines;
};

}  // namespace platformtest
