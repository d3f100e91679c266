#pragma once
#include <memory>

namespace core {

// Who steers a player slot. The values are written to the save file as integers.
enum class MechaControl : int { none = 0, player = 1, cpu = 2 };

// One player slot of the match set-up. The field names (in this order) are a file format: the
// save file stores the slots of the last fight as a list of these records.
//
// Records are shared: the set-up's slot, the fighter spawned for it and the saved selection hold
// the same object (std::shared_ptr), so a change through one is seen by all.
struct MECHA_DATA_CLASS {
    int numPlayer = 0;    // slot 0..3, also the index of the slot's victory counter
    int typeMecha = 0;    // 0 random, k the character type k - 1
    int speed = 1;
    int flySpeed = 1;
    float size = 1.f;     // scale of every body of the fighter
    float defence = 1.f;  // armour factor
    int team = 0;         // 0..3
    int color = 0;        // index into the fighter's colour sets
    MechaControl mechaCont = MechaControl::none;

    MECHA_DATA_CLASS() = default;
    MECHA_DATA_CLASS(MechaControl mechaCont_, int numPlayer_, int color_, int team_, int typeMecha_, int speed_,
                     int flySpeed_, float size_, int defence_)
        : numPlayer(numPlayer_),
          typeMecha(typeMecha_),
          speed(speed_),
          flySpeed(flySpeed_),
          size(size_),
          defence(static_cast<float>(defence_)),
          team(team_),
          color(color_),
          mechaCont(mechaCont_) {}

    bool operator==(const MECHA_DATA_CLASS&) const = default;
};

using MechaRef = std::shared_ptr<MECHA_DATA_CLASS>;

}  // namespace core
