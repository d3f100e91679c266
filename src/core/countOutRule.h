#pragma once
#include <array>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace core {

class GameManager;
class ROBOTCONT_CLASS;

// Ends the matches crippled computer fighters would otherwise play for ever. In a fight (never in
// practice, where computer fighters stand still by design) a computer fighter is counted out when
// its team has broken no block of another team for StuckTime while its reference body (pelvis,
// else body, else head) stayed within StuckRadius of where it was, or for HarmlessTime wherever it
// went. It dies through its own death routine, as when a vital part breaks, so the match ends as
// after any death. Human fighters are never counted out. Fighters counted out in the same step die
// together (a draw when they are the last).
class countOutRule {
public:
    // How far the reference body may move and still count as staying put (world units).
    static constexpr float StuckRadius = 3.f;
    // How long a fighter may stay put without breaking a block (seconds of game time).
    static constexpr float StuckTime = 30.f;
    // How long a fighter may go on without breaking a block, moving or not (seconds).
    static constexpr float HarmlessTime = 60.f;

    countOutRule();
    ~countOutRule();

    void step(GameManager& match, float dt);
    // A block of a fighter of `victimTeam` was broken by something of `strikerTeam` (a fighter, its
    // weapon or its shot): both clocks of the striker team's fighters start again. Teams are 0..3;
    // anything else is no team and counts for nobody.
    void blockBroken(int strikerTeam, int victimTeam);
    // Fighters counted out so far.
    int deaths() const { return deaths_; }

    // Physics steps of `dt` seconds that make up `seconds` (at least one).
    static int stepsFor(float seconds, float dt);

private:
    struct Watch {
        eng::Ref<ROBOTCONT_CLASS> fighter;
        int team = -1;
        // Where the fighter was when its staying put began: the first step it was seen, and each
        // step it ended farther than StuckRadius from the anchor before.
        eng::Vec2 anchor{};
        bool placed = false;
        // Steps since the anchor or the team's last broken block, whichever is later; and steps
        // since the team's last broken block.
        int stuckSteps = 0;
        int harmlessSteps = 0;
        // Asked to die once: a kind that cannot die from outside is not asked again.
        bool asked = false;
    };
    static constexpr int kFighters = 4;

    // The fighter's watch, claimed (from a free or dead fighter's) when it has none; null when
    // every watch is taken.
    Watch* watchFor(ROBOTCONT_CLASS& fighter);
    void countOut(GameManager& match, int count);

    std::array<Watch, kFighters> watches_{};
    // The watches of the fighters counted out in this step.
    std::array<Watch*, kFighters> due_{};
    int deaths_ = 0;
};

}  // namespace core
