#pragma once
#include "engine/object/Component.h"

namespace core {

// Hooks for players joining and leaving with a device of their own; a match takes its players
// from the set-up, so both do nothing.
class JointPlayerManager : public eng::Component {
public:
    void playerJoin() {}
    void playerQuit() {}
};

}  // namespace core
