// A fixed 4-fighter computer fight played headless, as `stompfield --headless --match` plays it:
// simulated seconds per wall second and per CPU second (of the whole run, start included, as the
// run's summary line counts it; and of the play after the first match frame alone), this layer's
// share of the physics step, heap allocations per fixed step after the first second (operator new
// and the C library's malloc, which the physics library takes its memory from), and the CPU
// time from the start to the end of the first frame with the fighters in it. The speed goal is
// judged in CPU time, which other work on the machine does not stretch. The start-up goal takes
// the median of several cold starts, each in a fresh child process (as a player's start is: no
// picture or cipher set up yet), so one start slowed by the machine does not decide it.
// Then one fight on every map, the ten fighters shared out among them and pick-ups on, each the
// first match of a fresh child process and each with its own allocation goal line
// (STOMPFIELD_ALLOC_SEEDS=N plays each of them with N seeds, to find allocations that only some
// fights reach; STOMPFIELD_ALLOC_TRACE=N writes the stack of every Nth counted allocation).
#include <execinfo.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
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
#include "engine/physics/Physics2DModule.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandIns.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiInstall.h"

namespace {

constexpr int kRuns = 5;
constexpr int kColdStarts = 7;
constexpr unsigned kSeed = 3;
constexpr float kMaxSeconds = 40.f;
constexpr int kDefaultFrameRate = 60;
constexpr double kCountFrom = 1.0;  // s of game time: allocations count from here on
// The same fight on commit fb6ad62 (this program built there in Release), measured on the build
// machine: simulated seconds per CPU second of the whole run, best of five runs (113-115 over
// three rounds; 150-163 after the first match frame alone).
constexpr double kBaselineSimSecondsPerCpuSecond = 115.0;

std::atomic<long long> g_fixedStepAllocations{0};
// Of those, the ones made while an object tree is built (a weapon handed over by a pick-up, the
// debris of a broken building): what remains when every buffer keeps its room.
std::atomic<long long> g_buildAllocations{0};
std::atomic<bool> g_counting{false};

// STOMPFIELD_ALLOC_TRACE=N writes the call stack of every Nth counted allocation to stderr, to
// find who allocates in the fixed step (addresses resolve with addr2line -f -C -e bench_match).
int traceEvery() {
    static const int every = [] {
        const char* v = std::getenv("STOMPFIELD_ALLOC_TRACE");
        return v ? std::max(1, std::atoi(v)) : 0;
    }();
    return every;
}
thread_local bool t_tracing = false;

void countAllocation(std::size_t bytes) {
    if (!g_counting.load(std::memory_order_relaxed) || t_tracing) return;
    eng::Engine* e = eng::Engine::currentOrNull();
    if (!(e && e->clock().inFixedStep && e->clock().time >= kCountFrom)) return;
    const long long n = g_fixedStepAllocations.fetch_add(1, std::memory_order_relaxed);
    if (e->building()) g_buildAllocations.fetch_add(1, std::memory_order_relaxed);
    if (const int every = traceEvery(); every > 0 && n % every == 0) {
        t_tracing = true;
        void* frames[24];
        const int depth = backtrace(frames, 24);
        std::fprintf(stderr, "-- allocation of %zu bytes at %.2f s\n", bytes, e->clock().time);
        backtrace_symbols_fd(frames, depth, 2);
        t_tracing = false;
    }
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The physics module's step times so far (whole step, Box2D's solver), where it measures them.
template <class M>
std::pair<double, double> stepSeconds(const M& physics) {
    if constexpr (requires { physics.stepTimes(); }) {
        return {physics.stepTimes().totalSeconds, physics.stepTimes().solverSeconds};
    } else {
        return {-1.0, -1.0};
    }
}

struct Run {
    double simSecondsPerWallSecond = 0.0;
    double simSecondsPerCpuSecond = 0.0;
    double playSimSecondsPerCpuSecond = 0.0;
    double playSimSecondsPerWallSecond = 0.0;
    double startupCpuSeconds = 0.0;
    double layerShare = 0.0;
    double allocationsPerStep = 0.0;
    double buildAllocationsPerStep = 0.0;
    long long allocations = 0;  // in the fixed steps after the first second
    uint64_t stepsCounted = 0;
    double gameSeconds = 0.0;
    bool finished = false;
};

// What a fight is played with: the map's number (-1: the saved set-up's), the fighters and the seed.
struct Setup {
    int map = -1;
    std::vector<std::string> characters;
    unsigned seed = kSeed;
};

// The fighters shared out among the maps' fights, four a fight, so that each of them fights on
// several maps.
constexpr const char* kFighters[] = {"kaiju", "ape",  "snake",    "tank",     "starfish",
                                     "shark", "squid", "humanoid", "elephant", "robot"};
constexpr int kFighterCount = static_cast<int>(sizeof(kFighters) / sizeof(kFighters[0]));

Run playOnce(const std::string& dataDir, const Setup& setup, bool startOnly = false) {
    using clock = std::chrono::steady_clock;
    Run out;
    const double cpu0 = cpuSeconds();
    const auto start = clock::now();
    eng::Engine engine;
    engine.logger().setEnabled(false);
    engine.random().setSeed(setup.seed);
    auto report = std::make_shared<eng::RunReport>();
    engine.setService(report);
    eng::platform::install(engine, dataDir);
    eng::Physics2DModule& physics = eng::physics::install(engine);
    eng::tween::install(engine);
    eng::render::install(engine, eng::render::RenderOptions::ForRun(true, "", false));
    eng::input::install(engine, true);
    eng::ui::install(engine);
    eng::audio::install(engine, true);
    eng::assets::install(engine);
    eng::platform::installStandIns(engine);
    auto launch = std::make_shared<core::LaunchOptions>();
    launch->match = true;
    launch->headless = true;
    launch->players = 0;
    launch->bots = 4;
    launch->characters = setup.characters;
    launch->map = setup.map;
    launch->mode = "fight";
    engine.setService(launch);
    eng::ApplicationServices& app = eng::platform::application(engine);
    content::registerContent(engine);
    engine.scenes().LoadScene(content::kMatchScene);

    auto frame = [&] {
        const int fps = app.targetFrameRate() > 0 ? app.targetFrameRate() : kDefaultFrameRate;
        engine.frame(1.f / static_cast<float>(fps));
    };
    auto spawned = [] {
        core::GameManager* gm = core::GameManager::Instance.get();
        return gm && gm->spawned;
    };
    frame();
    while (!spawned() && engine.clock().time < kMaxSeconds) frame();
    out.startupCpuSeconds = cpuSeconds() - cpu0;
    if (startOnly) return out;

    uint64_t stepsCounted = 0;
    g_fixedStepAllocations = 0;
    g_buildAllocations = 0;
    g_counting = true;
    const auto stepsAtStart = stepSeconds(physics);
    const auto wall0 = clock::now();
    const double cpuPlay0 = cpuSeconds();
    const double game0 = engine.clock().time;
    while (!report->finished && engine.clock().time + 1e-6 < kMaxSeconds) {
        const uint64_t before = engine.clock().fixedStepCount;
        const bool counted = engine.clock().time >= kCountFrom;
        frame();
        if (counted) stepsCounted += engine.clock().fixedStepCount - before;
    }
    const auto end = clock::now();
    const double cpuEnd = cpuSeconds();
    const double wall = std::chrono::duration<double>(end - wall0).count();
    const double whole = std::chrono::duration<double>(end - start).count();
    g_counting = false;
    out.gameSeconds = engine.clock().time;
    out.simSecondsPerWallSecond = whole > 0.0 ? out.gameSeconds / whole : 0.0;
    out.playSimSecondsPerWallSecond = wall > 0.0 ? (engine.clock().time - game0) / wall : 0.0;
    out.simSecondsPerCpuSecond = cpuEnd > cpu0 ? out.gameSeconds / (cpuEnd - cpu0) : 0.0;
    out.playSimSecondsPerCpuSecond = cpuEnd > cpuPlay0 ? (engine.clock().time - game0) / (cpuEnd - cpuPlay0) : 0.0;
    // This layer's share of the physics step during the play (the building of the fighters'
    // bodies at the start left out).
    const auto stepsAtEnd = stepSeconds(physics);
    const double total = stepsAtEnd.first - stepsAtStart.first, solver = stepsAtEnd.second - stepsAtStart.second;
    out.layerShare = stepsAtEnd.first < 0.0 ? -1.0 : (total > 0.0 ? (total - solver) / total : 0.0);
    out.allocationsPerStep =
        stepsCounted > 0 ? static_cast<double>(g_fixedStepAllocations.load()) / static_cast<double>(stepsCounted) : 0.0;
    out.buildAllocationsPerStep =
        stepsCounted > 0 ? static_cast<double>(g_buildAllocations.load()) / static_cast<double>(stepsCounted) : 0.0;
    out.allocations = g_fixedStepAllocations.load();
    out.stepsCounted = stepsCounted;
    out.finished = report->finished;
    return out;
}

// One play in a child process of its own, forked before this process has set anything up (no
// block pool filled, no picture painted), as a player's first match is; nothing when it failed.
std::optional<Run> playInChild(const std::string& dataDir, const Setup& setup, bool startOnly) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        const Run r = playOnce(dataDir, setup, startOnly);
        const bool sent = write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    Run r;
    const bool read_ = read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return r;
}

}  // namespace

// Every allocation of the program passes here, the C library's (the physics library takes its
// memory with malloc) as well as operator new's; the ones inside a fixed step are counted.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t n) {
    countAllocation(n);
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
    countAllocation(count * n);
    return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
    countAllocation(n);
    return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t align, std::size_t n) {
    countAllocation(n);
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, std::size_t align, std::size_t n) {
    countAllocation(n);
    void* p = __libc_memalign(align, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    countAllocation(n);
    if (void* p = __libc_malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    countAllocation(n);
    if (void* p = __libc_malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    countAllocation(n);
    return __libc_malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    countAllocation(n);
    return __libc_malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

int main() {
    std::string base = (std::filesystem::temp_directory_path() / "stompfield-bench-XXXXXX").string();
    if (!mkdtemp(base.data())) {
        std::fprintf(stderr, "bench_match: no temporary folder\n");
        return 1;
    }
    const Setup fight{-1, {"kaiju", "ape", "snake", "humanoid"}, kSeed};
    // Cold starts first, each in a child forked before this process has set anything up.
    std::vector<double> starts;
    for (int i = 0; i < kColdStarts; ++i) {
        const std::optional<Run> r = playInChild(base + "/start" + std::to_string(i), fight, true);
        const double s = r ? r->startupCpuSeconds : -1.0;
        if (s < 0.0) {
            std::fprintf(stderr, "bench_match: cold start %d failed\n", i);
            continue;
        }
        std::printf("cold start %d: %.1f ms CPU\n", i, s * 1e3);
        starts.push_back(s);
    }
    std::sort(starts.begin(), starts.end());
    const double startMedian = starts.empty() ? -1.0 : starts[starts.size() / 2];

    // One fight a map, with pick-ups (the saved set-up's default) and four of the ten fighters,
    // each the first match of a fresh process.
    struct MapRun {
        std::string name;
        double allocationsPerStep = 0.0;
        double buildAllocationsPerStep = 0.0;
    };
    std::vector<MapRun> mapRuns;
    bool mapFailed = false;
    const char* seedsText = std::getenv("STOMPFIELD_ALLOC_SEEDS");
    const int seeds = seedsText ? std::max(1, std::atoi(seedsText)) : 1;
    const auto maps = content::mapTable();
    for (size_t m = 0; m < maps.size(); ++m) {
        Setup setup;
        setup.map = static_cast<int>(m) + 1;
        for (int k = 0; k < 4; ++k) setup.characters.push_back(kFighters[(static_cast<int>(m) * 4 + k) % kFighterCount]);
        MapRun worst{std::string(maps[m].name), 0.0, 0.0};
        for (int s = 0; s < seeds; ++s) {
            setup.seed = kSeed + static_cast<unsigned>(s);
            const std::optional<Run> played =
                playInChild(base + "/map" + std::to_string(m) + "-" + std::to_string(s), setup, false);
            if (!played) {
                std::fprintf(stderr, "bench_match: the fight on %s (seed %u) failed\n", worst.name.c_str(), setup.seed);
                mapFailed = true;
                continue;
            }
            const Run& r = *played;
            std::string who;
            for (const std::string& c : setup.characters) who += (who.empty() ? "" : ",") + c;
            std::printf("map %s (%s, seed %u): %.2f s of game time, %.3f heap allocations per fixed step after 1 s "
                        "(%.3f while objects are built; %lld in %llu steps)\n",
                        worst.name.c_str(), who.c_str(), setup.seed, r.gameSeconds, r.allocationsPerStep,
                        r.buildAllocationsPerStep, r.allocations, static_cast<unsigned long long>(r.stepsCounted));
            if (r.allocationsPerStep > worst.allocationsPerStep) {
                worst.allocationsPerStep = r.allocationsPerStep;
                worst.buildAllocationsPerStep = r.buildAllocationsPerStep;
            }
        }
        mapRuns.push_back(worst);
    }

    Run best;
    for (int i = 0; i < kRuns; ++i) {
        Run r = playOnce(base + "/run" + std::to_string(i), fight);
        std::printf("run %d: %.2f s of game time, %s, %.1f simulated s per wall s (%.1f in play), %.1f per CPU s (%.1f in "
                    "play), start-up %.1f ms CPU (%s)\n",
                    i, r.gameSeconds, r.finished ? "match over" : "time limit", r.simSecondsPerWallSecond,
                    r.playSimSecondsPerWallSecond, r.simSecondsPerCpuSecond, r.playSimSecondsPerCpuSecond,
                    r.startupCpuSeconds * 1e3, i == 0 ? "cold" : "warm");
        if (r.simSecondsPerCpuSecond > best.simSecondsPerCpuSecond) best = r;
    }

    std::error_code ec;
    std::filesystem::remove_all(base, ec);

    bench::figure("fight: simulated seconds per wall second", best.simSecondsPerWallSecond, "sim s/s");
    bench::figure("fight: the same after the first match frame", best.playSimSecondsPerWallSecond, "sim s/s");
    bench::figure("fight: simulated seconds per CPU second", best.simSecondsPerCpuSecond, "sim s/s");
    bench::figure("fight: the same after the first match frame", best.playSimSecondsPerCpuSecond, "sim s/s");
    bench::goalAtLeast("fight speed (per CPU s) against fb6ad62", best.simSecondsPerCpuSecond / kBaselineSimSecondsPerCpuSecond,
                       2.0, "x");
    if (best.layerShare >= 0.0) bench::figure("our layer's share of the physics step", best.layerShare * 100.0, "%");
    bench::goalAtMost("heap allocations per fixed step after 1 s", best.allocationsPerStep, 0.0, "allocs");
    bench::figure("of which while objects are built", best.buildAllocationsPerStep, "allocs");
    for (const MapRun& m : mapRuns) {
        bench::goalAtMost(("the same on " + m.name + ", with pick-ups").c_str(), m.allocationsPerStep, 0.0, "allocs");
        bench::figure(("of which while objects are built, " + m.name).c_str(), m.buildAllocationsPerStep, "allocs");
    }
    if (startMedian < 0.0) {
        std::fprintf(stderr, "bench_match: no cold start could be measured\n");
        return 1;
    }
    bench::goalAtMost("headless start-up to first match frame, median", startMedian * 1e3, 20.0, "ms CPU");
    return mapFailed ? 1 : 0;
}
