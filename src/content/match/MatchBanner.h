#pragma once

namespace content {

// The match's opening banner on a canvas of its own, under the match screen's cover: READY
// springs into the middle, FIGHT! over it at 1.0 s, gone at 2.0 s (readyGo).
void buildMatchBanner();

}  // namespace content
