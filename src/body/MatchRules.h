#pragma once
// What the block parts read of the match: whether it is over and the set-up values that decide a
// block's hit points, and what they tell it: that a block broke. Each answers a safe default (or
// does nothing) when the match core has no instance.

namespace body::MatchRules {

// True once the match has ended: no contact deals damage any more.
bool matchOver();
// The computer difficulty 0..2 (0 without a set-up).
int difficulty();
// The number of computer fighters in the match (0 without a set-up).
int numBot();
// The factor on human fighters' block hit points in matches without computer fighters (1).
float humanDefence();
// Tells the match that a block of a fighter on `victimLayer` broke in a contact with something
// on `strikerLayer` (nothing without a match).
void blockBroken(int strikerLayer, int victimLayer);

}  // namespace body::MatchRules
