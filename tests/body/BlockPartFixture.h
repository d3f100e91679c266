#pragma once
// Block parts on small fixtures: a sprite of 4 x 3 blocks (4 x 4 pixels each, 16 pixels a unit)
// on a body that floats where it is put, a fighter that counts what its parts report, and
// contacts made by hand with exactly the energy a case needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "body/BlockState.h"
#include "body/parts.h"
#include "body/partRobot.h"
#include "core/MECHA_DATA_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/StubFighter.h"

namespace blocktest {

// A fighter that counts the block bookkeeping and dies once, however often it is destroyed.
class CountingFighter : public testing_support::StubFighter {
public:
    int added = 0;
    int removed = 0;
    int destroyCalls = 0;
    int deaths = 0;
    eng::Ref<eng::RigidBody2D> pelvis;

    void addPartRobot(int n) override {
        if (n > 0) added += n;
        else removed -= n;
    }
    void destroyBot() override {
        ++destroyCalls;
        if (!alive) return;
        alive = false;
        ++deaths;
    }
    eng::RigidBody2D* getBassin() override { return pelvis.get(); }
};

// Hands a contact its points from a list kept by the test.
inline void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

class BlockPartTest : public EngineTest {
protected:
    static constexpr int Columns = 4, Rows = 3, CellPixels = 4;
    static constexpr float Ppu = 16.f;

    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        fighterObject = eng::GameObject::Create("fighter");
        fighter = fighterObject->AddComponent<CountingFighter>();
        fighter->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
        fighter->human = true;
    }

    static eng::render::SpritePtr sprite(int columns = Columns, int rows = Rows) {
        eng::render::ShapePainter painter(columns * CellPixels, rows * CellPixels, eng::Color::white());
        return painter.toSprite(Ppu);
    }

    // A part of columns x rows blocks at `at`, floating (no gravity), not yet started.
    body::partRobot* makePart(const std::string& name, eng::Vec2 at, int columns = Columns, int rows = Rows,
                              float mass = 2.f) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform().setPosition(at);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(mass);
        rb->setGravityScale(0.f);
        go->AddComponent<eng::render::SpriteRenderer>(sprite(columns, rows));
        auto* part = go->AddComponent<body::partRobot>();
        part->rc = fighter;
        part->xLenght = columns;
        part->yLenght = rows;
        part->mechaRes = part->damageRes = part->solRes = 1.f;
        part->isConnectToPart = false;
        return part;
    }

    // Blocks cut, counted, merged and linked to their supports (the edge-row pause included).
    void settle() { steps(80); }

    body::parts* block(body::partRobot* part, int i) { return part->bloc.at(static_cast<size_t>(i)).get(); }

    // A contact from an object carrying `tag`, at a world point, with a relative velocity.
    void hit(body::partRobot* part, const std::string& tag, eng::Vec2 relativeVelocity, eng::Vec2 point,
             eng::RigidBody2D* otherBody = nullptr) {
        eng::GameObject* other = eng::GameObject::Create("striker");
        other->setTag(tag);
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = point;
        eng::Collision2D c;
        c.gameObject = other;
        c.rigidbody = otherBody;
        c.relativeVelocity = relativeVelocity;
        c.setSource(&points, &fillFromList);
        part->OnCollisionEnter2D(c);
    }

    // A hit hard enough to break any fresh block (e = 3600, 72 points).
    void smash(body::partRobot* part, int i) {
        hit(part, "Untagged", {60.f, 0.f}, block(part, i)->transform().position());
    }

    // Indices of the blocks of `part` in the order they broke, as its loss event saw them.
    std::shared_ptr<std::vector<int>> recordLosses(body::partRobot* part) {
        auto order = std::make_shared<std::vector<int>>();
        auto seen = std::make_shared<std::vector<bool>>(part->bloc.size(), false);
        part->destroyedPart.add([part, order, seen] {
            for (size_t i = 0; i < part->bloc.size(); ++i) {
                body::parts* p = part->bloc[i].get();
                if (p && p->state == body::BlockState::destroyed && !(*seen)[i]) {
                    (*seen)[i] = true;
                    order->push_back(static_cast<int>(i));
                }
            }
        });
        return order;
    }

    eng::GameObject* fighterObject = nullptr;
    CountingFighter* fighter = nullptr;
};

}  // namespace blocktest
