#pragma once

namespace content {

class PickupTable;

// The weapons that reach beyond the hand: the whip, the wrecking balls and the grappling claw.
void registerReachWeapons(PickupTable& table);

}  // namespace content
