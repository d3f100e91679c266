#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"
#include "core/ROBOT_MENU_CLASS.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "menus/PreviewSlotControls.h"

namespace eng {
class GameObject;
namespace ui {
struct BaseEventData;
class Image;
}  // namespace ui
}  // namespace eng

namespace core {
struct MECHA_DATA_CLASS;
}

namespace menus {

// The shared template of the creature preview menus of the selection page. It sits on the root
// of a character's preview; once the loader binds it to a slot it drives the slot's armour and
// size sliders, reset, parameter, stats and colour buttons and panels and the person-or-computer
// label, writes the slot's size, defence and colour set into the slot's record, scales the
// picture by the size, mirrors it when it stands right of the screen's centre and sways its
// pieces. A member gives its sprite groups (tinted from the chosen colour set) and may change
// the motion.
class PreviewMenu : public core::ROBOT_MENU_CLASS {
public:
    using SpriteGroup = std::vector<eng::Ref<eng::ui::Image>>;

    // The bound slot; -1 until the loader binds the menu.
    int numPlayer = -1;
    std::vector<core::ROBOT_COLOR> colSets;
    // The colour set in use.
    core::ROBOT_COLOR rb_Col{};
    // One colour per colour set, shown on the slot's colour button and swatches.
    std::vector<eng::Color> colIcon;
    // The picture's root: scaled by the size and turned to mirror it.
    eng::Ref<eng::GameObject> robot;
    // The pieces that sway, with the sway's amplitude (degrees) and angular speed (radians per
    // second of game time), and each piece's rest angle, recorded when the menu starts.
    std::vector<eng::Ref<eng::GameObject>> parts;
    float angleMax = 15.f;
    float speed = 2.f;
    std::vector<float> baseAngles;

    void initRobotMenu(int slot) override;
    // The colour set at `index`; a number outside the sets takes the first set, and the
    // corrected number is what the slot's record keeps.
    void setColor(int index) override;
    void removeRobotMenu(int) override {}
    void resetRobotMenu() override;

    void OnArmorValueChanged(float value);
    void OnSizeValueChanged(float value);
    void setSize();
    // The parameter and stats buttons, and the colour button.
    void showMenu();
    void showColor();
    // Selection sound and pulse of a control selected (bound by layout data).
    void selectSFX(eng::ui::BaseEventData& e);

    bool isBound() const { return numPlayer >= 0; }
    // The number of colour sets a slot may choose from (both lists hold one entry each).
    int colorCount() const;

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    // Tints the member's sprite groups with the colour set, in the member's order.
    virtual void tintGroups(const core::ROBOT_COLOR& set) = 0;
    // The rest angles of the moving pieces, recorded when the menu starts.
    virtual void recordRestAngles();
    // One frame of motion; t is the game clock in seconds.
    virtual void animate(float t);

    static void tint(const SpriteGroup& group, const eng::Color& colour);
    static void tint(const SpriteGroup& group, eng::Color32 colour) { tint(group, colour.toColor()); }
    // A piece's local angle taken in (-180, 180].
    static float restAngle(const eng::GameObject* piece);
    static void sway(const std::vector<eng::Ref<eng::GameObject>>& pieces, const std::vector<float>& rest, float offset);

    core::MECHA_DATA_CLASS* record() const { return PreviewSlotControls::record(numPlayer); }

private:
    // Mirrors the picture when the menu stands right of the centre of its screen.
    void flipToCentre();

    PreviewSlotControls controls_;
};

}  // namespace menus
