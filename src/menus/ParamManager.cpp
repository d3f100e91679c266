/*
 * Keeps the on/off flags of the pick-up kinds and draws them on a page of buttons. Start loads the
 * flags and shows them, then a delayed call reveals the buttons earned through rewards. Flips and
 * the all-on/off control change the shared flag list first and redraw from it, so the buttons hold
 * no state of their own. Neither of them writes the file; savePowerUps does that.
 */
#include "menus/ParamManager.h"

#include "core/PowerUpFile.h"
#include "core/RewardTrack.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace menus {

std::vector<bool>& ParamManager::powerUp() { return core::PowerUpFile::enabledPowerUps(); }

void ParamManager::Start() {
    loadPowerUps();
    // The reveal only activates buttons; it changes no flag, so a revealed button shows whatever
    // was loaded for its kind.
    Invoke(Settings::CallUnlockPowerUpButtons, UnlockDelay, [this] { unlockPowerUpButtons(); });
}

void ParamManager::loadPowerUps() {
    std::vector<bool>& flags = powerUp();
    // A file that cannot be read or parsed counts as missing: the defaults are used and the
    // file stays as it is until the next save.
    if (auto data = core::PowerUpFile::read())
        flags = std::move(data->values);
    else
        flags = defaultPowerUp;
    // With 5 saved flags and 7 buttons, kinds 5 and 6 are added as off and the file is rewritten
    // with 7.
    if (static_cast<int>(flags.size()) < buttonCount()) {
        flags.resize(static_cast<size_t>(buttonCount()), false);
        savePowerUps();
    }
    showAllPower();
}

bool ParamManager::savePowerUps() { return core::PowerUpFile::write(core::PowerUpData{powerUp()}); }

void ParamManager::switchPowerUp(int kind) {
    std::vector<bool>& flags = powerUp();
    // The bound is the flag list, which may be longer than the buttons; showPower ignores a kind
    // without one.
    if (kind < 0 || kind >= static_cast<int>(flags.size())) {
        eng::Log::Warn("power-ups: there is no kind ", kind, " to switch");
        return;
    }
    flags[static_cast<size_t>(kind)] = !flags[static_cast<size_t>(kind)];
    showPower(kind);
}

void ParamManager::showPower(int kind) {
    if (kind < 0 || kind >= buttonCount()) return;
    const std::vector<bool>& flags = powerUp();
    // A kind beyond the end of the flags is drawn as off.
    const bool on = kind < static_cast<int>(flags.size()) && flags[static_cast<size_t>(kind)];
    const size_t i = static_cast<size_t>(kind);
    if (eng::ui::Image* b = PUbtn[i].get()) b->color = colState[on ? 0 : 1];
    if (i < PUTxt.size())
        if (eng::ui::Text* t = PUTxt[i].get()) t->text = stateTexts[on ? 0 : 1];
}

void ParamManager::showAllPower() {
    for (int k = 0; k < buttonCount(); ++k) showPower(k);
}

void ParamManager::AllOnPowerps() {
    std::vector<bool>& flags = powerUp();
    // Flags beyond the last button keep their values.
    for (int k = 0; k < buttonCount() && k < static_cast<int>(flags.size()); ++k) {
        const eng::ui::Image* b = PUbtn[static_cast<size_t>(k)].get();
        // A button under an inactive parent counts as hidden too, so its kind goes off.
        const bool visible = b && b->gameObject().activeInHierarchy();
        flags[static_cast<size_t>(k)] = visible && AllOn;
    }
    // The control shows what the next press does: after switching all on it takes the disabled
    // colour and the "ALL OFF" text.
    if (eng::ui::Image* im = allbtnImage.get()) im->color = colState[AllOn ? 1 : 0];
    if (eng::ui::Text* t = allbtnxt.get()) t->text = allTexts[AllOn ? 0 : 1];
    AllOn = !AllOn;
    showAllPower();
}

void ParamManager::unlockPowerUpButtons() {
    const core::SaveManager* save = core::SaveManager::Instance.get();
    if (!save) return;
    for (const core::RewardDefinition& r : save->rewardTrack.rewards) {
        // The track is in order of experience: nothing after the first reward not reached.
        if (static_cast<float>(r.requiredXp) > save->debugXp) break;
        // Only weapon rewards name a kind; a character's or a coin reward's amount is no button.
        if (r.rewardType != core::RewardType::Weapon && r.rewardType != core::RewardType::WeaponVariant) continue;
        // For these rewards the amount is the kind's index, so it is checked before it picks a
        // button.
        if (r.amount < 0 || r.amount >= buttonCount()) continue;
        if (eng::ui::Image* b = PUbtn[static_cast<size_t>(r.amount)].get()) b->gameObject().SetActive(true);
    }
}

}  // namespace menus
