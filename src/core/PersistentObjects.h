#pragma once

namespace core {

// Makes the objects that live for the whole application (the match set-up, the save manager,
// the victory counters and the advert manager) in the current engine, with the analytics
// start-up as an object of the current scene. The entry scene calls it; calling it again is
// harmless, the copies destroy themselves.
void createPersistentObjects();

}  // namespace core
