#pragma once
#include "core/RewardTrack.h"

namespace core {

// Makes the objects that live for the whole application (the match set-up, the save manager,
// the victory counters and the advert manager) in the current engine, with the analytics
// start-up as an object of the current scene. The entry scene calls it; calling it again is
// harmless, the copies destroy themselves.
void createPersistentObjects();
// The same, with the reward track the save manager grants from; it holds it before it first
// reads the save. A save manager that already exists keeps its own.
void createPersistentObjects(RewardTrack rewards);

}  // namespace core
