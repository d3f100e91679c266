/*
 * Holds the match set-up across scenes and fills it in two stages. Awake builds four built-in
 * slots and reads the preferences at once, then schedules restoreSavedSlots, which replaces the
 * slots with the saved ones if the whole saved list passes the checks. Until then, and after a
 * failed check, the built-in slots stand.
 */
#include "core/GAME_STATE.h"

#include <cmath>

#include "core/CharacterKind.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "core/SlotSettings.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace core {

eng::Ref<GAME_STATE> GAME_STATE::instance;

namespace {

constexpr int kDifficultyLevels = 3;

// Clamps to 0..1, so 1.7 becomes 1; NaN and infinity cannot be clamped sensibly and give the
// fallback.
float volumeOrDefault(float v, float fallback) {
    if (!std::isfinite(v)) return fallback;
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}

}  // namespace

void GAME_STATE::Awake() {
    // A duplicate leaves here, before it can schedule a restore of its own.
    if (!eng::ClaimSingleInstance(instance, this)) return;
    engine().logger().setEnabled(false);
    eng::DontDestroyOnLoad(&gameObject());
    eng::Application::setKeepScreenAwake(true);
    initMatchSetup();
    Invoke("restoreSavedSlots", RestoreDelay, [this] { restoreSavedSlots(); });
    Invoke("markStartupDone", StartupDoneDelay, [this] { markStartupDone(); });
}

void GAME_STATE::initMatchSetup() {
    const MechaControl control[4] = {MechaControl::player, MechaControl::player, MechaControl::none, MechaControl::none};
    const int colour[4] = {11, COLOR_2_DEFAULT, 8, 5};
    const int type[4] = {1, 1, 1, 1};
    for (int i = 0; i < 4; ++i)
        mechas[i] = std::make_shared<MECHA_DATA_CLASS>(control[i], i, colour[i], i, type[i], 1, 1, 1.f, 1);

    // Preferences are a file on disk: out-of-range values fall back to the defaults' range.
    volMusic = volumeOrDefault(eng::PlayerPrefs::GetFloat(std::string(Settings::PrefMusicVolume), 0.1f), 0.1f);
    volSFX = volumeOrDefault(eng::PlayerPrefs::GetFloat(std::string(Settings::PrefEffectsVolume), 0.5f), 0.5f);
    // Unlike the volumes, a value outside 0..2 is not clamped: 7 gives 0, not 2.
    int difficulty = eng::PlayerPrefs::GetInt(std::string(Settings::PrefDifficulty), 0);
    difficultySetting = (difficulty >= 0 && difficulty < kDifficultyLevels) ? difficulty : 0;
}

bool GAME_STATE::isUsableSlot(const MECHA_DATA_CLASS* m, int index) {
    namespace S = SlotSettings;
    if (!m) return false;
    const int control = static_cast<int>(m->mechaCont);
    // Comparisons written so that NaN fails them.
    const bool sized = m->size >= S::MinSize && m->size <= S::MaxSize;
    const bool armoured = m->defence >= S::MinDefence && m->defence <= S::MaxDefence;
    // numPlayer must equal the slot's index because GameManager uses it to index the win counters.
    return m->numPlayer == index && m->team >= 0 && m->team < S::Teams && m->color >= 0 && m->typeMecha >= 0 &&
           m->typeMecha < CharacterKindCount && control >= 0 && control <= 2 && m->speed >= S::MinSpeed &&
           m->speed <= S::MaxSpeed && m->flySpeed >= S::MinSpeed && m->flySpeed <= S::MaxSpeed && sized && armoured;
}

bool GAME_STATE::isUsableSlotList(const std::vector<MechaRef>& slots, std::string& why) {
    // Humans first, then computers, then empty slots, with no gap.
    int phase = 0;
    // The phase may only rise: player, cpu, none gives 0, 1, 2 and passes, while player, none, cpu
    // falls from 2 to 1 and fails at slot 2. GameManager::spawnRobots relies on this order when it
    // tells humans from computers by index.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!isUsableSlot(slots[i].get(), static_cast<int>(i))) {
            why = "slot " + std::to_string(i) + " holds a value out of range";
            return false;
        }
        const MechaControl c = slots[i]->mechaCont;
        const int p = c == MechaControl::player ? 0 : (c == MechaControl::cpu ? 1 : 2);
        if (p < phase) {
            why = "slot " + std::to_string(i) + " breaks the order humans, computers, empty";
            return false;
        }
        phase = p;
    }
    return true;
}

void GAME_STATE::restoreSavedSlots() {
    SaveManager* save = SaveManager::Instance.get();
    if (!save) {
        eng::Log::Info("GAME_STATE: no save manager; the built-in slots stay");
        return;
    }
    const std::vector<MechaRef>& saved = save->Data.equipped.selectionAllPlayers;
    // The copy loop below indexes both lists by the same i, so their sizes must match.
    if (saved.size() != mechas.size()) {
        eng::Log::Info("GAME_STATE: the save holds ", saved.size(), " slot records; the built-in slots stay");
        return;
    }
    std::string why;
    if (!isUsableSlotList(saved, why)) {
        eng::Log::Warn("GAME_STATE: the saved slots are damaged (", why, "); the built-in slots stay");
        return;
    }
    // The pointers are copied, not the records: a later change through mechas also changes the
    // record the save data holds.
    mechasSaved = saved;
    for (size_t i = 0; i < mechas.size(); ++i) mechas[i] = mechasSaved[i];
    eng::Log::Info("GAME_STATE: slots restored from the save");
}

void GAME_STATE::SaveData() {
    eng::PlayerPrefs::SetFloat(std::string(Settings::PrefMusicVolume), volMusic);
    eng::PlayerPrefs::SetFloat(std::string(Settings::PrefEffectsVolume), volSFX);
}

void GAME_STATE::SET_PLAYER_1_IN_MENU() {
    eng::Log::Info("GAME_STATE: set-up ready in scene ", engine().scenes().activeSceneIndex());
}

}  // namespace core
