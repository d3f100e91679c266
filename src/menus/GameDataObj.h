#pragma once

namespace menus {

// A record of game settings kept as data; nothing reads or writes it.
struct GameDataObj {
    int mode = 0;
    float volMusic = 0.f;
    float volSFX = 0.f;
};

}  // namespace menus
