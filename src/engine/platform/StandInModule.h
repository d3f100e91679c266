#pragma once
#include <memory>
#include <vector>

#include "engine/object/EngineModule.h"
#include "engine/platform/StandInService.h"

namespace eng {

class Engine;

// Advances the local service stand-ins once a frame, in the phase where asynchronous results
// reach the main thread.
class StandInModule : public EngineModule {
public:
    explicit StandInModule(Engine& engine) : engine_(&engine) {}
    void add(std::shared_ptr<StandInService> s) {
        if (s) services_.push_back(std::move(s));
    }
    void onAssets() override {
        for (auto& s : services_) s->tick(*engine_);
    }

private:
    Engine* engine_;
    std::vector<std::shared_ptr<StandInService>> services_;
};

}  // namespace eng
