#pragma once
#include <string>
#include <vector>

#include "core/RewardTrack.h"

namespace content {

// The fighters a player can choose, in the character order, as the chooser shows them: each
// entry's `amount` is the slot's character type (and its icon number), `rewardId` the id the
// save keeps among the owned characters, `requiredXp` the experience that unlocks it. The kaiju,
// the ape and the snake share the id every new game owns. A last card says more are coming and
// can never be chosen. Ids are kept in saves: never rename them.
core::RewardTrack authoredCharacterList();

// The entries of the list that the reward track grants: the fighters unlocked by experience.
std::vector<core::RewardDefinition> characterRewards();

// The fighter template of a character type (the slot's typeMecha, 1 the kaiju); empty for the
// random choice and for types past the order.
std::string fighterAddressOf(int type);
// The fighter address of every character type from 1 on, index = type - 1.
std::vector<std::string> fighterAddresses();

}  // namespace content
