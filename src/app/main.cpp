// stompfield: the command line, the scene list and the main loop.
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "app/AppOptions.h"
#include "content/Content.h"
#include "content/SceneIndex.h"
#include "core/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/RunReport.h"
#include "engine/assets/AssetModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandIns.h"
#include "engine/ui/UiInstall.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenRunner.h"

namespace {

constexpr int kDefaultFrameRate = 60;

// What the match core reads from the command line.
std::shared_ptr<core::LaunchOptions> launchOptions(const app::AppOptions& o) {
    // Unset values pass through as they are, -1 or empty; only the two comma lists are split up on
    // the way.
    auto l = std::make_shared<core::LaunchOptions>();
    l->match = o.match;
    l->headless = o.headless;
    l->players = o.players;
    l->bots = o.bots;
    l->characters = core::LaunchOptions::splitList(o.characters);
    l->map = o.map;
    l->teams = core::LaunchOptions::parseIntList(o.teams);
    l->difficulty = o.difficulty;
    l->mode = o.mode;
    l->editTerrain = o.editTerrain;
    return l;
}

// A seed of its own for every run without --seed: the random map, the random fighters, the
// computer colours and the pick-ups differ from one launch to the next.
uint64_t freshSeed() {
    std::random_device device;
    // Each draw gives 32 bits, so two of them fill the 64: draws of 1 and 2 make 0x100000002 in
    // one order or the other.
    const uint64_t drawn = (static_cast<uint64_t>(device()) << 32) ^ device();
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The standard lets random_device repeat its sequence, so the clock is mixed in as well. The
    // unsigned product wraps, which carries small clock differences into the high bits.
    return drawn ^ (now * 0x9E3779B97F4A7C15ULL);
}

// Asked before each frame, so "--frames 0" or "--seconds 0" ends the run with none drawn. The
// default of -1 switches a limit off.
bool shouldStop(const eng::Engine& engine, const app::AppOptions& o, const eng::RunReport& report) {
    if (report.finished) return true;
    // The sign test must come before the cast, which would turn -1 into a huge count.
    if (o.frames >= 0 && engine.clock().frameCount >= static_cast<unsigned long long>(o.frames)) return true;
    // Summed steps can land just short of the limit. Sixty steps of 1/60 s may add up to
    // 0.9999999, and without the small allowance "--seconds 1" would run one frame more.
    if (o.seconds >= 0.f && engine.clock().time + 1e-6 >= o.seconds) return true;
    return false;
}

}  // namespace

// Exit status: 0 for a normal run or the help, 1 when the screenshot could not be written, 2 for a
// bad command line.
int main(int argc, char** argv) {
    app::AppOptions options = app::parseOptions(argc, argv);
    // Help wins over mistakes elsewhere on the line and goes to standard output; with errors the
    // same text goes to standard error.
    if (options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    if (!options.errors.empty()) {
        for (const auto& e : options.errors) std::fprintf(stderr, "stompfield: %s\n", e.c_str());
        std::fputs(app::usageText().c_str(), stderr);
        return 2;
    }

    for (const auto& w : options.warnings) std::fprintf(stderr, "stompfield: %s\n", w.c_str());

    eng::Engine engine;
    // The seed is optional rather than zero by default, so "--seed 0" counts as a real seed.
    engine.random().setSeed(options.seed ? *options.seed : freshSeed());
    engine.logger().keepOn(options.log);
    // Shared with the engine: the loop below polls its finished flag, and the summary line copies
    // its fields.
    auto report = std::make_shared<eng::RunReport>();
    engine.setService(report);
    eng::platform::install(engine, options.dataDir);
    eng::physics::install(engine);
    // Drawing and tweens come before any scene object, so renderers find their module.
    eng::tween::install(engine);
    eng::render::RenderSystem& render = eng::render::install(
        engine, eng::render::RenderOptions::ForRun(options.headless, options.screenshot, options.debugPhysics));
    eng::input::install(engine, options.headless);
    eng::ui::install(engine);
    eng::audio::install(engine, options.headless);
    eng::assets::install(engine);
    eng::platform::installStandIns(engine);
    engine.setService(launchOptions(options));
    eng::ApplicationServices& app = eng::platform::application(engine);

    content::registerContent(engine);
    // An explicit --scene beats --match, which beats the entry scene: "--scene 4 --match" starts
    // at scene 4.
    const int firstScene = options.scene >= 0 ? options.scene : options.match ? content::kMatchScene : content::kEntryScene;
    engine.scenes().LoadScene(firstScene);

    using clock = std::chrono::steady_clock;
    // Taken after the set-up above, so wall_s leaves that out.
    const auto wallStart = clock::now();
    auto last = wallStart;
    while (!shouldStop(engine, options, *report) && !render.closeRequested() && !app.quitRequested()) {
        if (options.headless) {
            // Headless frames advance game time by one frame of the target rate, without sleeping.
            int fps = app.targetFrameRate() > 0 ? app.targetFrameRate() : kDefaultFrameRate;
            // Game time is independent of the machine's speed here: at 60 frames a second,
            // "--seconds 2" takes about 120 frames however quickly they run.
            engine.frame(1.f / fps);
            continue;
        }
        auto now = clock::now();
        // Measured from the start of the previous frame, so it includes that frame's sleep. The
        // first value is close to zero.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.frame(dt);
        // The game sets its own frame rate (the menu runs at 30, a match at its own); unset
        // means the default.
        int fps = app.targetFrameRate() > 0 ? app.targetFrameRate() : kDefaultFrameRate;
        // The deadline counts from the start of the frame, so work is taken off the wait: at 60 a
        // second, a 5 ms frame sleeps about 11.7 ms. After a slow frame the deadline has passed
        // and the sleep returns at once.
        auto frameEnd = last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<float>(1.f / fps));
        std::this_thread::sleep_until(frameEnd);
    }

    int status = 0;
    // A failed write changes the exit status only; the headless summary is still printed.
    if (!options.screenshot.empty() && !render.writeScreenshot()) {
        std::fprintf(stderr, "stompfield: the screenshot %s could not be written\n", options.screenshot.c_str());
        status = 1;
    }

    if (options.headless) {
        double wall = std::chrono::duration<double>(clock::now() - wallStart).count();
        // A separate report gathers the loop's own figures and then the game's fields, leaving the
        // shared one unchanged.
        eng::RunReport line;
        line.set("frames", static_cast<long long>(engine.clock().frameCount));
        line.set("steps", static_cast<long long>(engine.clock().fixedStepCount));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", wall);
        line.set("wall_s", buf);
        for (const auto& [k, v] : report->fields()) line.set(k, v);
        std::printf("%s\n", line.line().c_str());
    }
    return status;
}
