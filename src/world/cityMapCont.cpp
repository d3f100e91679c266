#include "world/cityMapCont.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "world/WorldSettings.h"

namespace world {

void cityMapCont::Start() {
    if (normalBarrier.size() < MovedBarriers || normalBarrier.size() < forceBarrier.size()) {
        eng::Log::Warn(WorldSettings::LogBarrierCount, gameObject().name(), " (", normalBarrier.size(), " normal, ",
                       forceBarrier.size(), " force)");
        return;
    }
    if (eng::Random::Range(0, 2) == 0) normalLayout();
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
