#pragma once
#include <string>

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"

namespace eng::render {

// How the render system is set up for a run.
struct RenderOptions {
    enum class Backend { Window, Software, Null };
    Backend backend = Backend::Null;
    PixelSize size{settings::kWindowWidth, settings::kWindowHeight};
    std::string title = settings::kWindowTitle;
    bool vsync = true;
    // False: particles still simulate but nothing is drawn (a headless run with no screenshot).
    bool draw = true;
    // False: frames are gathered but only turned into pixels when they are asked for (the
    // screenshot of a headless run needs the last one only).
    bool rasterizeEveryFrame = true;
    // When set, every drawn frame is kept and the last one is written here as PNG.
    std::string screenshotPath;
    // Draw the physics bodies, joints and contacts over the scene.
    bool debugPhysics = false;
    int particleBudget = settings::kParticleBudget;

    // The usual choice for the game's command line: a window, or with --headless the software
    // renderer when a screenshot is asked for and no drawing at all otherwise.
    static RenderOptions ForRun(bool headless, const std::string& screenshotPath, bool debugPhysics) {
        RenderOptions o;
        o.screenshotPath = screenshotPath;
        o.debugPhysics = debugPhysics;
        if (!headless) {
            o.backend = Backend::Window;
        } else if (!screenshotPath.empty()) {
            o.backend = Backend::Software;
            o.rasterizeEveryFrame = false;
        } else {
            o.backend = Backend::Null;
            o.draw = false;
        }
        return o;
    }
};

}  // namespace eng::render
