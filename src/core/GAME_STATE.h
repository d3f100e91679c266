#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/MECHA_DATA_CLASS.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// The match set-up and the game's tuning constants, one for the life of the application. The
// menus and the remote configuration write it; nearly everything else reads it.
class GAME_STATE : public eng::Component {
public:
    static eng::Ref<GAME_STATE> instance;

    float MAX_EXP = 291.f;
    // Set by markStartupDone shortly after start; the analytics start-up does nothing once set.
    bool newGame = false;
    int ColorPlayer1 = 0;
    int ColorPlayer2 = 0;
    int ColorPlayer3 = 0;
    int ColorPlayer4 = 0;
    // The four player slots, built at start and restored from the save.
    std::array<MechaRef, 4> mechas{};
    // The slots last restored from the save (the same records as mechas after the restore).
    std::vector<MechaRef> mechasSaved;
    bool teamFight = false;
    int GameMode = 0;  // 0 practice: computer fighters get no steering
    int numPlayer = 0;
    int numBot = 0;
    int difficultySetting = 0;  // 0..2
    float volMusic = 0.1f;
    float volSFX = 0.5f;
    int map = 0;  // 0 random, k the map k - 1
    int WEAPON_NEXT_ROUND = -1;
    int numerOfMatch = 0;
    bool FLY_MODE = true;
    bool HAND_MOVE = true;
    int NUM_MATCH_WITHOUT_WEAPON = 10;
    bool OLD_AIR_CONTROL = false;
    int RATE_BTN_MODULO = 9;
    bool BREAK_GRAB = false;
    float GRAVITY = 1.f;
    int PLAYER_2_DEFAULT = 1;
    int COLOR_2_DEFAULT = 1;
    float PUNCH_COOLDOWN = 1.f;
    int ADS_PER_ROUND = 6;
    float HUMAN_DEF = 1.f;
    int CAM_TYPE = 0;
    bool NEW_GRABTYPE = false;
    float EXP_RATIO = 1.f;
    bool leftyRighty = false;
    bool leftRightModified = false;
    bool removeJoystickVisual = false;

    // Delays of the deferred start-up steps (seconds of game time).
    static constexpr float RestoreDelay = 0.5f;
    static constexpr float StartupDoneDelay = 1.f;

    void Awake() override;

    // Builds the four slots from the built-in tables and reads volumes and difficulty.
    void initMatchSetup();
    // Takes the slots of the last fight back from the save when it holds four valid ones.
    void restoreSavedSlots();
    void markStartupDone() { newGame = true; }
    // Stores the two volumes in the player preferences.
    void SaveData();
    // Diagnostic line at the end of the remote configuration.
    void SET_PLAYER_1_IN_MENU();

    // A restored slot record is file input: true when slot i may be used as it stands (every
    // value within what the selection page hands out).
    static bool isUsableSlot(const MECHA_DATA_CLASS* slot, int index);
    // The whole list: every slot usable, and humans first, then computers, then empty slots.
    static bool isUsableSlotList(const std::vector<MechaRef>& slots, std::string& why);
};

}  // namespace core
