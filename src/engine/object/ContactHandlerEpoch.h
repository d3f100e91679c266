#pragma once
#include <cstdint>

namespace eng {

class Engine;

// An engine service (made with the physics module) that moves whenever an object starts or
// stops handling a contact callback, so records of who hears a contact can be kept until it
// moves.
struct ContactHandlerEpoch {
    uint64_t value = 1;
};

// Moves the engine's epoch, when it has one.
void contactHandlersChanged(Engine& engine);

}  // namespace eng
