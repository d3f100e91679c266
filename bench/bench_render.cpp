// A drawn frame in the software back end: 2,000 sprites and 5,000 live particles.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;
using namespace eng::render;

namespace {

constexpr int kSprites = 2000;
constexpr int kParticles = 5000;

struct Scene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    RenderSystem* rs = nullptr;
    ParticleSystem* ps = nullptr;

    Scene(PixelSize size, RenderOptions::Backend backend) {
        RenderOptions o;
        o.backend = backend;
        o.size = size;
        rs = &install(*engine, o);
        GameObject::Create("cam")->AddComponent<Camera>()->setOrthographicSize(10.f);

        ShapePainter p(32, 32);
        p.fillRoundedBox(Rect{1, 1, 30, 30}, 6, Paint::linear({0, 0}, {0, 32}, Color(0.8f, 0.3f, 0.2f), Color(1, 0.8f, 0.4f)));
        p.strokeRoundedBox(Rect{1, 1, 30, 30}, 6, 2, Color::black());
        SpritePtr sprite = p.toSprite(32.f);
        RandomSource rnd(7);
        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = GameObject::Create("s");
            go->transform().setPosition({rnd.range(-17.f, 17.f), rnd.range(-9.f, 9.f)});
            go->transform().setLocalRotation(rnd.range(0.f, 360.f));
            auto* r = go->AddComponent<SpriteRenderer>(sprite);
            r->setSortingOrder(rnd.range(0, 10));
        }

        GameObject* fx = GameObject::Create("fx");
        ps = fx->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.maxParticles = kParticles;
        ps->main.startLifetime = 1e6f;
        ps->main.startSize = MinMaxCurve(0.1f, 0.4f);
        ps->main.startSpeed = MinMaxCurve(0.f, 0.5f);
        ps->main.startColor = MinMaxGradient(Color(1, 1, 1, 0.8f), Color(0.4f, 0.6f, 1, 0.5f));
        ps->shape.shapeType = ShapeType::Box;
        ps->shape.boxSize = {34.f, 18.f};
        ps->Emit(kParticles);
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Scene scene({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}, RenderOptions::Backend::Software);
    for (auto _ : state) {
        scene.engine->frame(1.f / 60.f);
    }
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

}  // namespace

BENCHMARK_MAIN();
