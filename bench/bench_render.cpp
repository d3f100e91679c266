// Drawn frames in the software back end (SDL's software renderer on an off-screen surface):
// a synthetic frame of 2,000 sprites and 5,000 live particles, then the game's own menu and a
// 4-fighter computer fight at 1280 x 720, each with its goal line.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoal.h"
#include "content/Content.h"
#include "content/MapTable.h"
#include "content/SceneIndex.h"
#include "core/GameManager.h"
#include "core/LaunchOptions.h"
#include "engine/assets/AssetModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/RunReport.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandIns.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiInstall.h"

using namespace eng;
using namespace eng::render;

namespace {

// Shared by the scene set-up and the emitter, so the two workloads change here alone.
constexpr int kSprites = 2000;
constexpr int kParticles = 5000;

// One engine filled with a fixed load, built afresh for each benchmark run. Both pointers are
// plain and own nothing: rs is what install handed back, ps is the component made at the end of
// the constructor, so neither is to be used after the engine has gone.
struct Scene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    RenderSystem* rs = nullptr;
    ParticleSystem* ps = nullptr;

    Scene(PixelSize size, RenderOptions::Backend backend) {
        RenderOptions o;
        o.backend = backend;
        o.size = size;
        rs = &install(*engine, o);
        GameObject::Create("cam")->AddComponent<eng::render::Camera>()->setOrthographicSize(10.f);

        ShapePainter p(32, 32);
        p.fillRoundedBox(Rect{1, 1, 30, 30}, 6, Paint::linear({0, 0}, {0, 32}, Color(0.8f, 0.3f, 0.2f), Color(1, 0.8f, 0.4f)));
        p.strokeRoundedBox(Rect{1, 1, 30, 30}, 6, 2, Color::black());
        SpritePtr sprite = p.toSprite(32.f);
        // The fixed seed gives the sprites the same places, turns and orders in every run, so the
        // drawn and the null back end work on the same layout.
        RandomSource rnd(7);
        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = GameObject::Create("s");
            go->transform().setPosition({rnd.range(-17.f, 17.f), rnd.range(-9.f, 9.f)});
            go->transform().setLocalRotation(rnd.range(0.f, 360.f));
            auto* r = go->AddComponent<eng::render::SpriteRenderer>(sprite);
            // So few orders for 2,000 sprites mean that many share one, and the sort has ties to
            // deal with as well as differences.
            r->setSortingOrder(rnd.range(0, 10));
        }

        GameObject* fx = GameObject::Create("fx");
        ps = fx->AddComponent<eng::render::ParticleSystem>();
        // Nothing plays by itself; the single Emit below supplies the load. The lifetime of 1e6 s
        // outlasts the run: at 1/60 s a frame, a particle would need 60 million frames to age out,
        // so the load stays level while frames are timed.
        ps->main.playOnAwake = false;
        ps->main.maxParticles = kParticles;
        ps->main.startLifetime = 1e6f;
        ps->main.startSize = MinMaxCurve(0.1f, 0.4f);
        ps->main.startSpeed = MinMaxCurve(0.f, 0.5f);
        ps->main.startColor = MinMaxGradient(Color(1, 1, 1, 0.8f), Color(0.4f, 0.6f, 1, 0.5f));
        ps->shape.shapeType = ShapeType::Box;
        // The box spans the rectangle the sprites are scattered over: 34 is -17 to 17 and 18 is -9
        // to 9.
        ps->shape.boxSize = {34.f, 18.f};
        ps->Emit(kParticles);
    }
};

void BM_RenderFrame(benchmark::State& state) {
    // Width and height come from the two Args values. The scene is built ahead of the loop, so its
    // set-up is not timed.
    Scene scene({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}, RenderOptions::Backend::Software);
    for (auto _ : state) {
        // A constant step makes each iteration advance the game by the same amount, however long
        // the drawing took.
        scene.engine->frame(1.f / 60.f);
    }
    // With kIsRate the library divides the count by the measured time: 300 iterations in 1.5 s
    // read as 200.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["particles"] = scene.ps->particleCount();
    state.counters["items"] = scene.rs->itemsLastFrame();
}
BENCHMARK(BM_RenderFrame)->Args({1280, 720})->Args({640, 360})->Unit(benchmark::kMillisecond);

// The same frame gathered, sorted and handed to the null back end: the cost before pixels.
void BM_BuildFrame(benchmark::State& state) {
    Scene scene({1280, 720}, RenderOptions::Backend::Null);
    for (auto _ : state) {
        scene.engine->frame(1.f / 60.f);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMillisecond);

// ---- The game's own frames ----------------------------------------------------------------------

constexpr PixelSize kScreen{1280, 720};
constexpr double kFrameGoalMs = 8.0;
constexpr int kDefaultFrameRate = 60;
constexpr float kSettleSeconds = 2.f;   // menus slide in, fighters drop in
// An upper limit: a match that finishes sooner leaves fewer samples.
constexpr int kMeasuredFrames = 150;
constexpr unsigned kSeed = 3;

// CPU time of the calling thread in seconds, so waiting and other processes do not count, and
// neither does work done on other threads. For example, 2 s and 500,000,000 ns give 2.5.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The game's engine as its command line makes it, drawing every frame off screen.
struct Game {
    Engine engine;
    // The engine holds this same object as a service, which is how medianFrameMs can see that a
    // match has ended.
    std::shared_ptr<RunReport> report = std::make_shared<RunReport>();
    ApplicationServices* app = nullptr;

    // A match on map `map` (a row of the map table, from 1), or the menu when it is 0.
    Game(const std::string& dataDir, int map) {
        const bool match = map > 0;
        engine.logger().setEnabled(false);
        // Seeded before the modules and the scene are set up, so that their draws start from the
        // same state each time.
        engine.random().setSeed(kSeed);
        engine.setService(report);
        platform::install(engine, dataDir);
        physics::install(engine);
        tween::install(engine);
        RenderOptions o;
        o.backend = RenderOptions::Backend::Software;
        o.size = kScreen;
        install(engine, o);
        input::install(engine, true);
        ui::install(engine);
        audio::install(engine, true);
        assets::install(engine);
        platform::installStandIns(engine);
        // The launch options have to be registered before LoadScene below. The menu gets none.
        if (match) {
            auto launch = std::make_shared<core::LaunchOptions>();
            launch->match = true;
            launch->headless = true;
            launch->players = 0;
            launch->bots = 4;
            // One name for each of the four computer fighters, so every map is measured with the
            // same line-up.
            launch->characters = {"kaiju", "ape", "snake", "humanoid"};
            launch->mode = "fight";
            launch->map = map;
            engine.setService(launch);
        }
        app = &platform::application(engine);
        content::registerContent(engine);
        engine.scenes().LoadScene(match ? content::kMatchScene : content::kEntryScene);
    }
    void frame() {
        // The rate is read anew each frame, since the game may change it. A rate of 30 gives a
        // step of 1/30 s; zero or less falls back to 60.
        const int fps = app->targetFrameRate() > 0 ? app->targetFrameRate() : kDefaultFrameRate;
        engine.frame(1.f / static_cast<float>(fps));
    }
    // The median CPU time of a frame, in ms, over frames after the scene has settled.
    double medianFrameMs() {
        while (engine.clock().time < kSettleSeconds) frame();
        std::vector<double> ms;
        for (int i = 0; i < kMeasuredFrames && !report->finished; ++i) {
            const double t0 = threadCpuSeconds();
            frame();
            ms.push_back((threadCpuSeconds() - t0) * 1e3);
        }
        // A run that finished while settling leaves no samples, and the lookup below needs at
        // least one.
        if (ms.empty()) return 0.0;
        // Only the middle element has to be in its sorted place, which is cheaper than a full
        // sort. With 150 samples that is index 75, the upper of the two middle ones. A few slow
        // frames barely move it, as they would an average.
        std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
        return ms[ms.size() / 2];
    }
};

}  // namespace

// bench_render [--map=NAME]: with a map, only that map's match frame is measured (for profiling).
int main(int argc, char** argv) {
    // Takes the library's own flags out of argv and lowers argc, so it comes before the loop that
    // looks for --map.
    benchmark::Initialize(&argc, argv);
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Searching back from position 0 can match only at the start, so this is a prefix test.
        // The last --map given wins.
        if (arg.rfind("--map=", 0) == 0) only = arg.substr(6);
    }
    if (!only.empty() && !content::mapNumber(only)) {
        std::fprintf(stderr, "bench_render: no map named %s (%s)\n", only.c_str(), content::mapNameList().c_str());
        return 1;
    }
    if (only.empty()) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // mkdtemp overwrites the six X characters in place, so base must be writable and holds the
    // real path only after the call.
    std::string base = (std::filesystem::temp_directory_path() / "stompfield-bench-XXXXXX").string();
    if (!mkdtemp(base.data())) {
        std::fprintf(stderr, "bench_render: no temporary folder\n");
        return 1;
    }
    double menuMs = 0.0, worstMs = 0.0;
    std::string worstMap;
    if (only.empty()) {
        // Each Game gets a data folder of its own, so nothing saved by one run reaches the next.
        Game menu(base + "/menu", 0);
        menuMs = menu.medianFrameMs();
    }
    // Every map: what they draw differs (a sky of clouds, water, lava, a starfield), and the
    // goal holds for the dearest of them.
    const auto maps = content::mapTable();
    for (size_t i = 0; i < maps.size(); ++i) {
        const std::string name(maps[i].name);
        if (!only.empty() && name != only) continue;
        double ms = 0.0;
        {
            // Map rows count from 1 because 0 asks for the menu: index 0 becomes map 1. The inner
            // block ends this engine before the next one is built.
            Game match(base + "/" + name, static_cast<int>(i) + 1);
            ms = match.medianFrameMs();
        }
        bench::figure(("4-fighter match frame, software, " + name).c_str(), ms, "ms CPU");
        // With >= the first map measured gives its name even at 0.0 ms; on a tie the later map is
        // kept.
        if (ms >= worstMs) {
            worstMs = ms;
            worstMap = name;
        }
    }
    // The error_code form reports a failure without throwing, so a folder that cannot be removed
    // does not cost the results.
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    if (only.empty()) bench::goalAtMost("menu frame, software renderer 1280x720", menuMs, kFrameGoalMs, "ms CPU");
    bench::goalAtMost(("4-fighter match frame, software 1280x720 (" + worstMap + ")").c_str(), worstMs, kFrameGoalMs,
                      "ms CPU");
    return 0;
}
