/*
 * Ties one character preview to a slot's record, controls and picture. initRobotMenu binds the
 * slot and draws the picture from its record; after that, slider, colour and reset calls write the
 * record first and update the picture from it. Panel changes go out as events through
 * PreviewSlotControls. Start records the rest angles that the sway in LateUpdate is added to, and
 * most calls do nothing while no record is found.
 */
#include "menus/PreviewMenu.h"

#include <algorithm>
#include <cmath>

#include "core/MECHA_DATA_CLASS.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/ui/Image.h"
#include "menus/MenuManager.h"
#include "menus/PreviewRules.h"

namespace menus {

namespace {
// A half turn about the vertical axis mirrors the picture left to right and leaves alone the scale
// that setSize writes.
constexpr float kMirrorYaw = 180.f;
}

// ---- Binding ----------------------------------------------------------------------------------

void PreviewMenu::initRobotMenu(int slot) {
    // Checked before anything is released, so a bad slot leaves an earlier binding in force.
    if (slot < 0 || slot >= MenuManager::SlotCount) {
        eng::Log::Warn("preview menu ", gameObject().name(), ": slot ", slot, " does not exist; left unbound");
        return;
    }
    // A second binding replaces the first: its handlers go before the new ones come.
    controls_.unbind();
    // Must be set before the calls below: record() and isBound() both read it.
    numPlayer = slot;
    if (const core::MECHA_DATA_CLASS* r = record()) PreviewSlotControls::loadSliders(slot, *r);
    PreviewSlotControls::refreshLabel(slot);
    setSize();
    // Goes through setColor so that a stored number outside the sets is corrected in the record as
    // well.
    if (const core::MECHA_DATA_CLASS* r = record()) setColor(r->color);
    flipToCentre();

    // Bound last, once the sliders and the picture already match the record.
    controls_.bindMenu(slot, *this);
}

void PreviewMenu::OnDestroy() { controls_.leave(numPlayer, this); }

// ---- Size and armour ------------------------------------------------------------------------------

void PreviewMenu::OnSizeValueChanged(float value) {
    core::MECHA_DATA_CLASS* r = record();
    if (!r) return;
    // The record gets the rounded size, not the raw slider value, so the picture grows in steps.
    r->size = PreviewRules::quantizedSize(value);
    setSize();
}

void PreviewMenu::OnArmorValueChanged(float value) {
    core::MECHA_DATA_CLASS* r = record();
    if (!r) return;
    r->defence = PreviewRules::defenceFromArmor(value);
    setSize();
}

void PreviewMenu::setSize() {
    const core::MECHA_DATA_CLASS* r = record();
    eng::GameObject* root = robot.get();
    if (!r || !root) return;
    // Size 1 gives a scale of 0.8, size 1.5 gives 1.2.
    const float s = PreviewRules::PictureScale * r->size;
    root->transform().setLocalScale({s, s});
}

void PreviewMenu::resetRobotMenu() {
    core::MECHA_DATA_CLASS* r = record();
    if (!r) return;
    r->defence = PreviewRules::DefaultDefence;
    r->size = PreviewRules::DefaultSize;
    // The sliders are loaded from the record, so the defaults have to be stored in it first.
    PreviewSlotControls::loadSliders(numPlayer, *r);
    setSize();
    PreviewSlotControls::click();
}

// ---- Colour ---------------------------------------------------------------------------------------------

int PreviewMenu::colorCount() const { return static_cast<int>(std::min(colSets.size(), colIcon.size())); }

void PreviewMenu::setColor(int index) {
    core::MECHA_DATA_CLASS* r = record();
    if (!isBound() || !r) return;
    // The count is that of the shorter list, so the checked number is valid in both colSets and
    // colIcon. With 4 sets, 7 becomes 0; a negative result means there is no set at all.
    const int checked = core::ROBOT_COLOR::checkedIndex(index, static_cast<size_t>(colorCount()));
    if (checked < 0) {
        eng::Log::Warn("preview menu ", gameObject().name(), ": no colour sets; colour ", index, " ignored");
        return;
    }
    if (checked != index)
        eng::Log::Warn("preview menu ", gameObject().name(), ": colour set ", index, " is not one of ", colorCount(),
                       "; set ", checked);
    rb_Col = colSets[static_cast<size_t>(checked)];
    r->color = checked;
    tintGroups(rb_Col);
    PreviewSlotControls::showColors(numPlayer, colIcon[static_cast<size_t>(checked)], colIcon);
    // Sent on binding too, not just on a click; the panel rules keep the focus where it is unless
    // the colour panel was open.
    PreviewSlotControls::panelEvent(numPlayer, PreviewPanels::Event::ColorChosen);
}

void PreviewMenu::tint(const SpriteGroup& group, const eng::Color& colour) {
    for (const auto& sprite : group)
        if (eng::ui::Image* im = sprite.get()) im->color = colour;
}

// ---- Panels and sounds -------------------------------------------------------------------------------

void PreviewMenu::showMenu() {
    if (isBound()) PreviewSlotControls::panelEvent(numPlayer, PreviewPanels::Event::ParamButton);
}

void PreviewMenu::showColor() {
    if (isBound()) PreviewSlotControls::panelEvent(numPlayer, PreviewPanels::Event::ColorButton);
}

void PreviewMenu::selectSFX(eng::ui::BaseEventData& e) {
    if (MenuManager* mm = MenuManager::instance.get()) mm->selectSFX(e);
}

// ---- Mirror ---------------------------------------------------------------------------------------------

void PreviewMenu::flipToCentre() {
    // Only ever turns the picture to the mirrored side; a menu not right of the centre keeps the
    // yaw it has.
    if (!PreviewSlotControls::rightOfCentre(transform())) return;
    if (eng::GameObject* root = robot.get()) root->transform().setLocalYaw(kMirrorYaw);
}

// ---- Lifecycle and motion --------------------------------------------------------------------------------

float PreviewMenu::restAngle(const eng::GameObject* piece) {
    const float a = piece ? piece->transform().localRotation() : 0.f;
    // 350 becomes -10, while 180 stays 180.
    return a > 180.f ? a - 360.f : a;
}

void PreviewMenu::recordRestAngles() {
    baseAngles.clear();
    // An empty reference still adds a 0, which keeps each angle at the index of its piece.
    for (const auto& piece : parts) baseAngles.push_back(restAngle(piece.get()));
}

void PreviewMenu::sway(const std::vector<eng::Ref<eng::GameObject>>& pieces, const std::vector<float>& rest,
                       float offset) {
    // Pieces without a recorded angle stay still, so nothing moves before the rest angles are
    // recorded.
    const size_t n = std::min(pieces.size(), rest.size());
    for (size_t i = 0; i < n; ++i)
        if (eng::GameObject* piece = pieces[i].get()) piece->transform().setLocalRotation(rest[i] + offset);
}

// All pieces share one offset. With the defaults of 15 degrees and speed 2 it swings between -15
// and 15 about every 3.14 seconds. It is added to the rest angle, not to the current one, so no
// drift builds up.
void PreviewMenu::animate(float t) { sway(parts, baseAngles, angleMax * std::sin(t * speed)); }

void PreviewMenu::Start() { recordRestAngles(); }

void PreviewMenu::OnEnable() {
    // The object can be enabled before a slot is bound, and then there is no label to refresh.
    if (isBound()) PreviewSlotControls::refreshLabel(numPlayer);
}

void PreviewMenu::LateUpdate() {
    // A slot's role may change while its preview stays (a computer slot taken by a person keeps
    // its character), so the label follows the record every frame.
    if (isBound()) PreviewSlotControls::refreshLabel(numPlayer);
    // Runs for an unbound menu too; the sway needs no slot.
    animate(eng::Time::time());
}

}  // namespace menus
