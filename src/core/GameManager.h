#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ContractTypes.h"
#include "core/ROBOT_COLOR.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace eng {
class Engine;
struct TemplateAsset;
struct AsyncOperation;
class AudioClip;
namespace render {
class TextMesh;
}
}  // namespace eng

namespace core {

class GAME_STATE;
class ComputerOpponent;
class outOfMapRule;
class countOutRule;
class MatchPadLayout;

// What a player slot holds in the running match.
enum class PlayerSlotState : int { player = 0, bot = 1, empty = 2 };

// Runs one match in the match scene: picks random characters, loads each needed character
// template by address, spawns the fighters at their start points on their team layers, loads the
// map, shows the victory counters, keeps the fighters still in the match and the end flag (the
// map's bounds and the count-out of idle computer fighters are its rules of a death), ends
// the match when one team is left (experience, victories, replay button), and answers the
// pause, continue, replay, menu and rate buttons.
class GameManager : public eng::Component {
public:
    static eng::Ref<GameManager> Instance;
    // The match has ended; after it is set no death changes the outcome. False at spawn. Read it
    // through matchOver(engine), which answers for the match of one engine.
    bool endGame = false;
    // True once the match of this engine has ended; false when the engine has no match manager.
    static bool matchOver(const eng::Engine& engine);

    // Start points by number of fighters, one set for every map: every fighter enters at the same
    // height over the ground, slots 1 and 2 at the duel's points; a third between them, or with
    // four fighters slots 3 and 4 outside them, each a fighter's width and more from its neighbour.
    // Team layers by team number.
    static constexpr float StartHeight = 4.9f;
    static constexpr eng::Vec2 StartPoints2[2] = {{-7.f, StartHeight}, {7.f, StartHeight}};
    static constexpr eng::Vec2 StartPoints3[3] = {{-7.f, StartHeight}, {7.f, StartHeight}, {0.f, StartHeight}};
    static constexpr eng::Vec2 StartPoints4[4] = {{-7.f, StartHeight}, {7.f, StartHeight}, {-15.f, StartHeight}, {15.f, StartHeight}};
    static constexpr int TeamLayers[4] = {6, 9, 14, 15};
    static constexpr int VelocityIterations = 4;
    static constexpr int PositionIterations = 2;
    // Sorting band of each fighter (initColor gets slot + 1 and this step).
    static constexpr int SortingBandStep = 15;
    static constexpr int VictoryLabelOrder = 100;
    // Each slot's victory counter stands this far over its start point.
    static constexpr eng::Vec2 VictoryLabelRise{0.f, 2.7f};
    // A counter over a start point outside the view is drawn this far inside its edge instead.
    static constexpr float StartLabelEdgeMargin = 1.5f;
    // Experience of a won match: 2 x clamp(EXP_RATIO, 1, 2).
    static constexpr float WinExperience = 2.f;
    static constexpr float MinExpRatio = 1.f, MaxExpRatio = 2.f;
    // The rate button is offered from this game count on, every RATE_BTN_MODULO games.
    static constexpr int RateOfferMinGames = 11;
    static constexpr float RateLowChance = 1.f / 6.f;
    static constexpr eng::Vec2 RateStartHigh{0.f, 675.f}, RateStartLow{0.f, -200.f}, RateShown{0.f, 176.81f};
    static constexpr float RateSlideTime = 3.f;
    // The victory counters at the result, in the camera's view: their height over the view's
    // centre and the step between them, as fractions of the view's half height, and their letter
    // height at a half height of one unit.
    static constexpr float ResultLabelHeight = 0.55f, ResultLabelStep = 0.5f, ResultLabelSize = 0.24f;
    static constexpr eng::Vec2 ReplayShown{0.f, 100.f};
    static constexpr float ReplaySlideTime = 1.f;
    static constexpr int RefreshSelectionFrames = 41;
    // Delays of the timed calls (seconds of game time).
    static constexpr float LayoutDelay = 0.02f;
    static constexpr float ResizeDelay = 0.5f;
    static constexpr float CountForAdDelay = 0.7f;
    static constexpr float HideLabelsDelay = 2.f;
    static constexpr float ReplayBtnDelay = 0.5f;
    static constexpr float RateOfferDelay = 1.f;
    static constexpr float SceneChangeDelay = 0.5f;
    static constexpr float QuickSceneChangeDelay = 0.02f;
    static constexpr float ButtonPopTime = 0.1f;
    static constexpr float ButtonPopScale = 1.2f;
    // A headless run ends this long after the match has ended, once the end screen's timed steps
    // have run.
    static constexpr float HeadlessEndGrace = 2.f;
    // The winner "team" of a match whose last fighters died together.
    static constexpr int DrawTeam = -3;

    // ---- Scene data --------------------------------------------------------------------------
    // Negative: replaces the set-up's map at spawn (a random map).
    int forceMap = 0;
    // One character template address per character type.
    std::vector<std::string> robotAdress;
    // Character types the random pick leaves out even where their address has a template.
    std::vector<int> notInRandomPick;
    // The plain fighter used when no character template can be had.
    std::string testFighterAdress;
    // One map template address per map.
    std::vector<std::string> map;
    eng::Ref<eng::GameObject> pauseGameplay, pauseMenu, home, setting;
    // What the pause shows behind its menu (the dimmed field); shown and hidden with it.
    eng::Ref<eng::GameObject> pauseScreen;
    int targetFrameRate = 60;
    eng::Ref<eng::AudioSource> sfxSource;
    std::shared_ptr<const eng::AudioClip> btnClip;
    // Colour sets the computer slots draw from (at least four).
    std::vector<ROBOT_COLOR> colorBot;
    std::array<eng::Ref<PlayerController>, 4> contBot;
    eng::Ref<MatchPadLayout> padLayout;
    eng::Ref<eng::GameObject> replayBtn, rateBtn;
    std::array<eng::Ref<eng::render::TextMesh>, 4> victAff;
    std::array<eng::Ref<eng::GameObject>, 4> bindingPl, waitForBindingPl;
    std::vector<eng::Ref<eng::GameObject>> Bordure;
    eng::Ref<eng::GameObject> blackScreen;
    // Layers the physics simulates.
    uint32_t physicLayer = 0xFFFFFFFFu;
    // The team marker template (by name) and one colour per team.
    std::string teamIndicatorTemplate;
    std::vector<eng::Color32> colTeam;
    // The colour of each slot: a winner's victory counter is shown in it at the end of the match.
    std::array<eng::Color, 4> slotColour{eng::Color::white(), eng::Color::white(), eng::Color::white(),
                                         eng::Color::white()};

    // ---- Match state ---------------------------------------------------------------------------
    std::vector<int> randomRobots;
    // Fighters still in the match; each appends itself at start and leaves in its death routine.
    std::vector<eng::Ref<ROBOTCONT_CLASS>> robotInMatch;
    std::array<PlayerSlotState, 4> playerState{PlayerSlotState::empty, PlayerSlotState::empty, PlayerSlotState::empty,
                                               PlayerSlotState::empty};
    // Loaded templates by address.
    std::map<std::string, std::shared_ptr<eng::TemplateAsset>> robot;
    // Addresses whose load has been requested, and those still loading.
    std::vector<std::string> loadedRobotIndex;
    std::vector<std::string> typeMecha;
    // Character type per slot after the random pick (-1: the slot uses a template that is not a
    // character type, for instance the plain fighter), and the template address per slot.
    std::vector<int> typeMechaOnRandom;
    std::array<std::string, 4> slotAdress;
    eng::Ref<GAME_STATE> gameState;
    std::array<eng::Ref<ROBOTLIFE_CLASS>, 4> rls;
    std::array<eng::Ref<ComputerOpponent>, 4> contBotAI;
    std::array<eng::Ref<ROBOTCONT_CLASS>, 4> fighters;
    eng::Ref<eng::GameObject> lastBtn;
    bool mapLoaded = false;
    eng::Ref<eng::GameObject> mapInstance;
    int mapIndex = -1;
    int numTotalGame = 0;
    int frameCount = 0;
    bool sceneLoadStarted = false;
    bool spawned = false;

    GameManager();
    ~GameManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    // At the result: keeps the victory counters in the camera's view as it follows and zooms.
    void LateUpdate() override;
    // The map's bounds rule, each physics step once the fighters are spawned.
    void FixedUpdate() override;

    // ---- Buttons ----------------------------------------------------------------------------------
    void Pause();
    void Continue();
    void Stop();
    void Home();
    void btnReplay();
    void btnMenu();
    void btnSFX();
    void rateThisApp();
    void changeFrameRate(int framesPerSecond);
    void GoToScene(int buildIndex);
    void OpenMenu() {}
    void CloseMenu() {}
    void setBindingPl(int /*player*/, bool /*on*/) {}
    void setWaitForBindingPl(int player, bool on);

    // ---- Called by the fighters ---------------------------------------------------------------
    // A fighter left robotInMatch: ends the match when the fighters left are all of one team, or
    // as a draw when none is left.
    void robotRemoved();
    // While held, a death only leaves the list; the end is judged once when the hold is let go,
    // so fighters that die in the same step end the match together.
    void holdMatchEnd(bool hold);
    // Fighters killed for leaving the map.
    int outOfMapDeaths() const;
    // A fighter's block on `victimLayer` broke in a contact with something on `strikerLayer`
    // (layers that belong to no team count for nobody); the striking team is not staying put.
    void blockBroken(int strikerLayer, int victimLayer);
    // Computer fighters counted out for staying put.
    int countOutDeaths() const;
    void showReplayBtn();

    // ---- Steps --------------------------------------------------------------------------------
    int selectRandomRobot();
    // The template address of a slot that wants `type` (-1 random), or what the command line
    // names for it; `chosenType` gets the character type, or -1 for a template that is none.
    std::string chooseTemplate(int slot, int type, const std::string& wanted, int& chosenType);
    void LoadRobot(int type, int slot);
    void loadTemplate(const std::string& address, int slot);
    void sendSprite(const std::string& address, std::shared_ptr<eng::TemplateAsset> loaded, const std::string& error,
                    int slot);
    void spawnRobots();
    void pickBotColors();
    void loadMap(int index);
    void onMapLoaded(std::shared_ptr<eng::TemplateAsset> loaded, const std::string& error);
    void setUpJoystickLayout();
    void resizePlayerJoysticks();
    void hideVictoryLabels();
    void offerRateButton();
    void countMatchForAd();
    void refreshSelectedButton();
    // The pause key or the gamepad's pause button went down this frame.
    bool pauseAsked();
    // At the end of the match: the victory counters of the match's slots with their new counts,
    // the winners' in their slot's colour.
    void showResultLabels();
    void placeResultLabels();
    // The victory counters are shown as the result (until the scene is left).
    bool resultLabelsShown = false;
    // The counters of the start stand over the start points, kept inside the camera's view.
    void keepStartLabelsInView();
    bool startLabelsShown = false;
    void reloadMatchScene();
    void loadMenuScene();
    void enterMenuScene();
    void destroyMusicManager();
    // Sets the four victory counters to 0.
    void clearVictories();
    void loadSceneAsync(int buildIndex);

    // Number of fighters of the match (numPlayer + numBot of the set-up).
    int fighterCount() const;
    // Fighters still in robotInMatch.
    int aliveCount() const;
    // The start point of slot i among n fighters.
    static eng::Vec2 startPoint(int n, int i);
    static int teamLayer(int team);

private:
    eng::Routine SceneLoadRoutine(int buildIndex);
    // Chooses a template for a slot whose own could not be had; empty when there is none.
    std::string fallbackTemplate(const std::string& failed) const;
    bool isLoadable(const std::string& address) const;
    void setVictoryLabel(int i, int value);
    void showVictoryLabel(int i, bool on);
    void setActive(const eng::Ref<eng::GameObject>& go, bool on);
    void selectObject(eng::GameObject* go);
    void publishReport(bool matchEnded, int winnerTeam);
    void slideAnchored(eng::GameObject* go, eng::Vec2 to, float duration);
    void popButton(eng::GameObject* go);
    void muteMusic(bool mute);
    // The end screen's buttons stop being interactable once one of them was pressed.
    void stopReplayButtons();
    void releasePads(int count);

    int lastPublishedAlive_ = -1;
    bool holdEnd_ = false;
    bool endPending_ = false;
    std::unique_ptr<outOfMapRule> outOfMap_;
    std::unique_ptr<countOutRule> countOut_;
    std::vector<std::string> failedTemplates_;
};

}  // namespace core
