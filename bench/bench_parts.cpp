// Drawing body-part pictures: the tank's whole atlas (five outlined, shaded parts packed into one
// texture), as the first request for one of its parts pays it, and a cached request after it.
#include <benchmark/benchmark.h>

#include "characters/parts/PartSpriteCache.h"
#include "characters/parts/PartSpriteGenerator.h"
#include "content/tank/TankAtlas.h"
#include "engine/core/Engine.h"

namespace {

void TankAtlasDrawn(benchmark::State& state) {
    const auto atlas = content::tankAtlas();
    for (auto _ : state) {
        auto generated = characters::parts::PartSpriteGenerator::GenerateAtlas(atlas.get());
        benchmark::DoNotOptimize(generated.texture);
    }
}
BENCHMARK(TankAtlasDrawn)->Unit(benchmark::kMillisecond);

void CachedPartRequest(benchmark::State& state) {
    eng::Engine engine;
    const auto atlas = content::tankAtlas();
    characters::parts::PartSpriteCache::GetSprite(characters::parts::PartId::Tank_Body, atlas.get());
    for (auto _ : state) {
        auto sprite = characters::parts::PartSpriteCache::GetSprite(characters::parts::PartId::Tank_Wheels, atlas.get());
        benchmark::DoNotOptimize(sprite);
    }
}
BENCHMARK(CachedPartRequest);

}  // namespace

BENCHMARK_MAIN();
