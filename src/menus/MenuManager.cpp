// The match set-up of the menu: players and computer opponents by slot, difficulty, game mode,
// teams, characters, colours, map, handedness, and the fight button's way to the match scene.
#include "menus/MenuManager.h"

#include <string>

#include "core/CharacterKind.h"
#include "core/GAME_STATE.h"
#include "core/ROBOT_MENU_CLASS.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "core/SpriteCacheHook.h"
#include "core/charManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/StandIns.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuSettings.h"
#include "menus/PreviewSlotControls.h"
#include "menus/charPanel.h"

namespace menus {

using core::MechaControl;

// Set in Awake and released in OnDestroy, so users must allow for null outside that span.
eng::Ref<MenuManager> MenuManager::instance;

namespace {
constexpr int kMinPlayers = 1;
constexpr int kMaxFighters = 4;
// The difficulty wraps at this count and then indexes Settings::DifficultyNames, so that table
// needs at least this many entries.
constexpr int kDifficultyLevels = 3;
// The free-for-all and the team split of the four slots.
constexpr int kFreeTeams[4] = {0, 1, 2, 3};
// Slots 0 and 2 stand against slots 1 and 3.
constexpr int kTeamSplit[4] = {0, 1, 0, 1};

std::string key(std::string_view s) { return std::string(s); }
}  // namespace

// ---- Small helpers ------------------------------------------------------------------------------

int MenuManager::wrapIndex(int value, int count) {
    // A value out of range jumps to the opposite end and is not reduced by remainder: with 4
    // entries, 4 and 7 both give 0, while -1 and -3 both give 3. An empty list also gives 0, so
    // callers must check the size before they index with the result.
    if (count <= 0) return 0;
    if (value >= count) return 0;
    if (value < 0) return count - 1;
    return value;
}

int MenuManager::characterCount() {
    core::charManager* loader = core::charManager::Instance.get();
    // Without a loader the count is 0, and wrapIndex then turns any kind into 0.
    return loader ? static_cast<int>(loader->gameObjAdresse.size()) : 0;
}

core::GAME_STATE* MenuManager::state() const {
    // The link set on this object wins; the global instance is the fallback.
    if (core::GAME_STATE* s = GameState.get()) return s;
    return core::GAME_STATE::instance.get();
}

void MenuManager::setShown(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.get()) g->SetActive(shown);
}

void MenuManager::setText(const eng::Ref<eng::ui::Text>& label, std::string_view text) {
    if (eng::ui::Text* t = label.get()) t->text = std::string(text);
}

void MenuManager::loadPreview(int slot) {
    core::GAME_STATE* s = state();
    core::charManager* loader = core::charManager::Instance.get();
    // The slot indexes the arrays unchecked here, so callers must pass 0 to SlotCount - 1.
    eng::GameObject* place = previewHolder[static_cast<size_t>(slot)].get();
    // Without a holder, the preview is hung directly under the slot's robotUI object.
    if (!place) place = robotUI[static_cast<size_t>(slot)].get();
    if (!s || !loader || !place) return;
    if (const core::MechaRef& record = s->mechas[static_cast<size_t>(slot)])
        loader->LoadRobot(record->typeMecha, place, slot);
}

void MenuManager::showSlot(int slot, bool shown) { setShown(robotUI[static_cast<size_t>(slot)], shown); }

MenuManager::FlatPicture& MenuManager::flatPicture(int slot) {
    switch (slot) {
    case 0: return robot1;
    case 1: return robot2;
    case 2: return robot3;
    // Any number besides 0 to 2 lands on the fourth picture, so a bad slot has to be caught by the
    // caller.
    default: return robot4;
    }
}

int& MenuManager::colorPlayer(int slot) {
    // Dereferenced without a check: callers must have made sure that state() is not null. The
    // returned reference lets them write the colour number straight into the set-up.
    core::GAME_STATE& s = *state();
    switch (slot) {
    case 0: return s.ColorPlayer1;
    case 1: return s.ColorPlayer2;
    case 2: return s.ColorPlayer3;
    default: return s.ColorPlayer4;
    }
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void MenuManager::Awake() { instance = this; }

void MenuManager::OnDestroy() {
    // If another menu's Awake has already taken over the link, destroying this one must not clear
    // it.
    if (instance.get() == this) instance.reset();
}

// ---- Players and computer opponents ---------------------------------------------------------------

void MenuManager::setNumPlayer(int n) {
    core::GAME_STATE* s = state();
    if (!s) return;
    if (n < kMinPlayers || n > kMaxFighters) {
        const int clamped = eng::Mathf::Clamp(n, kMinPlayers, kMaxFighters);
        eng::Log::Warn("MenuManager: ", n, " players asked for; ", clamped, " it is");
        n = clamped;
    }
    // An unchanged count must stay out of the other branch, which deals the roles afresh and
    // discards the chosen number of computer opponents.
    if (n == s->numPlayer) {
        // The same count again: roles stay; the previews of the slots in use are shown again.
        setShown(cpuSett, false);
        // The computer settings were just hidden and come back only if the loop meets a computer
        // slot.
        bool anyComputer = false;
        for (int i = 0; i < SlotCount; ++i) {
            const core::MechaRef& record = s->mechas[static_cast<size_t>(i)];
            if (!record || record->mechaCont == MechaControl::none) continue;
            loadPreview(i);
            showSlot(i, true);
            anyComputer = anyComputer || record->mechaCont == MechaControl::cpu;
        }
        if (anyComputer) setShown(cpuSett, true);
    } else {
        s->numPlayer = 0;
        s->numBot = 0;
        // cpuChange passes over slots marked as player, so old marks have to go first. Going from
        // 3 players to 1 would otherwise leave slots 1 and 2 as players.
        for (const core::MechaRef& record : s->mechas)
            if (record) record->mechaCont = MechaControl::none;
        for (int i = 0; i < n; ++i) {
            if (const core::MechaRef& record = s->mechas[static_cast<size_t>(i)]) record->mechaCont = MechaControl::player;
            loadPreview(i);
            ++s->numPlayer;
            showSlot(i, true);
        }
        // numBot was zeroed above, so a lone player gets one opponent (1 + 0 <= 1), while two to
        // four players start with none.
        if (s->numPlayer + s->numBot >= kMaxFighters + 1) s->numBot = kMaxFighters - s->numPlayer;
        else if (s->numPlayer + s->numBot <= 1) s->numBot = 1;
        // Computer opponents take the slots directly after the players; cpuChange relies on the
        // same order.
        for (int i = s->numPlayer; i < s->numPlayer + s->numBot && i < SlotCount; ++i) {
            if (const core::MechaRef& record = s->mechas[static_cast<size_t>(i)]) record->mechaCont = MechaControl::cpu;
            loadPreview(i);
            showSlot(i, true);
        }
        // A step of 0 keeps the count but empties and hides the unused slots and refreshes the
        // labels and the team button.
        cpuChange(0);
    }
    setShown(rightyLeftyBtn, n == 1);
}

void MenuManager::cpuChange(int step) {
    core::GAME_STATE* s = state();
    if (!s) return;
    s->numBot += step;
    // A lone player keeps at least one opponent: stepping down from 1 stays at 1. With more
    // players the limit is the free slots, so 3 players allow 0 or 1.
    if (s->numPlayer == 1) s->numBot = eng::Mathf::Clamp(s->numBot, 1, 3);
    else s->numBot = eng::Mathf::Clamp(s->numBot, 0, kMaxFighters - s->numPlayer);
    for (int i = 0; i < SlotCount; ++i) {
        const core::MechaRef& record = s->mechas[static_cast<size_t>(i)];
        if (!record || record->mechaCont == MechaControl::player) continue;
        // Fighters fill the slots from 0 without gaps. With 1 player and 2 opponents, slots 1 and
        // 2 become computers and slot 3 is emptied and hidden.
        if (i < s->numPlayer + s->numBot) {
            record->mechaCont = MechaControl::cpu;
            loadPreview(i);
            showSlot(i, true);
        } else {
            record->mechaCont = MechaControl::none;
            showSlot(i, false);
        }
    }
    showCpuCount();
    // Needs the final numBot. It may end the team fight, so it runs before updateTeamTxt, which
    // then shows the mode that remains.
    showTeamButton();
    updateTeamTxt();
    setShown(cpuSett, s->numBot > 0);
}

void MenuManager::showCpuCount() {
    if (core::GAME_STATE* s = state()) setText(cpuTxt, key(Settings::CpuCountPrefix) + std::to_string(s->numBot));
}

void MenuManager::setDifficultyCPU() {
    core::GAME_STATE* s = state();
    if (!s) return;
    // Cycles through 0, 1, 2 and back to 0. In C++ the remainder of a negative number is not
    // positive: a stored -5 gives -4 % 3 = -1, which the next line lifts to 0 before it is used as
    // an index.
    s->difficultySetting = (s->difficultySetting + 1) % kDifficultyLevels;
    if (s->difficultySetting < 0) s->difficultySetting = 0;
    setText(cpuSettingTxt, Settings::DifficultyNames[static_cast<size_t>(s->difficultySetting)]);
}

void MenuManager::setGameMode(int mode) {
    core::GAME_STATE* s = state();
    if (!s) return;
    s->GameMode = mode;
    setShown(practiceMode, mode == 0);
    setShown(cpuBtn, true);
}

// ---- Teams ------------------------------------------------------------------------------------------

void MenuManager::setTeamMode(int) {
    // Flips the flag alone; the slots take their teams from it once setTeamMechData runs.
    if (core::GAME_STATE* s = state()) s->teamFight = !s->teamFight;
}

void MenuManager::setTeamMechData() {
    core::GAME_STATE* s = state();
    if (!s) return;
    // Deals the teams by slot number, which overwrites any picked through setCharacterTeam.
    for (int i = 0; i < SlotCount; ++i)
        if (const core::MechaRef& record = s->mechas[static_cast<size_t>(i)])
            record->team = s->teamFight ? kTeamSplit[i] : kFreeTeams[i];
    updateTeamTxt();
}

void MenuManager::showTeamButton() {
    core::GAME_STATE* s = state();
    if (!s) return;
    // Counts players and computers together. One player against one computer makes 2, so the
    // button is hidden, the team fight ends and setTeamMechData puts the slots back on teams 0 to
    // 3.
    if (s->numBot + s->numPlayer > 2) {
        setShown(teamSett, true);
    } else {
        setShown(teamSett, false);
        s->teamFight = false;
        setTeamMechData();
    }
}

void MenuManager::updateTeamTxt() {
    core::GAME_STATE* s = state();
    if (!s) return;
    if (s->teamFight) {
        setText(teamTxt, Settings::TeamModeText);
        showTeamsIcons(true);
        for (int i = 0; i < SlotCount; ++i) setTeamColorIcon(i);
    } else {
        setText(teamTxt, Settings::FreeForAllText);
        showTeamsIcons(false);
    }
}

void MenuManager::showTeamsIcons(bool shown) {
    for (const auto& icon : teamIcon)
        if (eng::ui::Image* im = icon.get()) im->gameObject().SetActive(shown);
}

void MenuManager::setTeamColorIcon(int slot) {
    core::GAME_STATE* s = state();
    if (!s || slot < 0 || slot >= SlotCount || teamCol.empty()) return;
    eng::ui::Image* icon = teamIcon[static_cast<size_t>(slot)].get();
    const core::MechaRef& record = s->mechas[static_cast<size_t>(slot)];
    if (!icon || !record) return;
    // Keeps the index inside the colour list: team 3 with two colours uses colour 0. The team in
    // the record is not changed.
    const int team = wrapIndex(record->team, static_cast<int>(teamCol.size()));
    icon->color = teamCol[static_cast<size_t>(team)].toColor();
}

void MenuManager::setCharacterTeam(int slot) {
    core::GAME_STATE* s = state();
    if (!s || slot < 0 || slot >= SlotCount) return;
    const core::MechaRef& record = s->mechas[static_cast<size_t>(slot)];
    if (!record) return;
    // Every slot may end on one team; the match then ends as soon as it starts.
    record->team = wrapIndex(record->team + 1, static_cast<int>(teamCol.size()));
    setTeamColorIcon(slot);
}

// ---- Characters, colours, map, handedness --------------------------------------------------------------

void MenuManager::setCharacter(int slot, int type) {
    core::GAME_STATE* s = state();
    if (!s || slot < 0 || slot >= SlotCount) return;
    const core::MechaRef& record = s->mechas[static_cast<size_t>(slot)];
    if (!record) return;
    // Wrapped here as well, so a direct choice outside the list is stored as the first or the last
    // kind and not as an invalid number.
    record->typeMecha = wrapIndex(type, characterCount());
    loadPreview(slot);
}

void MenuManager::stepCharacter(int slot, int step) {
    core::GAME_STATE* s = state();
    if (!s || slot < 0 || slot >= SlotCount) return;
    const core::MechaRef& record = s->mechas[static_cast<size_t>(slot)];
    if (!record) return;
    const int count = characterCount();
    int type = wrapIndex(record->typeMecha + step, count);
    // A kind beyond the known ones (a longer list of previews) is selectable; a fighter the
    // chooser shows locked is passed over, as the chooser lets no one pick it.
    const charPanel* chooser = engine().findObjectOfType<charPanel>(true);
    // The table of kinds is asked only about numbers below CharacterKindCount. Without a chooser,
    // no kind counts as locked.
    auto skipped = [chooser](int t) {
        return (t < core::CharacterKindCount && !core::isSelectableKind(t)) || (chooser && chooser->typeLocked(t));
    };
    // Walks on in the direction of the step. With 6 kinds, stepping forward from 5 gives 0; if 0
    // is skipped, 1 is tried next. Counting to count ends the walk even when all kinds are
    // skipped.
    for (int k = 0; k < count && skipped(type); ++k) type = wrapIndex(type + (step < 0 ? -1 : 1), count);
    setCharacter(slot, type);
}

void MenuManager::setColorPlayer(int slot, int step) {
    if (!state() || slot < 0 || slot >= SlotCount) return;
    // A reference into the set-up, so the assignment below stores the new number there.
    int& colour = colorPlayer(slot);
    colour = wrapIndex(colour + step, static_cast<int>(rb_col.size()));
    showFlatPicture(slot);
}

void MenuManager::showFlatPicture(int slot) {
    if (!state() || slot < 0 || slot >= SlotCount || rb_col.empty()) return;
    const int index = colorPlayer(slot);
    // The stored number may not fit the list; the picture then keeps the colours it has.
    if (index < 0 || index >= static_cast<int>(rb_col.size())) return;
    const core::ROBOT_COLOR& set = rb_col[static_cast<size_t>(index)];
    // Entry i colours image i of the picture, so this order has to match the order of the linked
    // images. The pied colour stands twice because it fills two of them.
    const eng::Color colours[ImagesPerPicture] = {set.Tete, set.corps, set.bassin, set.pied,
                                                  set.pied, set.epaule, set.bras, set.Visor};
    FlatPicture& picture = flatPicture(slot);
    for (int i = 0; i < ImagesPerPicture; ++i)
        if (eng::ui::Image* im = picture[static_cast<size_t>(i)].get()) im->color = colours[i];
}

void MenuManager::matchFlatPicturesToSlots() {
    for (int i = 0; i < SlotCount; ++i) matchFlatPictureToSlot(i);
}

void MenuManager::matchFlatPictureToSlot(int slot) {
    core::GAME_STATE* s = state();
    if (!s || slot < 0 || slot >= SlotCount) return;
    const core::MechaRef& record = s->mechas[static_cast<size_t>(slot)];
    // The record's colour is taken over only if rb_col has an entry for it. Otherwise the slot's
    // earlier number stands and is the one shown.
    if (record && record->color >= 0 && record->color < static_cast<int>(rb_col.size())) colorPlayer(slot) = record->color;
    showFlatPicture(slot);
}

bool MenuManager::slotPanelOpen(int slot) const {
    if (slot < 0 || slot >= SlotCount) return false;
    auto open = [](const eng::Ref<eng::GameObject>& p) { return p && p->activeSelf(); };
    return open(paramPanel[static_cast<size_t>(slot)]) || open(colorPanel[static_cast<size_t>(slot)]);
}

void MenuManager::closeSlotPanel(int slot) {
    if (slot < 0 || slot >= SlotCount) return;
    const auto s = static_cast<size_t>(slot);
    eng::GameObject* colour = colorPanel[s].get();
    eng::GameObject* param = paramPanel[s].get();
    // Sends the event of the panel's own button instead of hiding the panel here, so the panel
    // logic stays with PreviewSlotControls. With neither panel open, the selection is not moved.
    if (colour && colour->activeSelf()) PreviewSlotControls::panelEvent(slot, PreviewPanels::Event::ColorButton);
    else if (param && param->activeSelf()) PreviewSlotControls::panelEvent(slot, PreviewPanels::Event::ParamButton);
    else return;
    eng::GameObject* opener = panelOpener[s].get();
    // The selection goes back to the control that opened the panel, or to the slot's parameter
    // button if none was remembered.
    if (!opener && paramBtn[s]) opener = &paramBtn[s]->gameObject();
    selectControl(opener);
    // Forgotten after use, so that a later close does not jump back to an old opener.
    panelOpener[s].reset();
}

void MenuManager::setColorPl(int slot, int index) {
    core::charManager* loader = core::charManager::Instance.get();
    // Bounded by the loader's own list and not by SlotCount, as that list is the one indexed.
    if (!loader || slot < 0 || slot >= static_cast<int>(loader->robot_menu.size())) return;
    if (core::ROBOT_MENU_CLASS* menu = loader->robot_menu[static_cast<size_t>(slot)].get()) menu->setColor(index);
}

void MenuManager::chooseColorSet(int slot, int index) {
    if (!state() || slot < 0 || slot >= SlotCount) return;
    colorPlayer(slot) = wrapIndex(index, static_cast<int>(rb_col.size()));
    showFlatPicture(slot);
    // Passes the index as asked, not the wrapped number: that one was fitted to rb_col, while a
    // preview may have colour sets of its own.
    setColorPl(slot, index);
}

void MenuManager::mapChange(int step) {
    core::GAME_STATE* s = state();
    if (!s) return;
    // A missing map list counts as empty: the map becomes 0 and showMapName leaves the label
    // alone.
    const int count = listMap ? static_cast<int>(listMap->mapNames.size()) : 0;
    s->map = wrapIndex(s->map + step, count);
    showMapName();
}

void MenuManager::showMapName() {
    core::GAME_STATE* s = state();
    if (!s) return;
    const int count = listMap ? static_cast<int>(listMap->mapNames.size()) : 0;
    if (count == 0) {
        s->map = 0;
        return;
    }
    // Clamped, not wrapped: a stored 9 with 4 maps shows the last one, 3. Numbers from mapChange
    // are already in range and pass unchanged.
    s->map = eng::Mathf::Clamp(s->map, 0, count - 1);
    setText(mapTxt, listMap->mapNames[static_cast<size_t>(s->map)]);
}

void MenuManager::setLeftyRighty() {
    core::GAME_STATE* s = state();
    if (!s) return;
    s->leftRightModified = true;
    s->leftyRighty = !s->leftyRighty;
    applyHandedness();
}

void MenuManager::applyHandedness() {
    core::GAME_STATE* s = state();
    if (!s) return;
    setText(rightLeftyTxt, s->leftyRighty ? Settings::LeftHandedText : Settings::RightHandedText);
    if (eng::ui::RectTransform* pad = eng::ui::RectTransform::Of(joystickUI.get()))
        pad->setAnchoredPosition(s->leftyRighty ? LeftHandedJoystick : RightHandedJoystick);
}

// ---- The fight button -------------------------------------------------------------------------------

void MenuManager::MatchGo() {
    // Once only: a second press or submit while the sequence runs changes nothing.
    if (matchStarting_) return;
    core::GAME_STATE* s = state();
    if (!s) {
        eng::Log::Error("MenuManager: no match set-up; the match cannot start");
        return;
    }
    // Set after the check above, so a press without a set-up does not block a later one.
    matchStarting_ = true;
    eng::PlayerPrefs::SetInt(key(Settings::PrefHandedness), s->leftyRighty ? 1 : 0);
    eng::PlayerPrefs::SetInt(key(core::Settings::PrefDifficulty), s->difficultySetting);
    // First link of a chain: prepareMatchScene runs after this delay and schedules loadMatchScene
    // itself. fadeToMatch runs beside the chain on its own delay.
    Invoke(Settings::CallPrepareMatchScene, PrepareMatchDelay, [this] { prepareMatchScene(); });

    if (eng::GameObject* button = fightBtn.get()) {
        const eng::Vec2 own = transform().localScale();
        eng::Transform& t = button->transform();
        // A tween still running on the button would compete with the pop for its scale.
        eng::tween::Kill(&t);
        auto grow = eng::tween::Scale(t, own * PopScale, PopStepTime);
        grow->SetEase(eng::tween::Ease::InOutSine);
        auto vanish = eng::tween::Scale(t, eng::Vec2{0.f, 0.f}, PopStepTime);
        vanish->SetEase(eng::tween::Ease::InOutSine);
        auto seq = eng::tween::MakeSequence();
        // Played one after the other: the button grows for one PopStepTime and shrinks to nothing
        // in the next.
        seq->Append(grow).Append(vanish);
        // Gives the whole sequence the button's transform as its target, so that a Kill on the
        // transform finds it.
        seq->SetTarget(&t);
    }
    Invoke(Settings::CallFadeToMatch, FadeToMatchDelay, [this] { fadeToMatch(); });

    // The slots are saved at the press itself, ahead of the delayed calls and the scene change. A
    // missing manager is logged and does not stop the match.
    if (core::SaveManager* save = core::SaveManager::Instance.get()) save->SaveAllPlayers();
    else eng::Log::Warn("MenuManager: no save manager; the slots are not saved");
}

void MenuManager::fadeToMatch() {
    // Without a set-up only the event is left out; the black screen still appears.
    if (core::GAME_STATE* s = state()) {
        eng::platform::analytics(engine()).logEvent(
            key(Settings::AnalyticsMenuMatchEvent),
            {eng::AnalyticsService::Parameter(key(Settings::AnalyticsPlayersParam), s->numPlayer),
             eng::AnalyticsService::Parameter(key(Settings::AnalyticsBotsParam), s->numBot)});
    }
    setShown(blackScreen, true);
}

void MenuManager::prepareMatchScene() {
    if (core::GAME_STATE* s = state()) s->SaveData();
    // Tweens are ended ahead of the scene change, including the button's pop if it is still
    // playing.
    eng::tween::KillAll(false);
    core::SpriteCacheHook::ClearCache();
    // Scheduled from here, so the load comes PrepareMatchDelay plus LoadMatchDelay after the
    // press.
    Invoke(Settings::CallLoadMatchScene, LoadMatchDelay, [this] { loadMatchScene(); });
}

void MenuManager::loadMatchScene() { engine().scenes().LoadScene(Settings::MatchSceneIndex); }

}  // namespace menus
