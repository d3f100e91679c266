#pragma once
// Buildings on small fixtures: a plain picture of a chosen pixel size cut into a grid, floating
// where it is put unless its data gives it gravity, and contacts made by hand with exactly the
// speeds a case needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "world/appartement.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace buildingtest {

struct BuildingSpec {
    int columns = 5;
    int rows = 3;
    int pixelsWide = 100;
    int pixelsHigh = 60;
    float ppu = 20.f;
    eng::Vec2 at{};
    bool flipX = false;
    float gravity = 0.f;
    float solRes = 0.f;
    bool canBeGrabbed = false;
};

// Hands a contact its points from a list kept by the test.
inline void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

class BuildingTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
    }

    // A match manager whose match has ended.
    void endMatch() {
        auto* gm = eng::GameObject::Create("GameManager")->AddComponent<core::GameManager>();
        gm->setEnabled(false);
        gm->endGame = true;
    }

    world::structureManager* building(const BuildingSpec& spec = {}) {
        eng::GameObject* go = eng::GameObject::Create("building");
        go->setLayer(core::PhysicsLayers::Building);
        go->transform().setPosition(spec.at);
        eng::render::ShapePainter painter(spec.pixelsWide, spec.pixelsHigh, eng::Color::white());
        auto* base = go->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(spec.ppu));
        base->setFlipX(spec.flipX);
        base->setColor(eng::Color(0.5f, 0.5f, 1.f, 1.f));
        auto* m = go->AddComponent<world::structureManager>();
        auto data = std::make_shared<world::structureData>();
        data->gravity = spec.gravity;
        data->solRes = spec.solRes;
        data->canBeGrabbed = spec.canBeGrabbed;
        m->structData = data;
        m->baseSp = base;
        m->xLenght = spec.columns;
        m->yLenght = spec.rows;
        return m;
    }

    // Cut, set up and ready (1 s after the set-up).
    world::structureManager* readyBuilding(const BuildingSpec& spec = {}) {
        world::structureManager* m = building(spec);
        for (int i = 0; i < 200 && !m->init; ++i) steps(1);
        for (int i = 0; i < 200 && !m->ready; ++i) steps(1);
        EXPECT_TRUE(m->ready);
        return m;
    }

    world::structure* piece(world::structureManager* m, int i = 0) { return m->structures[static_cast<size_t>(i)].get(); }
    world::appartement* block(world::structureManager* m, int i) { return m->bloc[static_cast<size_t>(i)].get(); }

    // Blocks of each piece (by index in the building's list), in block order.
    std::vector<std::vector<int>> blocksByPiece(world::structureManager* m) {
        std::vector<std::vector<int>> out(m->structures.size());
        for (size_t i = 0; i < m->bloc.size(); ++i) {
            const world::appartement* b = m->bloc[i].get();
            if (!b || !b->connected || b->state == world::CellState::empty) continue;
            for (size_t k = 0; k < m->structures.size(); ++k)
                if (b->strucParent.get() == m->structures[k].get()) out[k].push_back(static_cast<int>(i));
        }
        return out;
    }

    int collidersOn(world::structure* s) { return static_cast<int>(s->gameObject().GetComponents<eng::BoxCollider2D>().size()); }

    // Something the building can touch: an object with a tag and layer, with a body or without.
    eng::GameObject* other(const std::string& tag, int layer, bool withBody = true) {
        eng::GameObject* go = eng::GameObject::Create("other " + tag);
        go->setTag(tag);
        go->setLayer(layer);
        go->transform().setPosition({50.f, 50.f});
        go->AddComponent<eng::BoxCollider2D>();
        if (withBody) go->AddComponent<eng::RigidBody2D>()->setGravityScale(0.f);
        return go;
    }

    // A contact of `piece` with `with` at `point`, seen with the piece's stored velocity `vel`.
    void touch(world::structureManager* m, world::structure* s, eng::GameObject* with, eng::Vec2 point, eng::Vec2 vel,
               eng::Vec2 relative, bool withPoint = true) {
        contactPoints.clear();
        if (withPoint) contactPoints.push_back(eng::ContactPoint2D{point, {0.f, 1.f}});
        eng::Collision2D c;
        c.gameObject = with;
        c.collider = with->GetComponent<eng::BoxCollider2D>();
        c.rigidbody = with->GetComponent<eng::RigidBody2D>();
        c.relativeVelocity = relative;
        c.setSource(&contactPoints, &fillFromList);
        m->onColl(c, *s, vel);
    }

    int destroyedCount(world::structureManager* m) {
        int n = 0;
        for (const auto& b : m->bloc)
            if (b && b->state == world::CellState::destroyed) ++n;
        return n;
    }

    std::vector<eng::ContactPoint2D> contactPoints;
};

}  // namespace buildingtest
