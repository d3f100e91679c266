#pragma once
// A creature on a manual clock: the match's physics layers, the set-up record, a match manager
// and a camera that are there but idle (their own start-up never runs), the beam registry, and a
// fighter instantiated from a template and wired as the match manager wires a spawned fighter.
// The map counts as not loaded until a test says so.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "body/BlockState.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/creatureCont.h"
#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/MECHA_DATA_CLASS.h"
#include "core/PersistentObjects.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/cam.h"
#include "core/laserManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/CoreFixture.h"

namespace creaturetest {

class CreatureTest : public CoreTest {
public:
    using Builder = eng::GameObject* (*)();

protected:
    static constexpr float kFrame = 1.f / 50.f;
    static constexpr int kTeamLayer = 6;

    void SetUp() override {
        CoreTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        core::createPersistentObjects();
        engine->runFrames(1, kFrame);
        gm = eng::GameObject::Create("GameManager")->AddComponent<core::GameManager>();
        gm->setEnabled(false);
        gm->gameState = core::GAME_STATE::instance;
        camera = eng::GameObject::Create("cam")->AddComponent<core::cam>();
        camera->setEnabled(false);
        beams = eng::GameObject::Create("laserManager")->AddComponent<core::laserManager>();
    }

    core::GAME_STATE& state() { return *core::GAME_STATE::instance; }

    // Spawns a fighter as the match does: on a team layer, with its slot record and colours.
    characters::creatureCont* spawnCreature(Builder build, eng::Vec2 at = {0.f, 5.f}, bool human = true,
                                            int layer = kTeamLayer, int team = 0) {
        eng::GameObject* go = eng::Instantiate(build, at, 0.f);
        go->setLayer(layer);
        auto* k = go->GetComponent<characters::creatureCont>();
        auto* life = go->GetComponent<core::ROBOTLIFE_CLASS>();
        auto record = std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 0, 11, team, 1, 1, 1, 1.f, 1);
        k->initClass(record);
        k->addCam();
        if (human) {
            k->setCoeff(1.f);
            k->setHuman(true);
        }
        life->setRobotColor(record->color);
        life->initColor(1, core::GameManager::SortingBandStep);
        return k;
    }

    // A ground slab under the spawn point (tagged as ground), on the default layer.
    eng::GameObject* ground(float top = 0.f) {
        eng::GameObject* g = eng::GameObject::Create("ground");
        g->setTag("ground");
        g->transform().setPosition({0.f, top - 1.f});
        g->AddComponent<eng::BoxCollider2D>()->setSize({80.f, 2.f});
        return g;
    }

    // Blocks cut, counted, merged and linked (the edge-row pause included).
    void settle() { steps(80); }
    void seconds(float s) { engine->runSeconds(s, kFrame); }
    void releaseMap() { gm->mapLoaded = true; }

    static body::parts* block(body::partRobot* part, int i) { return part->bloc.at(static_cast<size_t>(i)).get(); }
    // Breaks a block as a hit at zero hit points does (its dependants follow it).
    static void breakBlock(body::partRobot* part, int i) { block(part, i)->destroyPart({}, nullptr); }
    static body::partRobot* partOf(eng::RigidBody2D* rb) { return rb->GetComponent<body::partRobot>(); }

    core::GameManager* gm = nullptr;
    core::cam* camera = nullptr;
    core::laserManager* beams = nullptr;
};

}  // namespace creaturetest
