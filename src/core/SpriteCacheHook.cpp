/*
 * Keeps a caller-supplied clear function as an engine service, so ClearCache can reach it with no
 * reference to its owner; without an engine, a service or a function the call does nothing.
 */
#include "core/SpriteCacheHook.h"

#include <memory>

#include "engine/core/Engine.h"

namespace core {

void SpriteCacheHook::install(eng::Engine& engine, std::function<void()> clear) {
    auto hook = std::make_shared<SpriteCacheHook>();
    hook->clear_ = std::move(clear);
    engine.setService(std::move(hook));
}

void SpriteCacheHook::ClearCache() {
    eng::Engine* engine = eng::Engine::currentOrNull();
    SpriteCacheHook* hook = engine ? engine->service<SpriteCacheHook>() : nullptr;
    if (hook && hook->clear_) hook->clear_();
}

}  // namespace core
