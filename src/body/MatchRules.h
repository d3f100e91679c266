#pragma once
// What the block parts read of the match: whether it is over, and the set-up values that decide
// a block's hit points. Each answers a safe default when the match core has no instance.

namespace body::MatchRules {

// True once the match has ended: no contact deals damage any more.
bool matchOver();
// The computer difficulty 0..2 (0 without a set-up).
int difficulty();
// The number of computer fighters in the match (0 without a set-up).
int numBot();
// The factor on human fighters' block hit points in matches without computer fighters (1).
float humanDefence();

}  // namespace body::MatchRules
