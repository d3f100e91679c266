/*
 * Runs a match from the set-up to the replay or the menu. Start chooses a template address for
 * each occupied slot and requests the loads; sendSprite takes answered addresses off typeMecha,
 * and when that list is empty spawnRobots creates the fighters, connects them to their controllers
 * and loads the map. From then on FixedUpdate steps the two elimination rules, and robotRemoved
 * decides whether a single team is left. Ending the match books the win, shows the counters and
 * schedules the replay button. Delayed steps go through Invoke, and the final steps change the
 * scene.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <limits>

#include "core/ComputerOpponent.h"
#include "core/GAME_STATE.h"
#include "core/InGameReward.h"
#include "core/LaunchOptions.h"
#include "core/MatchAnalytics.h"
#include "core/MatchPadLayout.h"
#include "core/PhysicsLayers.h"
#include "core/PlayerController.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "core/SpriteCacheHook.h"
#include "core/adsManager.h"
#include "core/cam.h"
#include "core/countOutRule.h"
#include "core/musicManager.h"
#include "core/outOfMapRule.h"
#include "core/teamIndicator.h"
#include "core/victoryCount.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/input/InputModule.h"
#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/SingleInstance.h"
#include "engine/object/Time.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace core {

eng::Ref<GameManager> GameManager::Instance;
// False when there is no manager or when it belongs to another engine, so a caller never takes
// another engine's finished match for its own.
bool GameManager::matchOver(const eng::Engine& engine) {
    const GameManager* gm = Instance.get();
    return gm && &gm->engine() == &engine && gm->endGame;
}

namespace {

constexpr int kSlots = 4;
constexpr int kMenuScene = 2;
constexpr int kMaxFighters = 4;
constexpr const char* kRandomCharacter = "random";

std::string key(std::string_view s) { return std::string(s); }

// The last part of an address ("characters/kaiju" -> "kaiju").
std::string shortName(const std::string& address) {
    // An address without a slash is returned whole, so a plain name can still match in
    // chooseTemplate.
    size_t slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

}  // namespace

GameManager::GameManager()
    : outOfMap_(std::make_unique<outOfMapRule>()), countOut_(std::make_unique<countOutRule>()) {}
// Defaulted here, where the rule headers are included, because unique_ptr needs the complete types
// to delete the two rules.
GameManager::~GameManager() = default;

void GameManager::Awake() { eng::ClaimSingleInstance(Instance, this); }

int GameManager::fighterCount() const {
    if (!gameState) return 0;
    return gameState->numPlayer + gameState->numBot;
}

// Counts only references that still point to a fighter, so the number is right even before
// robotRemoved has erased the dead entries.
int GameManager::aliveCount() const {
    int n = 0;
    for (const auto& r : robotInMatch)
        if (r) ++n;
    return n;
}

// The count picks the table and the index is clamped into it: startPoint(3, 5) gives the last of
// the three points, and a count of 0 or 1 uses the table for two.
eng::Vec2 GameManager::startPoint(int n, int i) {
    if (i < 0) i = 0;
    if (n <= 2) return StartPoints2[std::min(i, 1)];
    if (n == 3) return StartPoints3[std::min(i, 2)];
    return StartPoints4[std::min(i, 3)];
}

int GameManager::teamLayer(int team) { return TeamLayers[eng::Mathf::Clamp(team, 0, 3)]; }

// An address that failed once is refused from then on, which keeps chooseTemplate, the random draw
// and the plain-fighter fallback from offering it again.
bool GameManager::isLoadable(const std::string& address) const {
    return !address.empty() && eng::Assets::registry().isRegistered(address) &&
           std::find(failedTemplates_.begin(), failedTemplates_.end(), address) == failedTemplates_.end();
}

// ---- Start ---------------------------------------------------------------------------------------

void GameManager::Start() {
    if (auto* physics = engine().module<eng::Physics2DModule>()) {
        physics->setVelocityIterations(VelocityIterations);
        physics->setPositionIterations(PositionIterations);
        physics->setSimulationLayers(physicLayer);
    }
    // The count comes from a file: it stops at the int range's top, and a negative one restarts.
    const int counted = eng::PlayerPrefs::GetInt(key(Settings::PrefGameCount), 0);
    numTotalGame = counted < 0 ? 1 : (counted == std::numeric_limits<int>::max() ? counted : counted + 1);
    gameState = GAME_STATE::instance;
    if (!gameState) {
        eng::Log::Error("GameManager: no match set-up (GAME_STATE); the match cannot start");
        return;
    }
    LaunchOptions* launch = LaunchOptions::of(engine());
    // Applied before the slots are read below, so that whatever the launch options change in the
    // set-up takes part in the choice of templates.
    if (launch) applyLaunchOptions(*launch, *gameState);

    typeMechaOnRandom.assign(kSlots, -1);
    typeMecha.clear();
    // This pass only chooses. It must fill typeMecha for all slots before the next loop requests a
    // load: if an answer came back at once with the list half filled, sendSprite would find it
    // empty and spawn too early.
    for (int i = 0; i < kSlots; ++i) {
        const MechaRef& slot = gameState->mechas[i];
        if (!slot || slot->mechaCont == MechaControl::none) continue;
        const std::string wanted =
            launch && i < static_cast<int>(launch->characters.size()) ? launch->characters[i] : std::string();
        // The slot's number is one above the index in robotAdress, so 1 means entry 0 and the
        // random slot, 0, becomes -1, which chooseTemplate answers with a draw.
        slotAdress[i] = chooseTemplate(i, slot->typeMecha - 1, wanted, typeMechaOnRandom[i]);
        if (std::find(typeMecha.begin(), typeMecha.end(), slotAdress[i]) == typeMecha.end())
            typeMecha.push_back(slotAdress[i]);
    }
    for (int i = 0; i < kSlots; ++i) {
        const MechaRef& slot = gameState->mechas[i];
        if (!slot || slot->mechaCont == MechaControl::none) continue;
        // A chosen type of 0 or more is an index into robotAdress. With -1 the address is not
        // taken from that list, so it is loaded directly.
        if (typeMechaOnRandom[i] >= 0) LoadRobot(typeMechaOnRandom[i], i);
        else loadTemplate(slotAdress[i], i);
    }
    // With nothing to load, no answer would ever reach sendSprite, so the spawn step is called
    // here; it still loads the map, and that lifts the black screen.
    if (typeMecha.empty()) {
        eng::Log::Warn("GameManager: the set-up has no fighter");
        spawnRobots();
    }

    lastBtn = {};
    selectObject(nullptr);
    MatchAnalytics::logEvent(key(Settings::AnalyticsMatchStartEvent), key(Settings::AnalyticsGameCountParam), numTotalGame);
    publishReport(false, -1);
}

// Returns the address to load and sets chosenType to its index in robotAdress, or to -1 for an
// address taken from elsewhere. A name from the command line goes before the slot's type, an
// unusable type turns into a random draw, and testFighterAdress is the last resort.
std::string GameManager::chooseTemplate(int slot, int type, const std::string& wanted, int& chosenType) {
    // The command line may name a character (by its address or the address's last part), ask
    // for a random one, or give a template of its own.
    if (wanted == kRandomCharacter) {
        type = -1;
    } else if (!wanted.empty()) {
        auto it = std::find_if(robotAdress.begin(), robotAdress.end(),
                               [&](const std::string& a) { return a == wanted || shortName(a) == wanted; });
        if (it != robotAdress.end()) {
            type = static_cast<int>(it - robotAdress.begin());
        } else if (isLoadable(wanted)) {
            // The address is used as given, so there is no type index to report.
            chosenType = -1;
            return wanted;
        } else {
            eng::Log::Warn("GameManager: no character '", wanted, "' for slot ", slot, "; the slot's own choice stays");
        }
    }
    // Covers an index past the list as well as a listed address that is not registered or has
    // already failed to load.
    if (type >= 0 && (type >= static_cast<int>(robotAdress.size()) || !isLoadable(robotAdress[type]))) {
        eng::Log::Warn("GameManager: character type ", type, " of slot ", slot,
                       " has no template; a random type that has one, else the plain fighter");
        type = -1;
    }
    if (type < 0) type = selectRandomRobot();
    chosenType = type;
    if (type >= 0) return robotAdress[type];
    // No character type has a template: the plain fighter stands in.
    return testFighterAdress;
}

// Collects the types unlocked by owned ids and by experience, drops those that cannot be used and
// draws one of the rest. Owning only id 0 with 140 experience gives {0, 1, 2, 7} before the
// filter. Returns -1 when nothing is left, and the caller then takes the plain fighter.
int GameManager::selectRandomRobot() {
    randomRobots.clear();
    std::vector<std::string> owned;
    float xp = 0.f;
    if (SaveManager* save = SaveManager::Instance.get()) {
        owned = save->debugOwnedCharacterIds;
        xp = save->debugXp;
    }
    auto has = [&](int idIndex) {
        const std::string id(Settings::RandomPickCharacterIds[idIndex]);
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    };
    if (has(0)) randomRobots.insert(randomRobots.end(), {0, 1, 2});
    // Ids 1 to 5 unlock these types in turn. Types 7 and 9 are left out of the table because
    // experience unlocks them, at 130 and 200.
    const int middle[5] = {3, 4, 5, 6, 8};
    for (int k = 0; k < 5; ++k)
        if (has(1 + k)) randomRobots.push_back(middle[k]);
    if (xp >= 130.f) randomRobots.push_back(7);
    if (xp >= 200.f) randomRobots.push_back(9);
    // Ids 6 to 10 unlock types 10 to 14; the filter below drops those that lie past the end of
    // robotAdress.
    for (int k = 0; k < 5; ++k)
        if (has(6 + k)) randomRobots.push_back(10 + k);
    // A player who owns nothing still gets type 0, but it has to pass the filter like the others,
    // so the list can be empty again afterwards.
    if (randomRobots.empty()) randomRobots.push_back(0);
    // Only types that have a template, and are not left out, can be drawn.
    std::erase_if(randomRobots, [this](int t) {
        return t >= static_cast<int>(robotAdress.size()) || !isLoadable(robotAdress[t]) ||
               std::find(notInRandomPick.begin(), notInRandomPick.end(), t) != notInRandomPick.end();
    });
    if (randomRobots.empty()) return -1;
    // The upper bound is exclusive: three entries draw an index from 0 to 2.
    return randomRobots[eng::Random::Range(0, static_cast<int>(randomRobots.size()))];
}

void GameManager::LoadRobot(int type, int slot) {
    if (type < 0 || type >= static_cast<int>(robotAdress.size())) {
        eng::Log::Error("GameManager: character type ", type, " is not in the list");
        return;
    }
    loadTemplate(robotAdress[type], slot);
}

void GameManager::loadTemplate(const std::string& address, int slot) {
    // The list records requests, not finished loads, so two slots with the same character share
    // one load and sendSprite hears of each address once.
    if (std::find(loadedRobotIndex.begin(), loadedRobotIndex.end(), address) != loadedRobotIndex.end()) return;
    loadedRobotIndex.push_back(address);
    eng::Assets::Load<eng::TemplateAsset>(address, this, [this, address, slot](const eng::AssetResult<eng::TemplateAsset>& r) {
        sendSprite(address, r.asset, r.error, slot);
    });
}

// Prefers a template that is already loaded, then the plain fighter if it can still be loaded,
// then another address that is still awaited. An empty string means that no choice is left.
std::string GameManager::fallbackTemplate(const std::string& failed) const {
    for (const auto& [address, tpl] : robot)
        if (address != failed && tpl) return address;
    if (testFighterAdress != failed && isLoadable(testFighterAdress)) return testFighterAdress;
    for (const std::string& a : typeMecha)
        if (a != failed) return a;
    return {};
}

void GameManager::sendSprite(const std::string& address, std::shared_ptr<eng::TemplateAsset> loaded,
                             const std::string& error, int /*slot*/) {
    if (loaded && loaded->build) {
        robot[address] = std::move(loaded);
        // An address leaves the waiting list when it is answered. With A and B awaited, A's answer
        // leaves {B} and B's leaves nothing, which starts the spawn below.
        std::erase(typeMecha, address);
    } else {
        // A template that cannot be had must not hold the match behind the black screen: its
        // slots take another template, and with none left the players go back to the menu.
        failedTemplates_.push_back(address);
        std::erase(typeMecha, address);
        std::string other = fallbackTemplate(address);
        eng::Log::Error("GameManager: the fighter template '", address, "' did not load (", error, "); ",
                        other.empty() ? std::string("no other template, back to the menu") : "'" + other + "' stands in");
        if (other.empty()) {
            typeMecha.clear();
            setActive(blackScreen, false);
            // With no substitute there is nothing to fight with, so the match is given up; the
            // return below skips the spawn.
            loadMenuScene();
            return;
        }
        // Several slots may share the failed template, so all of them are moved to the substitute,
        // and their type index is looked up again to agree with the new address.
        for (int i = 0; i < kSlots; ++i) {
            if (slotAdress[i] != address) continue;
            slotAdress[i] = other;
            auto it = std::find(robotAdress.begin(), robotAdress.end(), other);
            typeMechaOnRandom[i] = it == robotAdress.end() ? -1 : static_cast<int>(it - robotAdress.begin());
        }
        // The substitute is requested only if it is neither loaded nor awaited. It joins the
        // waiting list before the load starts, so that the check below does not spawn without it.
        if (!robot.count(other) && std::find(typeMecha.begin(), typeMecha.end(), other) == typeMecha.end()) {
            typeMecha.push_back(other);
            loadTemplate(other, -1);
        }
    }
    // Only the last awaited answer gets through, and the spawned flag keeps a later answer from
    // creating the fighters twice.
    if (typeMecha.empty() && !spawned) spawnRobots();
}

// ---- Spawn -----------------------------------------------------------------------------------------

void GameManager::spawnRobots() {
    spawned = true;
    // This number comes from the set-up's two counters, not from the slots. Slots at or past it
    // stay empty even if they hold a fighter, and it also selects the table of start points.
    int n = fighterCount();
    if (n > kMaxFighters) {
        eng::Log::Warn("GameManager: ", n, " fighters in the set-up; only four can play");
        n = kMaxFighters;
    }
    if (n < 2) eng::Log::Warn("GameManager: a set-up of ", n, " fighters (a damaged save?); the match may not end by itself");
    if (n <= 2) {
        for (int i : {2, 3})
            if (contBot[i]) contBot[i]->setEnabled(false);
    } else if (n == 3) {
        if (contBot[3]) contBot[3]->setEnabled(false);
    }

    for (int i = 0; i < kSlots; ++i) {
        // A slot counts as empty until its fighter is complete. Any continue below therefore
        // leaves it empty, and the switch further down turns its controller off and hides its pad.
        playerState[i] = PlayerSlotState::empty;
        const MechaRef& slot = gameState->mechas[i];
        if (!slot || slot->mechaCont == MechaControl::none || i >= n) {
            eng::Log::Debug("GameManager: slot ", i, " stays empty");
            continue;
        }
        auto tpl = robot.find(slotAdress[i]);
        if (tpl == robot.end() || !tpl->second) {
            eng::Log::Error("GameManager: slot ", i, " has no loaded template; it stays empty");
            continue;
        }
        eng::GameObject* go = eng::Instantiate(tpl->second->build, startPoint(n, i), 0.f);
        if (!go) {
            eng::Log::Error("GameManager: the template '", slotAdress[i], "' gave no object; slot ", i, " stays empty");
            continue;
        }
        go->setLayer(teamLayer(slot->team));
        auto* rl = go->GetComponentInChildren<ROBOTLIFE_CLASS>(true);
        auto* rc = go->GetComponentInChildren<ROBOTCONT_CLASS>(true);
        if (!rl || !rc) {
            eng::Log::Error("GameManager: the template '", slotAdress[i], "' lacks a controller or an appearance; slot ", i,
                            " stays empty");
            // Without both parts the fighter cannot be connected, so the object is removed instead
            // of being left standing in the match.
            eng::Destroy(go);
            continue;
        }
        fighters[i] = rc;
        rls[i] = rl;
        PlayerController* pc = contBot[i].get();
        // The fighter and its controller refer to each other. A slot without a controller hands
        // null to setControl, and the block below is skipped.
        rl->setControl(pc);
        if (pc) {
            pc->rc = rc;
            pc->rl = rl;
        }
        rc->initClass(slot);
        rc->addCam();
        // Whether a slot is human is decided by its index, not by its mechaCont. With numPlayer 1,
        // slot 0 is the human and the rest are computers, so humans must come first in the set-up.
        if (i < gameState->numPlayer) {
            playerState[i] = PlayerSlotState::player;
            rc->setCoeff(1.f);
            rc->setHuman(true);
        } else {
            playerState[i] = PlayerSlotState::bot;
            rc->setCoeff(0.f);
        }
        contBotAI[i] = go->GetComponentInChildren<ComputerOpponent>(true);
        rl->setRobotColor(slot->color);
        rl->initColor(i + 1, SortingBandStep);
        if (gameState->teamFight && !teamIndicatorTemplate.empty()) {
            if (eng::GameObject* marker = eng::Instantiate(teamIndicatorTemplate, go->transform().position(), 0.f)) {
                // White if there are no team colours; otherwise the team is clamped to the list,
                // so -1 takes the first colour and 5 in a list of four takes the last.
                eng::Color32 c = colTeam.empty() ? eng::Color32{255, 255, 255, 255}
                                                 : colTeam[std::min<size_t>(static_cast<size_t>(std::max(slot->team, 0)), colTeam.size() - 1)];
                if (auto* indic = marker->GetComponentInChildren<teamIndicator>(true))
                    indic->InitTeamIndic(rc, c.toColor());
            }
        }
    }

    // The summary names the fighters in slot order, so that a run can be played again.
    if (auto* report = engine().service<eng::RunReport>()) {
        std::string names;
        for (int i = 0; i < kSlots; ++i) {
            if (!fighters[i]) continue;
            if (!names.empty()) names += ',';
            names += shortName(slotAdress[i]);
        }
        report->set("characters", names);
    }

    // Must follow the loop above, since it gives colours only to slots already marked as bot.
    pickBotColors();
    for (int i = 0; i < kSlots; ++i) {
        PlayerController* pc = contBot[i].get();
        switch (playerState[i]) {
        case PlayerSlotState::player:
            if (pc) {
                pc->setColorJoystick();
                pc->setEnabled(true);
                pc->gameObject().SetActive(true);
            }
            if (padLayout) padLayout->setPadVisible(i, true);
            break;
        case PlayerSlotState::bot:
            // Steering is switched on only outside practice, GameMode 0. The case then falls
            // through on purpose: a computer fighter needs its controller off and its pad hidden
            // just as an empty slot does.
            if (gameState->GameMode != 0 && contBotAI[i]) contBotAI[i]->setEnabled(true);
            [[fallthrough]];
        case PlayerSlotState::empty:
            if (pc) pc->setEnabled(false);
            if (padLayout) padLayout->setPadVisible(i, false);
            break;
        }
    }
    Invoke(Settings::CallSetUpJoystickLayout, LayoutDelay, [this] { setUpJoystickLayout(); });

    victoryCount* wins = victoryCount::instance.get();
    const int counts[4] = {wins ? wins->victoryPl1 : 0, wins ? wins->victoryPl2 : 0, wins ? wins->victoryPl3 : 0,
                           wins ? wins->victoryPl4 : 0};
    for (int i = 0; i < kSlots; ++i) {
        // At least two counters are shown, even when the set-up counts a single fighter.
        if (i >= std::max(n, 2)) {
            showVictoryLabel(i, false);
            continue;
        }
        if (victAff[i]) victAff[i]->transform().setPosition(startPoint(n, i) + VictoryLabelRise);
        setVictoryLabel(i, counts[i]);
    }
    startLabelsShown = true;
    Invoke(Settings::CallHideVictoryLabels, HideLabelsDelay, [this] { hideVictoryLabels(); });

    endGame = false;
    eng::platform::application(engine()).setVSyncCount(0);
    eng::Application::setTargetFrameRate(targetFrameRate);
    if (forceMap < 0) gameState->map = forceMap;
    loadMap(gameState->map - 1);
    if (sfxSource) sfxSource->setVolume(gameState->volSFX);
    Invoke(Settings::CallResizePlayerJoysticks, ResizeDelay, [this] { resizePlayerJoysticks(); });
    if (gameState->ADS_PER_ROUND > 0)
        eng::Log::Info("adverts: ", gameState->ADS_PER_ROUND - gameState->numerOfMatch,
                       " match(es) until an advert, counting this one (ADS_PER_ROUND = ", gameState->ADS_PER_ROUND, ")");
    else
        eng::Log::Info("adverts: none (ADS_PER_ROUND = ", gameState->ADS_PER_ROUND, ")");
    Invoke(Settings::CallCountMatchForAd, CountForAdDelay, [this] { countMatchForAd(); });
    // The camera is switched on only now, after the spawned fighters have all been through addCam.
    if (cam* c = cam::Instance.get()) c->setEnabled(true);
    publishReport(false, -1);
}

void GameManager::pickBotColors() {
    const int sets = static_cast<int>(colorBot.size());
    if (!gameState) return;
    int* colours[4] = {&gameState->ColorPlayer1, &gameState->ColorPlayer2, &gameState->ColorPlayer3, &gameState->ColorPlayer4};
    // Starts at slot 1 because slot 0 is never recoloured. With four sets, slot 0 on 2 and slot 1
    // on 0, a bot in slot 2 draws from {1, 3}. Going upward matters, because each bot's pick has
    // to be known to the slots after it.
    for (int slot = 1; slot < kSlots; ++slot) {
        if (playerState[slot] != PlayerSlotState::bot) continue;
        // Draw from the indices the earlier slots do not use, so the pick ends with few sets too.
        std::vector<int> unused;
        for (int c = 0; c < sets; ++c) {
            bool taken = false;
            for (int other = 0; other < slot; ++other) taken = taken || *colours[other] == c;
            if (!taken) unused.push_back(c);
        }
        // With all sets taken the slot keeps the colour number it already had.
        if (unused.empty()) {
            eng::Log::Warn("GameManager: no unused colour set for slot ", slot, " (", sets, " sets)");
            continue;
        }
        *colours[slot] = unused[eng::Random::Range(0, static_cast<int>(unused.size()))];
    }
}

void GameManager::loadMap(int index) {
    const int maps = static_cast<int>(map.size());
    // Any negative index asks for a random map; one past the end of the list is turned into that
    // request.
    if (index >= maps) {
        eng::Log::Warn("GameManager: map ", index + 1, " is not in the list of ", maps, "; a random one");
        index = -1;
    }
    // The random map is drawn even in the first games, which always play the first map, so that the
    // draws after it do not depend on how many games the save has counted.
    if (index < 0) {
        const int drawn = maps > 0 ? eng::Random::Range(0, maps) : 0;
        index = numTotalGame < 2 ? 0 : drawn;
    }
    mapIndex = index;
    // After the corrections above, this holds only when the list of maps is empty. The black
    // screen is lifted here because no load will answer and lift it.
    if (index >= maps) {
        eng::Log::Error("GameManager: no map to load");
        setActive(blackScreen, false);
        return;
    }
    if (auto* report = engine().service<eng::RunReport>()) report->set("map", shortName(map[index]));
    eng::Assets::Load<eng::TemplateAsset>(map[index], this, [this](const eng::AssetResult<eng::TemplateAsset>& r) {
        onMapLoaded(r.asset, r.error);
    });
}

void GameManager::onMapLoaded(std::shared_ptr<eng::TemplateAsset> loaded, const std::string& error) {
    if (loaded && loaded->build) {
        mapInstance = eng::Instantiate(loaded->build, {}, 0.f);
        // Lifted whether or not the map could be had, so that the players are not left in front of
        // a black screen.
        setActive(blackScreen, false);
        mapLoaded = mapInstance.get() != nullptr;
        if (!mapLoaded) eng::Log::Error("GameManager: the map template gave no object");
    } else {
        setActive(blackScreen, false);
        eng::Log::Error("GameManager: the map did not load (", error, ")");
    }
}

// ---- Timed steps --------------------------------------------------------------------------------

void GameManager::setUpJoystickLayout() {
    // The count raised in Start is stored here, a short while after the spawn, so a start that
    // never reaches spawnRobots leaves the stored number as it was.
    eng::PlayerPrefs::SetInt(key(Settings::PrefGameCount), numTotalGame);
    if (padLayout && padLayout->placePads()) {
        // The pads' layout may be gone by the time the delayed save runs, so the call holds a
        // reference and tests it instead of keeping a plain pointer.
        eng::Ref<MatchPadLayout> layout = padLayout;
        Invoke(Settings::CallSaveJoystickLayout, LayoutDelay, [layout] {
            if (layout) layout->saveLayout();
        });
    }
}

void GameManager::resizePlayerJoysticks() {
    if (gameState && gameState->numPlayer >= 3 && padLayout) padLayout->resizeHumanPads();
}

void GameManager::hideVictoryLabels() {
    startLabelsShown = false;
    for (int i = 0; i < kSlots; ++i) showVictoryLabel(i, false);
}

void GameManager::offerRateButton() {
    // The mere presence of the rated key ends the offers; its value is not read.
    if (!gameState || numTotalGame < RateOfferMinGames || eng::PlayerPrefs::HasKey(key(Settings::PrefRated))) return;
    // The test for zero comes first because the remainder would divide by it. With a period of 9
    // the offer comes at games 9, 18, 27 and so on, once the minimum number of games is reached.
    if (gameState->RATE_BTN_MODULO <= 0 || numTotalGame % gameState->RATE_BTN_MODULO != 0) return;
    eng::GameObject* btn = rateBtn.get();
    if (!btn) return;
    eng::Vec2 from = eng::Random::value() < RateLowChance ? RateStartLow : RateStartHigh;
    if (auto* rt = eng::ui::RectTransform::Of(btn)) rt->setAnchoredPosition(from);
    btn->SetActive(true);
    slideAnchored(btn, RateShown, RateSlideTime);
}

void GameManager::countMatchForAd() {
    if (!gameState) return;
    // A non-positive advert period means no adverts.
    if (gameState->ADS_PER_ROUND <= 0) return;
    // With a period of 6 the count goes from 1 to 5 without an advert; the sixth match shows one
    // and sets it back to 0. The count lives in the set-up object, which outlasts the reload
    // between matches.
    gameState->numerOfMatch += 1;
    if (gameState->numerOfMatch >= gameState->ADS_PER_ROUND) {
        showInterstitialAdvert();
        gameState->numerOfMatch = 0;
    }
}

bool GameManager::pauseAsked() {
    eng::InputModule* module = engine().module<eng::InputModule>();
    if (!module) return false;
    const eng::InputSystem& input = module->system();
    if (input.keyboard().wasPressedThisFrame(Settings::PauseKey)) return true;
    for (int slot : input.gamepads().slots())
        if (const eng::Gamepad* pad = input.gamepads().slot(slot); pad && pad->wasPressedThisFrame(Settings::PauseButton))
            return true;
    return false;
}

void GameManager::Update() {
    // The pause key does what the pause button does, while the pause button or the pause menu
    // is offered (not once the match has ended).
    const bool pauseOffered = (pauseGameplay && pauseGameplay->activeInHierarchy()) ||
                              (pauseMenu && pauseMenu->activeInHierarchy());
    const bool advert = advertOnScreen();
    // Besides the end of the match, a scene load under way or an advert on screen also keeps the
    // pause key from acting.
    if (pauseOffered && !endGame && !sceneLoadStarted && !advert && pauseAsked()) {
        btnSFX();
        Pause();
    }
    if (++frameCount >= RefreshSelectionFrames) {
        frameCount = 0;
        if (!advert) refreshSelectedButton();
    }
    // publishReport stores the new count, so this runs once for a change in the number of fighters
    // and not on every frame.
    if (aliveCount() != lastPublishedAlive_) publishReport(endGame, -2);
}

void GameManager::FixedUpdate() {
    // The rules need the fighters, which exist only once the templates have arrived and
    // spawnRobots has run.
    if (!spawned) return;
    outOfMap_->step(*this, eng::Time::fixedDeltaTime());
    countOut_->step(*this, eng::Time::fixedDeltaTime());
}

int GameManager::outOfMapDeaths() const { return outOfMap_->deaths(); }

void GameManager::blockBroken(int strikerLayer, int victimLayer) {
    countOut_->blockBroken(PhysicsLayers::teamOf(strikerLayer), PhysicsLayers::teamOf(victimLayer));
}

int GameManager::countOutDeaths() const { return countOut_->deaths(); }

void GameManager::refreshSelectedButton() {
    eng::ui::EventSystem* events = eng::ui::EventSystem::current();
    if (!events) return;
    // Remembers the selected object. When nothing is selected, the pause menu is, so that keyboard
    // and gamepad have something to start from.
    if (eng::GameObject* sel = events->currentSelectedGameObject()) lastBtn = sel;
    else if (pauseMenu) events->SetSelectedGameObject(pauseMenu.get());
}

// ---- The end of the match -----------------------------------------------------------------------

void GameManager::holdMatchEnd(bool hold) {
    // While held, robotRemoved only notes that a decision is due; letting go makes it once. If the
    // last two fighters both fall during a hold, the list is empty when it is judged and the match
    // is a draw, whereas judging after the first death would have given the other one the win.
    holdEnd_ = hold;
    if (hold || !endPending_) return;
    endPending_ = false;
    robotRemoved();
}

void GameManager::robotRemoved() {
    // Done before the hold is tested, so the list is up to date even while the decision waits.
    std::erase_if(robotInMatch, [](const eng::Ref<ROBOTCONT_CLASS>& r) { return !r; });
    if (holdEnd_) {
        endPending_ = true;
        return;
    }
    // The first result stands: deaths after the end neither change the winner nor book a second
    // win.
    if (endGame) return;
    // No one left (the last fighters died together): a draw.
    int team = DrawTeam;
    if (!robotInMatch.empty()) {
        MechaRef first = robotInMatch.front()->getClass();
        team = first ? first->team : -1;
    }
    // The match goes on as soon as one survivor differs from the first one's team. Teams {0, 0, 2}
    // continue, {0, 0} end with team 0 as the winner, and a lone survivor ends it at once. A
    // fighter without a record counts as team -1.
    for (const auto& r : robotInMatch) {
        MechaRef m = r->getClass();
        if ((m ? m->team : -1) != team) {
            publishReport(false, -1);
            return;
        }
    }

    endGame = true;
    if (cam* c = cam::Instance.get()) c->endGame = true;
    // The set-up record is taken at Start; a death reported before it (or with no set-up at
    // all) still ends the match, it only books no experience.
    if (SaveManager* save = SaveManager::Instance.get(); save && gameState) {
        // The cap is compared with the experience held before the award, and the configured ratio
        // is clamped, so an extreme setting cannot make a single win worth more than MaxExpRatio
        // allows.
        if (save->Data.progression.xp < gameState->MAX_EXP)
            save->AddXP(WinExperience * eng::Mathf::Clamp(gameState->EXP_RATIO, MinExpRatio, MaxExpRatio));
    }
    Invoke(Settings::CallShowReplayBtn, ReplayBtnDelay, [this] { showReplayBtn(); });
    if (victoryCount* wins = victoryCount::instance.get()) {
        int* counters[4] = {&wins->victoryPl1, &wins->victoryPl2, &wins->victoryPl3, &wins->victoryPl4};
        // Each surviving fighter with a valid slot number scores, so two surviving team mates both
        // gain a win, a fallen one gains none, and a draw changes no counter.
        for (const auto& r : robotInMatch) {
            MechaRef m = r->getClass();
            if (m && m->numPlayer >= 0 && m->numPlayer < kSlots) *counters[m->numPlayer] += 1;
        }
    }
    // Comes after the counters are raised, because the labels copy their values.
    showResultLabels();
    publishReport(true, team);
    LaunchOptions* launch = LaunchOptions::of(engine());
    // A run without a screen has nobody to press replay, so the report is marked as finished after
    // a short grace time.
    if (launch && launch->headless) {
        Invoke(Settings::CallHeadlessEnd, HeadlessEndGrace, [this] {
            if (auto* report = engine().service<eng::RunReport>()) report->finished = true;
        });
    }
}

void GameManager::showResultLabels() {
    // The call that hides the start labels may still be pending in a very short match, and it
    // would hide the results as well.
    CancelInvoke(Settings::CallHideVictoryLabels);
    startLabelsShown = false;
    victoryCount* wins = victoryCount::instance.get();
    const int counts[4] = {wins ? wins->victoryPl1 : 0, wins ? wins->victoryPl2 : 0, wins ? wins->victoryPl3 : 0,
                           wins ? wins->victoryPl4 : 0};
    bool won[4] = {false, false, false, false};
    for (const auto& r : robotInMatch)
        if (MechaRef m = r ? r->getClass() : nullptr; m && m->numPlayer >= 0 && m->numPlayer < kSlots) won[m->numPlayer] = true;
    const int n = std::min(fighterCount(), kSlots);
    for (int i = 0; i < n; ++i) {
        setVictoryLabel(i, counts[i]);
        // Survivors' numbers take their slot's colour and the others turn white, which shows the
        // winners at a glance.
        if (eng::render::TextMesh* label = victAff[i].get())
            label->setColor(won[i] ? slotColour[static_cast<size_t>(i)] : eng::Color::white());
    }
    resultLabelsShown = true;
    // Placed at once, so the labels do not wait at their old positions for the next LateUpdate.
    placeResultLabels();
}

void GameManager::LateUpdate() {
    // Labels are placed again each frame because the camera may move or zoom; once the results are
    // up, they take over from the start positions.
    if (resultLabelsShown) placeResultLabels();
    else if (startLabelsShown) keepStartLabelsInView();
}

void GameManager::keepStartLabelsInView() {
    // The camera frames the human players: a computer fighter's start point may lie off screen,
    // and its counter would be cut by the screen's edge.
    const cam* follow = cam::Instance.get();
    const eng::render::Camera* view = follow && follow->camera1 ? follow->camera1.get() : eng::render::Camera::main();
    if (!view) return;
    const float centre = view->transform().position().x;
    // Half the visible width less a margin. A size of 10 at an aspect of 1.6 gives 16 before the
    // margin. It must not go below zero, or the lower bound of the clamp would exceed the upper
    // one, which std::clamp does not allow.
    const float reach = std::max(0.f, view->orthographicSize() * view->aspect() - StartLabelEdgeMargin);
    const int n = std::min(fighterCount(), kSlots);
    for (int i = 0; i < n; ++i) {
        eng::render::TextMesh* label = victAff[i].get();
        if (!label) continue;
        const eng::Vec2 home = startPoint(n, i) + VictoryLabelRise;
        label->transform().setPosition({std::clamp(home.x, centre - reach, centre + reach), home.y});
    }
}

void GameManager::placeResultLabels() {
    // The camera stays on the fallen fighter at the end, far from where the counters stood at
    // the start: they are put in a row over the top of its view.
    const cam* follow = cam::Instance.get();
    const eng::render::Camera* view = follow && follow->camera1 ? follow->camera1.get() : eng::render::Camera::main();
    if (!view) return;
    const eng::Vec2 centre = view->transform().position();
    const float half = view->orthographicSize();
    const int n = std::min(fighterCount(), kSlots);
    for (int i = 0; i < n; ++i) {
        eng::render::TextMesh* label = victAff[i].get();
        if (!label) continue;
        // Centres the row on the view: four labels sit at -1.5, -0.5, 0.5 and 1.5 steps, a single
        // one at 0. Step, height and text size all scale with the half height of the view, so the
        // row looks the same at any zoom.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * ResultLabelStep * half;
        label->transform().setPosition(centre + eng::Vec2{x, ResultLabelHeight * half});
        label->setCharacterSize(ResultLabelSize * half);
    }
}

void GameManager::showReplayBtn() {
    if (padLayout) padLayout->blockTouches();
    if (eng::GameObject* btn = replayBtn.get()) {
        btn->SetActive(true);
        slideAnchored(btn, ReplayShown, ReplaySlideTime);
    }
    InGameReward* reward = InGameReward::instance.get();
    // The rating button is offered only if no reward has been unlocked in this match scene's
    // InGameReward.
    if (!reward || !reward->hasUnlocked)
        Invoke(Settings::CallOfferRateButton, RateOfferDelay, [this] { offerRateButton(); });
    setActive(pauseGameplay, false);
    setActive(pauseMenu, false);
    eng::GameObject* btn = replayBtn.get();
    auto* first = btn ? btn->GetComponentInChildren<eng::ui::Button>() : nullptr;
    // Selects the first button inside the replay object so that a gamepad or keyboard can press
    // it; failing that, the object itself.
    selectObject(first ? &first->gameObject() : btn);
}

void GameManager::rateThisApp() {
    // Storing the key is what matters: offerRateButton asks only whether it exists, so 0 serves as
    // well as any other value.
    eng::PlayerPrefs::SetInt(key(Settings::PrefRated), 0);
    eng::Application::OpenURL(key(Settings::StorePagePrefix) + key(Settings::ApplicationId));
    setActive(rateBtn, false);
}

// ---- Pause and continue -----------------------------------------------------------------------

void GameManager::Pause() {
    // The time scale itself tells which way to switch, with no separate flag. After Stop has set
    // it to 0, a call to Pause therefore resumes the match.
    if (eng::Time::timeScale() > 0.1f) {
        eng::Time::setTimeScale(0.f);
        for (auto& b : Bordure) setActive(b, false);
        muteMusic(true);
        setActive(home, true);
        setActive(pauseScreen, true);
        setActive(pauseGameplay, false);
        setActive(pauseMenu, true);
        selectObject(pauseMenu.get());
        if (padLayout) padLayout->enterEditMode();
    } else {
        eng::Time::setTimeScale(1.f);
        for (auto& b : Bordure) setActive(b, true);
        muteMusic(false);
        releasePads(kSlots);
        if (padLayout) padLayout->leaveEditMode();
        setActive(home, false);
        setActive(pauseScreen, false);
        selectObject(pauseMenu.get());
        setActive(pauseGameplay, true);
        setActive(pauseMenu, false);
    }
}

void GameManager::Continue() {
    // Restores time, music and the first two pads only; the pause menu and the objects around it
    // stay as they are, unlike the resuming half of Pause.
    eng::Time::setTimeScale(1.f);
    releasePads(2);
    muteMusic(false);
}

void GameManager::Stop() {
    eng::Time::setTimeScale(0.f);
    muteMusic(true);
}

void GameManager::btnSFX() {
    if (sfxSource && btnClip) sfxSource->PlayOneShot(btnClip);
}

void GameManager::changeFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
    eng::Application::setTargetFrameRate(framesPerSecond);
}

void GameManager::setWaitForBindingPl(int player, bool on) {
    if (player >= 0 && player < kSlots) setActive(waitForBindingPl[player], on);
}

// ---- Replay, menu and scene changes -----------------------------------------------------------

void GameManager::btnReplay() {
    // At normal speed the button plays its animation before the reload; from the pause menu the
    // reload follows after the shorter delay.
    if (eng::Time::timeScale() >= 0.9f) {
        Invoke(Settings::CallReloadMatchScene, SceneChangeDelay, [this] { reloadMatchScene(); });
        popButton(replayBtn.get());
        if (padLayout)
            for (int i = 0; i < kSlots; ++i) padLayout->setPadVisible(i, false);
        // Stops the per-frame work of this component while the button animates; the reload
        // scheduled above still has to fire.
        setEnabled(false);
        // The running replay's short step has nothing left to do: the match was counted for
        // adverts when it started.
        Invoke(Settings::CallReplayStarted, QuickSceneChangeDelay, [] {});
    } else {
        // Time must run again before the call is scheduled, since the delay is counted in game
        // time and would never pass at a scale of 0.
        eng::Time::setTimeScale(1.f);
        releasePads(kSlots);
        eng::tween::KillAll();
        SpriteCacheHook::ClearCache();
        Invoke(Settings::CallReloadMatchScene, QuickSceneChangeDelay, [this] { reloadMatchScene(); });
    }
    // Both branches have a reload pending by now, so the buttons are locked against a second press
    // that would schedule another.
    stopReplayButtons();
}

void GameManager::reloadMatchScene() { engine().scenes().ReloadScene(); }

void GameManager::btnMenu() {
    // From a paused match, Home is used because it first sets the time scale back to 1.
    if (eng::Time::timeScale() >= 0.9f) Invoke(Settings::CallLoadMenuScene, SceneChangeDelay, [this] { loadMenuScene(); });
    else Home();
    popButton(replayBtn.get());
    stopReplayButtons();
}

void GameManager::Home() {
    eng::Time::setTimeScale(1.f);
    eng::tween::KillAll();
    destroyMusicManager();
    clearVictories();
    // Home also empties the sprite cache and waits briefly before the scene changes, whereas
    // loadMenuScene changes it straight away.
    SpriteCacheHook::ClearCache();
    Invoke(Settings::CallEnterMenuScene, QuickSceneChangeDelay, [this] { enterMenuScene(); });
}

void GameManager::loadMenuScene() {
    eng::Time::setTimeScale(1.f);
    eng::tween::KillAll();
    destroyMusicManager();
    // Leaving the match screen ends the series of matches, by the end screen's Menu as by Home.
    clearVictories();
    engine().scenes().LoadScene(kMenuScene);
}

void GameManager::enterMenuScene() { engine().scenes().LoadScene(kMenuScene); }

void GameManager::clearVictories() {
    if (victoryCount* wins = victoryCount::instance.get())
        wins->victoryPl1 = wins->victoryPl2 = wins->victoryPl3 = wins->victoryPl4 = 0;
}

void GameManager::destroyMusicManager() {
    if (musicManager* music = musicManager::Instance.get()) eng::Destroy(&music->gameObject());
}

void GameManager::GoToScene(int buildIndex) {
    // The flag is not lowered again here, so only the first request starts a load; Update reads it
    // as well, to refuse the pause key.
    if (sceneLoadStarted) return;
    sceneLoadStarted = true;
    loadSceneAsync(buildIndex);
}

void GameManager::loadSceneAsync(int buildIndex) { StartRoutine(SceneLoadRoutine(buildIndex)); }

eng::Routine GameManager::SceneLoadRoutine(int buildIndex) {
    std::shared_ptr<eng::AsyncOperation> op = engine().scenes().LoadSceneAsync(buildIndex);
    // The new scene is held back until its loading reaches 0.9. Activation has to be allowed
    // inside the loop, because the operation cannot finish, and the loop cannot end, while it is
    // held.
    op->allowSceneActivation = false;
    while (!op->isDone) {
        if (op->progress >= 0.9f) op->allowSceneActivation = true;
        co_await eng::NextFrame{};
    }
}

// ---- Helpers ------------------------------------------------------------------------------------

void GameManager::setVictoryLabel(int i, int value) {
    eng::render::TextMesh* label = victAff[i].get();
    if (!label) return;
    label->setText(std::to_string(value));
    label->setSortingOrder(VictoryLabelOrder);
    label->gameObject().SetActive(true);
}

void GameManager::showVictoryLabel(int i, bool on) {
    if (eng::render::TextMesh* label = victAff[i].get()) label->gameObject().SetActive(on);
}

void GameManager::setActive(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.get()) g->SetActive(on);
}

void GameManager::selectObject(eng::GameObject* go) {
    if (eng::ui::EventSystem* events = eng::ui::EventSystem::current()) events->SetSelectedGameObject(go);
}

void GameManager::slideAnchored(eng::GameObject* go, eng::Vec2 to, float duration) {
    if (auto* rt = go ? eng::ui::RectTransform::Of(go) : nullptr)
        eng::tween::AnchorPos(*rt, to, duration)->SetEase(eng::tween::Ease::InOutSine);
}

void GameManager::popButton(eng::GameObject* go) {
    if (!go) return;
    // The size to grow to comes from this manager's own world scale, not from the button's. The
    // two steps are appended, so the shrink to nothing starts when the growth is over.
    const float s = transform().lossyScale().x * ButtonPopScale;
    auto seq = eng::tween::MakeSequence();
    auto grow = eng::tween::Scale(go->transform(), s, ButtonPopTime);
    grow->SetEase(eng::tween::Ease::InOutSine);
    auto shrink = eng::tween::Scale(go->transform(), 0.f, ButtonPopTime);
    shrink->SetEase(eng::tween::Ease::InOutSine);
    seq->Append(grow).Append(shrink);
}

void GameManager::stopReplayButtons() {
    // Inactive buttons are included, so one that is shown later cannot be pressed either.
    if (eng::GameObject* btn = replayBtn.get())
        for (eng::ui::Button* b : btn->GetComponentsInChildren<eng::ui::Button>(true)) b->setInteractable(false);
}

void GameManager::muteMusic(bool mute) {
    if (musicManager* music = musicManager::Instance.get())
        if (eng::AudioSource* source = music->musicSource.get()) source->setMute(mute);
}

void GameManager::releasePads(int count) {
    if (!padLayout) return;
    // The count is cut at the number of slots, so callers may pass any value; zero or less
    // releases nothing.
    for (int i = 0; i < count && i < kSlots; ++i) padLayout->releasePad(i);
}

void GameManager::publishReport(bool matchEnded, int winnerTeam) {
    auto* report = engine().service<eng::RunReport>();
    // Stored before the early return: without a report service, Update would otherwise see a
    // difference and call this again on every frame.
    lastPublishedAlive_ = aliveCount();
    if (!report) return;
    report->set("alive", static_cast<long long>(lastPublishedAlive_));
    // A team number or a draw is written as such, and a match still running gives none. Any other
    // negative value on a finished match leaves the entry as it was, so an earlier result is not
    // overwritten.
    if (winnerTeam >= 0) report->set("winner_team", static_cast<long long>(winnerTeam));
    else if (winnerTeam == DrawTeam) report->set("winner_team", std::string("draw"));
    else if (!matchEnded) report->set("winner_team", std::string("none"));
    report->set("out_of_map", static_cast<long long>(outOfMapDeaths()));
    float xp = 0.f;
    if (SaveManager* save = SaveManager::Instance.get()) xp = save->Data.progression.xp;
    char buf[32];
    // The %g format drops trailing zeros, so 12.50 is written as 12.5, and its longest output fits
    // well within the 32 characters.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(xp));
    report->set("xp", std::string(buf));
}

}  // namespace core
