#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "menus/MenuSettings.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace menus {

// The power-up settings page: one on/off button per pick-up kind and one control that switches
// them all. The flags are the run's own (the list the match's spawner reads), loaded from the
// power-up file when the page starts and written back only by savePowerUps. The buttons of
// kinds still locked start hidden; the rewards the player's experience has reached reveal them.
class ParamManager : public eng::Component {
public:
    static constexpr float UnlockDelay = 0.9f;

    // ---- Scene data -----------------------------------------------------------------------------
    // The flags used while there is no power-up file (or one that cannot be read).
    std::vector<bool> defaultPowerUp;
    // One button image per kind, in kind order; a hidden one belongs to a locked kind.
    std::vector<eng::Ref<eng::ui::Image>> PUbtn;
    // One state label per kind, in the same order.
    std::vector<eng::Ref<eng::ui::Text>> PUTxt;
    eng::Ref<eng::ui::Image> allbtnImage;
    eng::Ref<eng::ui::Text> allbtnxt;
    // The enabled colour, then the disabled one.
    std::array<eng::Color, 2> colState{eng::Color{0.35f, 0.85f, 0.45f, 1.f}, eng::Color{0.45f, 0.43f, 0.55f, 1.f}};
    // The state label when on, then when off.
    std::array<std::string, 2> stateTexts{std::string(Settings::PowerUpOnText), std::string(Settings::PowerUpOffText)};
    // The all-on/off control's first text (after switching all on) and its second.
    std::array<std::string, 2> allTexts{std::string(Settings::AllPowerUpsOffText), std::string(Settings::AllPowerUpsOnText)};
    // The value the all-on/off control applies next.
    bool AllOn = true;

    // The flags, indexed by kind: the run's list itself, so a flip is seen at once by the next
    // match, saved or not.
    static std::vector<bool>& powerUp();

    void Start() override;

    // The file's flags, else the defaults; a list shorter than the buttons is lengthened with
    // false and written at once, a longer one kept whole. Then every button shows its flag.
    void loadPowerUps();
    // Writes the flags to the power-up file whole; false when it could not be written.
    bool savePowerUps();
    // Flips one kind and shows it; nothing is written.
    void switchPowerUp(int kind);
    void showPower(int kind);
    void showAllPower();
    // Every shown button's kind to AllOn, every hidden one's off; then AllOn flips.
    void AllOnPowerps();
    // Shows the buttons of the weapon rewards the experience has reached, in track order.
    void unlockPowerUpButtons();

    int buttonCount() const { return static_cast<int>(PUbtn.size()); }
};

}  // namespace menus
