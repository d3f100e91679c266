#pragma once
#include <functional>

namespace eng {
class Engine;
}

namespace core {

// The body-part sprite generator's cache sits above the match core. It hands its clear operation
// to the engine here, and the match manager calls ClearCache() before leaving the match scene.
class SpriteCacheHook {
public:
    static void install(eng::Engine& engine, std::function<void()> clear);
    // Runs the installed operation of the current engine; nothing when none is installed.
    static void ClearCache();

private:
    std::function<void()> clear_;
};

}  // namespace core
