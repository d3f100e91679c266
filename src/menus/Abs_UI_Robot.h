#pragma once
#include <vector>

#include "body/PartPictureMenu.h"
#include "core/ROBOT_COLOR.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "menus/PreviewSlotControls.h"

namespace body {
class CharacterUIAssembler;
class abstractLife;
}  // namespace body

namespace menus {

// The preview menu of a character built from tagged pieces: its picture (built by the template's
// picture assembler) is tinted region by region from the fighter's colour sets and every pivot
// sways at its own rate. Once bound to a slot it drives the slot's sliders, buttons, panels and
// label like every other preview menu.
class Abs_UI_Robot : public body::PartPictureMenu {
public:
    // The mirror of a preview right of the centre waits this long after binding.
    static constexpr float FlipDelay = 0.02f;
    // The picture's scale per unit of the slot's size.
    static constexpr float SizeScale = 0.8f;

    eng::Ref<body::CharacterUIAssembler> UI_Assembler;
    // The template's appearance object; when set, its colour sets are the menu's.
    eng::Ref<body::abstractLife> life;
    std::vector<core::ROBOT_COLOR> colSets;
    core::ROBOT_COLOR rb_Col{};
    // One colour per colour set for the slot's colour button and swatches; the sets' head
    // colours when the template gives none.
    std::vector<eng::Color> colIcon;
    // The picture's root, scaled by the slot's size and mirrored right of the centre.
    eng::Ref<eng::GameObject> robot;
    // Start angles of the pivots, recorded when the menu starts.
    std::vector<float> baseAngles;

    void initRobotMenu(int slot) override;
    void setColor(int index) override;
    void removeRobotMenu(int) override {}
    void resetRobotMenu() override;
    void setSize();
    void flipToCentre();
    void OnArmorValueChanged(float value);
    void OnSizeValueChanged(float value);
    void showMenu();
    void showColor();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void takeLifeColours();

    PreviewSlotControls controls_;
};

}  // namespace menus
