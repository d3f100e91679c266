#pragma once
// Free-standing chunks and block grids on small fixtures: a plain picture cut into a chunk's
// grid, floating where it is put unless asked to fall; grids of unit cells one unit apart; and
// contacts made by hand with exactly the speeds a case needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildingFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/blocPart.h"
#include "world/breakBloc.h"
#include "world/buildingPart.h"

namespace buildingtest {

struct ChunkSpec {
    int columns = 3;
    int rows = 3;
    int pixelsWide = 60;
    int pixelsHigh = 60;
    float ppu = 20.f;
    eng::Vec2 at{};
    bool building = false;
    float gravity = 0.f;
};

class ChunkTest : public BuildingTest {
protected:
    world::buildingPart* chunk(const ChunkSpec& spec = {}) {
        eng::GameObject* go = eng::GameObject::Create("chunk");
        go->setLayer(core::PhysicsLayers::Building);
        go->transform().setPosition(spec.at);
        eng::render::ShapePainter painter(spec.pixelsWide, spec.pixelsHigh, eng::Color::white());
        go->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(spec.ppu))->setColor(eng::Color(0.5f, 0.5f, 1.f, 1.f));
        auto* body = go->AddComponent<eng::RigidBody2D>();
        body->setGravityScale(spec.gravity);
        body->setMass(world::buildingPart::StandingMass);
        auto* c = go->AddComponent<world::buildingPart>();
        c->xLenght = spec.columns;
        c->yLenght = spec.rows;
        c->building = spec.building;
        return c;
    }

    // Cut, set up (its first merge made) and its set-up steps done.
    world::buildingPart* readyChunk(const ChunkSpec& spec = {}) {
        world::buildingPart* c = chunk(spec);
        for (int i = 0; i < 200 && !(c->init && !c->IsInvoking()); ++i) steps(1);
        EXPECT_EQ(c->numTime, 1);
        return c;
    }

    world::appartement* chunkBlock(world::buildingPart* c, int i) { return c->bloc[static_cast<size_t>(i)].get(); }

    // A contact of the chunk with `with` at `point`, seen with the chunk's stored velocity `vel`.
    void touchChunk(world::buildingPart* c, eng::GameObject* with, eng::Vec2 point, eng::Vec2 vel, eng::Vec2 relative) {
        c->vel = vel;
        c->onContact(contact(with, point, relative));
    }

    // A grid of unit cells one unit apart, row 0 on top: cell (r, c) at (c, -r) in the grid.
    world::breakBloc* grid(int columns, int rows, const std::vector<world::CellState>& states = {}, eng::Vec2 at = {}) {
        eng::GameObject* go = eng::GameObject::Create("grid");
        go->transform().setPosition(at);
        auto* g = go->AddComponent<world::breakBloc>();
        g->xLenght = columns;
        g->yLenght = rows;
        auto cellSprite = eng::render::ShapePainter(10, 10, eng::Color::white()).toSprite(10.f);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                eng::GameObject* cell = eng::GameObject::Create("cell", &go->transform());
                cell->transform().setLocalPosition({static_cast<float>(c), static_cast<float>(-r)});
                auto* sp = cell->AddComponent<eng::render::SpriteRenderer>(cellSprite);
                sp->setColor(eng::Color(0.3f, 0.6f, 0.3f, 1.f));
                auto* part = cell->AddComponent<world::blocPart>();
                const size_t k = static_cast<size_t>(r * columns + c);
                if (k < states.size()) part->state = states[k];
                g->bloc.emplace_back(part);
            }
        return g;
    }

    world::blocPart* cell(world::breakBloc* g, int i) { return g->bloc[static_cast<size_t>(i)].get(); }

    void touchGrid(world::breakBloc* g, eng::GameObject* with, eng::Vec2 point) { g->onContact(contact(with, point, {})); }

    // The cells (or blocks) each live collider covers, in collider order.
    template <class Cells, class Of>
    static std::vector<std::vector<int>> covered(const std::vector<eng::Ref<eng::BoxCollider2D>>& colliders,
                                                 const Cells& cells, Of colliderOf) {
        std::vector<std::vector<int>> out;
        for (const auto& c : colliders) {
            std::vector<int> group;
            for (size_t i = 0; i < cells.size(); ++i)
                if (colliderOf(*cells[i]) == c.get()) group.push_back(static_cast<int>(i));
            out.push_back(group);
        }
        return out;
    }
    static std::vector<std::vector<int>> gridColliders(world::breakBloc* g) {
        return covered(g->cl, g->bloc, [](const world::blocPart& p) {
            return p.state == world::CellState::taken ? p.cc.get() : nullptr;
        });
    }
    static std::vector<std::vector<int>> chunkColliders(world::buildingPart* c) {
        return covered(c->cl, c->bloc, [](const world::appartement& b) {
            return b.state == world::CellState::taken ? b.bc.get() : nullptr;
        });
    }

private:
    eng::Collision2D contact(eng::GameObject* with, eng::Vec2 point, eng::Vec2 relative) {
        contactPoints.clear();
        contactPoints.push_back(eng::ContactPoint2D{point, {0.f, 1.f}});
        eng::Collision2D c;
        c.gameObject = with;
        c.collider = with->GetComponent<eng::BoxCollider2D>();
        c.rigidbody = with->GetComponent<eng::RigidBody2D>();
        c.relativeVelocity = relative;
        c.setSource(&contactPoints, &fillFromList);
        return c;
    }
};

}  // namespace buildingtest
