#pragma once

namespace content {

class PickupTable;

// The body changers in play: the growth pill (`growPile`) and the shrink pill (`shrinkPile`).
void registerBodyChangers(PickupTable& table);

}  // namespace content
