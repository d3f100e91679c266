#pragma once
// A whole match started as the command line starts one: physics, input and the UI toolkit on a
// fresh engine, the run report, the launch options of the test, the game's content and the
// match scene. Tests pick the fighters and the mode, then run frames and look at what happened.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/MapTable.h"
#include "content/SceneIndex.h"
#include "core/GameManager.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"
#include "core/LaunchOptions.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/RunReport.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/ui/UiInstall.h"
#include "support/CoreFixture.h"

// What a scenario's match is made of; the defaults are two computer test fighters in practice,
// where nothing steers a fighter but the test.
struct MatchSetup {
    int players = 0;
    int bots = 2;
    std::vector<std::string> characters{"testFighter", "testFighter"};
    std::string mode = "practice";
    bool headless = true;
    // The map by its name in the map table; the training field keeps the landed scenarios' ground.
    std::string map = "plain";
    // The computer's difficulty (negative: the set-up's own).
    int difficulty = -1;
    // The team of each slot (empty: every fighter on its own).
    std::vector<int> teams{};
    // Whether weapons may be dropped in the match. Off, the power-up file allows no kind, so no
    // pick-up lands on a fighter whose moves a scenario looks at.
    bool pickUps = true;
};

class MatchScenarioFixture : public CoreTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    // Installs the run's modules, without loading anything yet (for tests that add services of
    // their own before the match starts).
    void installModules() {
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        ui = &eng::ui::install(*engine);
        report = engine->setService(std::make_shared<eng::RunReport>());
    }

    // Loads the match scene for the set-up; its objects start at the next frame.
    void bootMatch(const MatchSetup& setup = {}) {
        if (!report) installModules();
        if (!setup.pickUps) {
            EXPECT_TRUE(core::PowerUpFile::write({std::vector<bool>(core::WeaponIdCount, false)}));
        }
        auto options = std::make_shared<core::LaunchOptions>();
        options->match = true;
        options->headless = setup.headless;
        options->players = setup.players;
        options->bots = setup.bots;
        options->characters = setup.characters;
        options->mode = setup.mode;
        if (auto number = content::mapNumber(setup.map)) options->map = *number;
        else ADD_FAILURE() << "no map named '" << setup.map << "' in the map table";
        options->difficulty = setup.difficulty;
        options->teams = setup.teams;
        engine->setService(options);
        content::registerContent(*engine);
        engine->scenes().LoadScene(content::kMatchScene);
    }

    // The fighters still in the match that are of kind T, in spawn order.
    template <class T>
    std::vector<T*> fightersOf() const {
        std::vector<T*> out;
        if (auto* gm = core::GameManager::Instance.get())
            for (auto& r : gm->robotInMatch)
                if (auto* f = dynamic_cast<T*>(r.get())) out.push_back(f);
        return out;
    }

    // Runs `seconds` with the fighter's stick held at `stick` (set every frame, as its input does).
    void hold(core::ROBOTCONT_CLASS* fighter, eng::Vec2 stick, float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            fighter->setDirection(stick);
            engine->runFrames(1, kFrame);
        }
    }

    // The blocks still on a fighter: every connected block of its parts, active or not.
    static int liveBlocks(const core::ROBOTCONT_CLASS& fighter) {
        int n = 0;
        for (const body::partRobot* p : fighter.gameObject().GetComponentsInChildren<body::partRobot>(true))
            n += p->liveBlockCount();
        return n;
    }
    static int liveBlocks(const core::ROBOTCONT_CLASS* fighter) { return liveBlocks(*fighter); }

    // A field of the run's summary line ("?" when it was never written).
    std::string field(const std::string& key) const {
        for (const auto& [k, v] : report->fields())
            if (k == key) return v;
        return "?";
    }

    eng::RunReport* report = nullptr;
    eng::ui::UiModule* ui = nullptr;
};
