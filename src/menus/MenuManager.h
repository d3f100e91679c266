#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/ROBOT_COLOR.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "menus/mapName.h"

namespace eng {
class AudioClip;
class AudioSource;
namespace tween {
class Tween;
}
namespace ui {
struct BaseEventData;
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace ui
}  // namespace eng

namespace core {
class GAME_STATE;
}

namespace menus {

// The menu scene's controller. It turns the choices of the selection page into the match set-up
// held by GAME_STATE (players and computer opponents by slot, difficulty, game mode, teams, each
// slot's character and colour, the map, handedness) and starts the match; it also runs the
// pages, the gamepad and keyboard focus, the menu sounds, the volume sliders, the outgoing links
// and the quit control. Every handler writes GAME_STATE at once; the controller keeps no set-up
// of its own, so a return to the menu finds the last one. Links to scene objects are handles
// given by the scene's builder; a handle that is not set is skipped.
class MenuManager : public eng::Component {
public:
    static eng::Ref<MenuManager> instance;

    static constexpr int SlotCount = 4;
    static constexpr int ImagesPerPicture = 8;
    // Where the joystick preview sits for each handedness.
    static constexpr eng::Vec2 LeftHandedJoystick{-32.239f, -5.669f};
    static constexpr eng::Vec2 RightHandedJoystick{32.239f, -5.669f};
    // The fight button's timeline, counted from the press (seconds of game time).
    static constexpr float FadeToMatchDelay = 0.1f;
    static constexpr float PrepareMatchDelay = 0.5f;
    static constexpr float LoadMatchDelay = 0.02f;
    static constexpr float PopScale = 1.2f;
    static constexpr float PopStepTime = 0.1f;
    // Start-up.
    static constexpr float VolumeFadeTime = 1.f;
    static constexpr int MenuFrameRate = 30;
    static constexpr float FocusPeriod = 1.f;
    static constexpr float ShowTiktokDelay = 2.f;
    static constexpr float AfterYoutubeDelay = 1.f;
    static constexpr float SliderSoundScale = 0.7f;

    // ---- Set-up (scene data) ------------------------------------------------------------------
    eng::Ref<core::GAME_STATE> GameState;
    // The place of each slot's preview; shown while the slot takes part.
    std::array<eng::Ref<eng::GameObject>, SlotCount> robotUI{};
    // Where each slot's preview is put inside its card (the card itself when not set), so the
    // slot's panels can be drawn over the picture.
    std::array<eng::Ref<eng::GameObject>, SlotCount> previewHolder{};
    // The flat picture of each slot: [0] head, [1] chest, [2] pelvis, [3] and [4] the feet,
    // [5] shoulder, [6] arm, [7] visor.
    using FlatPicture = std::array<eng::Ref<eng::ui::Image>, ImagesPerPicture>;
    FlatPicture robot1{}, robot2{}, robot3{}, robot4{};
    std::vector<core::ROBOT_COLOR> rb_col;
    eng::Ref<eng::GameObject> cpuSett;
    eng::Ref<eng::ui::Text> cpuTxt, cpuSettingTxt;
    eng::Ref<eng::GameObject> cpuBtn, practiceMode;
    eng::Ref<eng::GameObject> teamSett;
    eng::Ref<eng::ui::Text> teamTxt;
    std::array<eng::Ref<eng::ui::Image>, SlotCount> teamIcon{};
    std::vector<eng::Color32> teamCol;
    std::shared_ptr<const mapName> listMap;
    eng::Ref<eng::ui::Text> mapTxt;
    eng::Ref<eng::GameObject> rightyLeftyBtn;
    eng::Ref<eng::ui::Text> rightLeftyTxt;
    // The joystick preview (its object's rectangle is moved).
    eng::Ref<eng::GameObject> joystickUI;
    eng::Ref<eng::GameObject> fightBtn, blackScreen;
    // Per-slot controls that the character previews bind and drive; held here only.
    std::array<eng::Ref<eng::ui::Slider>, SlotCount> ArmorSld{}, SizeSld{};
    std::array<eng::Ref<eng::ui::Button>, SlotCount> resetBtn{}, paramBtn{}, colorBtn{}, statsBtn{};
    std::array<eng::Ref<eng::ui::Image>, SlotCount> colorBtnImage{};
    std::array<eng::Ref<eng::GameObject>, SlotCount> FirstColorSelect{}, paramPanel{}, colorPanel{};
    std::array<eng::Ref<eng::ui::Text>, SlotCount> typeTxt{};
    // What each slot's panels cover (the character arrows): hidden while one of them is open, so
    // nothing behind a panel can be pressed or focused.
    std::array<std::vector<eng::Ref<eng::GameObject>>, SlotCount> underPanels{};
    // Each slot's first control, where the focus goes when the selection page opens.
    std::array<eng::Ref<eng::GameObject>, SlotCount> characterArrow{};
    // The control that opened each slot's open panel; it gets the focus back when the panel closes.
    std::array<eng::Ref<eng::GameObject>, SlotCount> panelOpener{};

    // ---- Pages, focus, sound, links (scene data) ------------------------------------------------
    eng::Ref<eng::ui::Slider> musicBar, sfxBar;
    eng::Ref<eng::AudioSource> musicSource, sfxSource;
    std::shared_ptr<const eng::AudioClip> selectClip, sliderClip, btnClip;
    eng::Ref<eng::GameObject> mainPage, mainBackground, bgRob1, bgRob2;
    eng::Ref<eng::GameObject> selectPage;
    std::array<eng::Ref<eng::GameObject>, SlotCount> keyboardPL{};
    eng::Ref<eng::GameObject> optionPage, optionbtn, paramPage, parambtn, musicPage, musicbtn;
    eng::Ref<eng::GameObject> panelCharLeft, panelCharRight, mapSelect;
    eng::Ref<eng::GameObject> returnParamBtn, sliderMusicbtn, player1Btn;
    // The control that last had the focus (the scene's value is the first one to focus).
    eng::Ref<eng::GameObject> lastBtn;
    eng::Ref<eng::GameObject> googlePlaybtn, tiktokbtn, youtubebtn;
    // The pass button whose rectangle the attention animation moves.
    eng::Ref<eng::GameObject> mechaPassRt;
    int quitPressCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Set-up handlers ----------------------------------------------------------------------
    void setNumPlayer(int n);
    void cpuChange(int step);
    void setDifficultyCPU();
    void setGameMode(int mode);
    void setTeamMode(int ignored);
    void setTeamMechData();
    void showTeamButton();
    void updateTeamTxt();
    void showTeamsIcons(bool shown);
    void setTeamColorIcon(int slot);
    void setCharacterTeam1() { setCharacterTeam(0); }
    void setCharacterTeam2() { setCharacterTeam(1); }
    void setCharacterTeam3() { setCharacterTeam(2); }
    void setCharacterTeam4() { setCharacterTeam(3); }
    void setCharacter1(int type) { setCharacter(0, type); }
    void setCharacter2(int type) { setCharacter(1, type); }
    void setCharacter3(int type) { setCharacter(2, type); }
    void setCharacter4(int type) { setCharacter(3, type); }
    void setColorPlayer1(int step) { setColorPlayer(0, step); }
    void setColorPlayer2(int step) { setColorPlayer(1, step); }
    void setColorPlayer3(int step) { setColorPlayer(2, step); }
    void setColorPlayer4(int step) { setColorPlayer(3, step); }
    void setColorPl1(int index) { setColorPl(0, index); }
    void setColorPl2(int index) { setColorPl(1, index); }
    void setColorPl3(int index) { setColorPl(2, index); }
    void setColorPl4(int index) { setColorPl(3, index); }
    void mapChange(int step);
    void setLeftyRighty();
    void MatchGo();

    // The slot-indexed forms of the numbered handlers.
    void setCharacterTeam(int slot);
    void setCharacter(int slot, int type);
    // The selection arrows: the next kind that way (wrapping round), stepping over a kind with no
    // fighter.
    void stepCharacter(int slot, int step);
    void setColorPlayer(int slot, int step);
    void setColorPl(int slot, int index);
    // A swatch of the slot's colour panel: the slot's colour number and flat picture take the
    // set, and so does the slot's preview.
    void chooseColorSet(int slot, int index);

    // Closes the slot's open panel (the cancel key or button inside it) and gives the focus back
    // to the control that opened it.
    void closeSlotPanel(int slot);
    bool slotPanelOpen(int slot) const;

    void showMapName();
    void showCpuCount();
    void applyHandedness();
    // Paints a slot's flat picture with its colour set (GAME_STATE.ColorPlayer1..4).
    void showFlatPicture(int slot);
    // Layout step when the selection page opens: each flat picture starts from its slot's own
    // colour set (the slot record's colour), so the picture and the fighter agree.
    void matchFlatPicturesToSlots();
    void matchFlatPictureToSlot(int slot);

    // The fight button's timed steps.
    void fadeToMatch();
    void prepareMatchScene();
    void loadMatchScene();
    bool matchStarting() const { return matchStarting_; }

    // ---- Pages ----------------------------------------------------------------------------------
    void setMainPage(bool shown);
    void setSelectionPage(bool shown);
    void setOptionPage(bool shown);
    void setParamPage(bool shown);
    void setMusicPage(bool shown);
    void showMapObj(bool shown);
    void setTiktokBtn(bool shown);
    void setYoutubeBtn(bool shown);

    // ---- Focus: each makes one control the selected one ------------------------------------------
    void selectOption();
    void setFightButton();
    void setbackFromParamButton();
    void selectMusicOption();
    void selectsliderMusic();
    void setParamButton();
    void select1PlayerButton();
    // The selection page's first focus: player 1's character arrow, or the fight button when no
    // person plays slot 1.
    void setSelectionFocus();

    // ---- Sounds ---------------------------------------------------------------------------------
    void btn1SFX();
    void selectArrowSFX();
    void sliderSFX();
    // Plays the selection sound and pulses the control that has just been selected; the pulse
    // grows the control from its own rest scale and brings it back to it.
    void selectSFX(eng::ui::BaseEventData& e);
    // Makes a control the selected one, if it is live, shown and can take the focus.
    void selectControl(eng::GameObject* control);

    // ---- Volumes, links, quit -------------------------------------------------------------------
    void setMusicVolume(float v);
    void setSfxVolume(float v);
    void googleplay();
    void tiktok();
    void youtube();
    // The twitter link opens nothing.
    void twitter() {}
    void QuitOption();
#ifdef STOMPFIELD_DEV
    // Development builds only: adds experience to the save in memory.
    void setXP();
#endif

    // ---- Internal steps -------------------------------------------------------------------------
    void keepMenuFocus();
    void animatePassButton();
    void showTiktokButton();

    // The wrap of the arrow-stepped choices over a list of `count` entries: a value at or past the
    // end becomes 0, one below 0 the last index; an empty list gives 0.
    static int wrapIndex(int value, int count);
    // The number of character types the previews know (the loader's address list).
    static int characterCount();

private:
    core::GAME_STATE* state() const;
    void loadPreview(int slot);
    void showSlot(int slot, bool shown);
    FlatPicture& flatPicture(int slot);
    int& colorPlayer(int slot);
    void select(const eng::Ref<eng::GameObject>& control);
    void pulse(eng::Transform& t);
    static void setShown(const eng::Ref<eng::GameObject>& go, bool shown);
    static void setText(const eng::Ref<eng::ui::Text>& label, std::string_view text);
    // A live, shown control that can take the focus.
    static bool canTakeFocus(const eng::GameObject* go);

    bool matchStarting_ = false;
    std::shared_ptr<eng::tween::Tween> musicFade_, sfxFade_;
};

}  // namespace menus
