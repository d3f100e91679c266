#pragma once
#include "core/RewardTrack.h"

namespace content {

// The reward track that experience unlocks: every pick-up kind a fresh install does not
// already offer, with a few coin and gem rewards between them, and the fighters that experience
// unlocks (from the character list, at their own experience), from 2 XP (one finished match) to
// 291 XP, the experience at the end of the track. Ids are kept in saves: never renumber them.
core::RewardTrack authoredRewardTrack();

// The objects that live for the whole run, the save manager holding the authored track before
// it first reads the save.
void createRunObjects();

}  // namespace content
