// The terrain editor as a run meets it: no map carries it unless the run asks for it by the
// launch option, which puts it on the asked shape of the loaded map (or logs that the map has no
// such shape); in a match a click reshapes the ground, and when the run ends the edited loop is
// in the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/MapTable.h"
#include "core/LaunchOptions.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SplineShape2D.h"
#include "engine/render/TextMesh.h"
#include "support/MatchScenarioFixture.h"
#include "world/mapTerrain.h"

namespace {

// Both tests share one capture of the engine's log. The first loads maps by themselves, without a
// match; the second boots a whole match and ends the engine inside the test.
class TerrainEditorRun : public MatchScenarioFixture {
protected:
    // Replaces the logger's sink and keeps only warnings and errors, so a message logged at a
    // lower level can't satisfy loggedWith. The sink writes into the fixture, which outlives the
    // engine, so lines logged while the engine shuts down are kept too.
    void captureLog() {
        engine->logger().setSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Error || level == eng::LogLevel::Warning) logged.push_back(line);
        });
    }
    bool loggedWith(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The map as the match loads it: its template by its address.
    eng::GameObject* loadMap(const content::MapRow& row) {
        std::shared_ptr<eng::TemplateAsset> asset;
        eng::Assets::Load<eng::TemplateAsset>(std::string(row.address),
                                              [&asset](const eng::AssetResult<eng::TemplateAsset>& r) { asset = r.asset; });
        // The load may answer in a later frame, so up to five frames are run for it; a map that
        // still has no template comes back as null.
        for (int i = 0; i < 5 && !asset; ++i) engine->runFrames(1, kFrame);
        if (!asset || !asset->build) return nullptr;
        eng::GameObject* map = eng::Instantiate(asset->build, {}, 0.f);
        // The callers look for the editor as soon as this returns, so the new map first gets a
        // frame to run in.
        engine->runFrames(1, kFrame);
        return map;
    }

    std::vector<std::string> logged;
};

TEST_F(TerrainEditorRun, OnlyARunAskingForItPutsTheEditorOnTheAskedShape) {
    installModules();
    // The test keeps this pointer and changes the request in place before each load, so one engine
    // serves every pass.
    auto options = engine->setService(std::make_shared<core::LaunchOptions>());
    content::registerContent(*engine);
    captureLog();
    int mapsWithShapes = 0;
    for (const content::MapRow& row : content::mapTable()) {
        SCOPED_TRACE(std::string(row.name));
        // -1 asks for nothing and 99 stands for an index past the map's shapes. On a map with one
        // shape, 0 gets the editor while 1 and 99 must be logged.
        for (int asked : {-1, 0, 1, 99}) {
            SCOPED_TRACE(asked);
            options->editTerrain = asked;
            // The message names the index but the check doesn't look at the map, so a line left
            // from an earlier map would pass for this one.
            logged.clear();
            eng::GameObject* map = loadMap(row);
            ASSERT_NE(map, nullptr);
            const auto shapes = map->GetComponentsInChildren<eng::render::SplineShape2D>(true);
            const auto editors = map->GetComponentsInChildren<world::mapTerrain>(true);
            if (asked < 0) {
                EXPECT_TRUE(editors.empty()) << "without the option no map object carries the editor";
            } else if (asked < static_cast<int>(shapes.size())) {
                ASSERT_EQ(editors.size(), 1u);
                EXPECT_EQ(editors[0]->map.get(), shapes[static_cast<size_t>(asked)]);
                EXPECT_EQ(editors[0]->texPoint.size(), static_cast<size_t>(shapes[static_cast<size_t>(asked)]->pointCount()));
                // Adds one only in the pass for shape 0, so a map with two shapes counts once.
                mapsWithShapes += asked == 0;
            } else {
                EXPECT_TRUE(editors.empty());
                EXPECT_TRUE(loggedWith("--edit-terrain " + std::to_string(asked))) << "a shape past the map's is logged";
            }
            eng::Destroy(map);
            engine->runFrames(1, kFrame);
        }
    }
    // If no map had a shape, the checks on the editor would never have run and the loop would pass
    // empty.
    EXPECT_GT(mapsWithShapes, 0);
}

TEST_F(TerrainEditorRun, AClickInAMatchReshapesTheGroundAndTheEndOfTheRunLogsTheLoop) {
    installModules();
    eng::render::RenderOptions headless;
    // Nothing is drawn, but the click below needs a camera to turn a map point into a screen
    // point.
    headless.draw = false;
    eng::render::install(*engine, headless);
    MatchSetup setup;
    setup.map = "deepsea";
    bootMatch(setup);
    core::LaunchOptions* booted = core::LaunchOptions::of(*engine);
    ASSERT_NE(booted, nullptr);
    // Set on the options the booted match uses, before the frames in which the map and its editor
    // turn up.
    booted->editTerrain = 1;
    captureLog();
    for (int i = 0; i < 30; ++i) engine->runFrames(1, kFrame);

    const auto editors = eng::FindObjectsOfType<world::mapTerrain>();
    ASSERT_EQ(editors.size(), 1u);
    world::mapTerrain* editor = editors[0];
    eng::render::SplineShape2D* shape = editor->map.get();
    ASSERT_NE(shape, nullptr);
    const int before = shape->pointCount();
    EXPECT_EQ(editor->texPoint.size(), static_cast<size_t>(before));

    // Half a unit above the middle of the first rock's top segment from point 2 to point 3.
    const eng::Vec2 above = (shape->getPosition(2) + shape->getPosition(3)) * 0.5f + eng::Vec2{0.f, 0.5f};
    eng::render::Camera* camera = eng::render::Camera::main();
    ASSERT_NE(camera, nullptr);
    const eng::Vec2 screen = camera->WorldToScreenPoint(shape->transform().TransformPoint(above));
    // Screen y counts up from the bottom and window y down from the top: at a height of 720,
    // screen y 200 is window y 520.
    const eng::Vec2 window{screen.x, static_cast<float>(camera->pixelHeight()) - screen.y};
    eng::Input::pointers().mouseMoved(window);
    eng::Input::pointers().mouseButton(eng::MouseButton::Left, true, window);
    // Press and release each get a frame of their own, so the press is seen before it is undone.
    engine->runFrames(1, kFrame);
    eng::Input::pointers().mouseButton(eng::MouseButton::Left, false, window);
    engine->runFrames(1, kFrame);
    ASSERT_EQ(shape->pointCount(), before + 1);
    // A point put in between 2 and 3 takes index 3, and the old point 3 moves up to 4.
    const eng::Vec2 added = shape->getPosition(3);
    EXPECT_NEAR(added.x, above.x, 0.3f);
    // The tolerance is below the half unit the click stands off the segment, so a point laid on
    // the old line would fail.
    EXPECT_NEAR(added.y, above.y, 0.3f);
    // Taken now because the editor and its shape go with the engine.
    const std::string loop = editor->loopText();

    // Emptied just before the engine ends, so the loop found below was logged by the shutdown
    // itself.
    logged.clear();
    engine.reset();
    EXPECT_TRUE(loggedWith(loop)) << "the edited loop is in the log when the run ends";
    EXPECT_TRUE(loggedWith("(" + std::to_string(before + 1) + " points)"));
}

}  // namespace
