#include "world/cityMapCont.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/RandomSource.h"
#include "engine/object/GameObject.h"
#include "world/WorldSettings.h"

namespace world {

void cityMapCont::Start() {
    if (normalBarrier.size() < MovedBarriers || normalBarrier.size() < forceBarrier.size()) {
        eng::Log::Warn(WorldSettings::LogBarrierCount, gameObject().name(), " (", normalBarrier.size(), " normal, ",
                       forceBarrier.size(), " force)");
        return;
    }
    // The choice reads the match's random numbers without drawing from them: it follows the seed
    // and changes from match to match, while every later draw of the match stays as it was.
    eng::RandomSource peek = eng::Engine::current().random();
    eng::RandomSource own(peek.nextU32() ^ (gameObject().id() * 0x9E3779B97F4A7C15ULL));
    if (own.range(0, 2) == 0) normalLayout();
    else forceLayout();
}

void cityMapCont::normalLayout() {
    for (const auto& b : normalBarrier)
        if (b) b->SetActive(true);
}

void cityMapCont::forceLayout() {
    for (size_t i = 0; i < forceBarrier.size(); ++i) {
        if (forceBarrier[i]) forceBarrier[i]->SetActive(true);
        if (normalBarrier[i]) normalBarrier[i]->SetActive(true);
    }
    if (eng::GameObject* cap = normalBarrier[0].get()) {
        eng::Transform& t = cap->transform();
        const eng::Vec2 s = t.localScale();
        t.setLocalScale({s.x * CapWiden, s.y});
        t.setPosition(t.position() + t.up() * Shift);
    }
    if (eng::GameObject* left = normalBarrier[1].get()) {
        eng::Transform& t = left->transform();
        t.setPosition(t.position() - t.right() * Shift);
    }
    if (eng::GameObject* right = normalBarrier[2].get()) {
        eng::Transform& t = right->transform();
        t.setPosition(t.position() + t.right() * Shift);
    }
}

}  // namespace world
