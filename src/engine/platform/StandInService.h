#pragma once

namespace eng {

class Engine;

// A local stand-in for an outside service: it is advanced once a frame on the main thread, where
// it delivers its results and events.
class StandInService {
public:
    virtual ~StandInService() = default;
    virtual void tick(Engine& engine) = 0;
};

}  // namespace eng
