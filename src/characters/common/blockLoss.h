#pragma once
#include <functional>
#include <span>
#include <vector>

namespace eng {
class Component;
}
namespace body {
class partRobot;
}

namespace characters {

// Binds a loss handler to a block part's part-destroyed notification. With `blocks` empty the
// handler runs once per lost block of the part; otherwise once per lost block among those
// indices (the notification fires once per block, right after that block broke). The binding
// lasts as long as `owner` (the controller whose handler it is).
void bindBlockLoss(body::partRobot* part, const eng::Component* owner, std::vector<int> blocks,
                   std::function<void()> handler);

// Binds a handler to the moment a block part loses its last block (the part is then cut off:
// its joint goes off and its body stops simulating). It runs once.
void bindPartEmptied(body::partRobot* part, const eng::Component* owner, std::function<void()> handler);

// Blocks among `indices` of the part that are still attached (state taken or free).
int liveBlocks(const body::partRobot* part, std::span<const int> indices);
// Whether every block among `indices` of the part is destroyed (false without the part, or when
// an index lies beyond its blocks or names no block).
bool blocksDestroyed(const body::partRobot* part, std::span<const int> indices);

}  // namespace characters
