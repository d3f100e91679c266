#pragma once
// A snake on a manual clock: the match's physics layers, the set-up record, a match manager and
// a camera that are there but idle (their own start-up never runs), and a snake instantiated
// from its template and wired as the match manager wires a spawned fighter. The map counts as
// not loaded until a test says so.
#include <gtest/gtest.h>

#include <memory>

#include "body/BlockState.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/snake/snakeCont.h"
#include "characters/snake/snakeLife.h"
#include "characters/snake/snakePart.h"
#include "content/snake/SnakeTemplate.h"
#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/MECHA_DATA_CLASS.h"
#include "core/PersistentObjects.h"
#include "core/PhysicsLayers.h"
#include "core/cam.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/CoreFixture.h"

namespace snaketest {

class SnakeTest : public CoreTest {
protected:
    static constexpr float kFrame = 1.f / 50.f;
    static constexpr int kTeamLayer = 6;

    void SetUp() override {
        CoreTest::SetUp();
        core::GameManager::endGame = false;
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        core::createPersistentObjects();
        engine->runFrames(1, kFrame);
        gm = eng::GameObject::Create("GameManager")->AddComponent<core::GameManager>();
        gm->setEnabled(false);
        gm->gameState = core::GAME_STATE::instance;
        camera = eng::GameObject::Create("cam")->AddComponent<core::cam>();
        camera->setEnabled(false);
    }
    void TearDown() override {
        core::GameManager::endGame = false;
        CoreTest::TearDown();
    }

    core::GAME_STATE& state() { return *core::GAME_STATE::instance; }

    // Spawns a snake as the match does: on a team layer, with its slot record and colours.
    characters::snakeCont* spawn(eng::Vec2 at = {-7.f, 4.9f}, bool human = true, int layer = kTeamLayer, int team = 0) {
        eng::GameObject* go = eng::Instantiate([] { return content::buildSnake(); }, at, 0.f);
        go->setLayer(layer);
        auto* s = go->GetComponent<characters::snakeCont>();
        auto* life = go->GetComponent<characters::snakeLife>();
        auto record = std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 0, 3, team, 2, 1, 1, 1.f, 1);
        s->initClass(record);
        s->addCam();
        if (human) {
            s->setCoeff(1.f);
            s->setHuman(true);
        }
        life->setRobotColor(record->color);
        life->initColor(1, core::GameManager::SortingBandStep);
        return s;
    }
    static characters::snakeLife& life(characters::snakeCont* s) { return *s->rl; }
    static characters::snakePart& partScript(characters::snakeCont* s, int i) {
        return *s->segment(i)->GetComponent<characters::snakePart>();
    }

    // A ground slab with its top at `top` (tagged as ground), on the default layer.
    eng::GameObject* ground(float top = 0.f) {
        eng::GameObject* g = eng::GameObject::Create("ground");
        g->setTag("ground");
        g->transform().setPosition({0.f, top - 1.f});
        g->AddComponent<eng::BoxCollider2D>()->setSize({80.f, 2.f});
        return g;
    }

    void seconds(float s) { engine->runSeconds(s, kFrame); }
    void releaseMap() { gm->mapLoaded = true; }
    // Released and ready to fight.
    characters::snakeCont* ready(eng::Vec2 at = {-7.f, 4.9f}) {
        auto* s = spawn(at);
        releaseMap();
        seconds(2.2f);
        return s;
    }

    static body::parts* block(body::partRobot* part, int i) { return part->bloc.at(static_cast<size_t>(i)).get(); }
    // Breaks a block as a hit at zero hit points does (its dependants follow it).
    static void breakBlock(body::partRobot* part, int i) { block(part, i)->destroyPart({}, nullptr); }
    static body::partRobot* partOf(eng::RigidBody2D* rb) { return rb->GetComponent<body::partRobot>(); }

    core::GameManager* gm = nullptr;
    core::cam* camera = nullptr;
};

}  // namespace snaketest
