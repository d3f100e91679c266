#include "core/GAME_STATE.h"

#include <cmath>

#include "core/SaveManager.h"
#include "core/Settings.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace core {

eng::Ref<GAME_STATE> GAME_STATE::instance;

namespace {

constexpr int kDifficultyLevels = 3;

float volumeOrDefault(float v, float fallback) {
    if (!std::isfinite(v)) return fallback;
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}

}  // namespace

void GAME_STATE::Awake() {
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
    int difficulty = eng::PlayerPrefs::GetInt(std::string(Settings::PrefDifficulty), 0);
    difficultySetting = (difficulty >= 0 && difficulty < kDifficultyLevels) ? difficulty : 0;
}

bool GAME_STATE::isUsableSlot(const MECHA_DATA_CLASS* m, int index) {
    if (!m) return false;
    const int control = static_cast<int>(m->mechaCont);
    return m->numPlayer == index && m->team >= 0 && m->team <= 3 && m->color >= 0 && m->color < Settings::SlotColorLimit &&
           m->typeMecha >= 0 && m->typeMecha < Settings::SlotCharacterTypeLimit && control >= 0 && control <= 2 &&
           std::isfinite(m->size) && m->size > 0.f && std::isfinite(m->defence) && m->defence > 0.f;
}

void GAME_STATE::restoreSavedSlots() {
    SaveManager* save = SaveManager::Instance.get();
    if (!save) {
        eng::Log::Info("GAME_STATE: no save manager; the built-in slots stay");
        return;
    }
    const std::vector<MechaRef>& saved = save->Data.equipped.selectionAllPlayers;
    if (saved.size() != mechas.size()) {
        eng::Log::Info("GAME_STATE: the save holds ", saved.size(), " slot records; the built-in slots stay");
        return;
    }
    for (size_t i = 0; i < saved.size(); ++i) {
        if (!isUsableSlot(saved[i].get(), static_cast<int>(i))) {
            eng::Log::Warn("GAME_STATE: saved slot ", i, " is out of range; the built-in slots stay");
            return;
        }
    }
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
