/*
 * Turns a slot's stored record into the look of its preview and writes the player's changes back.
 * initRobotMenu binds the slot and applies the record's sliders, size and colour; the slider
 * handlers and setColor then update the record before the picture. Start notes the rest angles
 * that LateUpdate sways around. numPlayer is the shared key: while it is negative, record returns
 * null and the label and panel calls are skipped.
 */
#include "menus/Abs_UI_Robot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/abstractLife.h"
#include "core/GAME_STATE.h"
#include "core/MECHA_DATA_CLASS.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/MenuManager.h"
#include "menus/MenuPictureSettings.h"
#include "menus/PreviewRules.h"

namespace menus {

namespace {

void tint(const body::PartPictureMenu::SpriteList& list, const eng::Color& colour) {
    for (const auto& sprite : list)
        if (sprite) sprite->setColor(colour);
}
void tint(const body::PartPictureMenu::SpriteList& list, eng::Color32 packed) { tint(list, packed.toColor()); }

// The slot's record, or null when the set-up or the slot is missing.
core::MECHA_DATA_CLASS* record(int slot) {
    core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    if (!gs || slot < 0 || slot >= static_cast<int>(gs->mechas.size())) return nullptr;
    return gs->mechas[static_cast<size_t>(slot)].get();
}

}  // namespace

void Abs_UI_Robot::Awake() { takeLifeColours(); }

void Abs_UI_Robot::takeLifeColours() {
    if (const body::abstractLife* l = life.get()) colSets = l->colSets;
    // Lengths are compared, not contents: ten sets with ten icons keep the icons given, while ten
    // sets with no icons get ten head colours.
    if (colIcon.size() != colSets.size()) {
        colIcon.clear();
        for (const core::ROBOT_COLOR& set : colSets) colIcon.push_back(set.Tete);
    }
}

void Abs_UI_Robot::initRobotMenu(int slot) {
    if (slot < 0 || slot >= MenuManager::SlotCount) {
        eng::Log::Warn("Abs_UI_Robot ", gameObject().name(), ": slot ", slot, " does not exist; left unbound");
        return;
    }
    // A second binding replaces the first: its handlers go before the new ones come.
    controls_.unbind();
    // Must be set before setSize and setColor, since both find the record through it.
    numPlayer = slot;
    // The sliders take the stored values while this menu's handlers are unbound, so loading them
    // does not count as a change by the player.
    if (const core::MECHA_DATA_CLASS* r = record(slot)) PreviewSlotControls::loadSliders(slot, *r);
    PreviewSlotControls::refreshLabel(slot);
    setSize();
    if (const core::MECHA_DATA_CLASS* r = record(slot)) setColor(r->color);
    Invoke(PictureSettings::CallFlipToCentre, FlipDelay, [this] { flipToCentre(); });

    controls_.bindMenu(slot, *this);
}

void Abs_UI_Robot::OnArmorValueChanged(float value) {
    // Without a record the value is dropped, and setSize then returns early too.
    if (core::MECHA_DATA_CLASS* r = record(numPlayer)) r->defence = PreviewRules::defenceFromArmor(value);
    setSize();
}

void Abs_UI_Robot::OnSizeValueChanged(float value) {
    if (core::MECHA_DATA_CLASS* r = record(numPlayer)) r->size = PreviewRules::quantizedSize(value);
    setSize();
}

void Abs_UI_Robot::showMenu() {
    if (numPlayer >= 0) PreviewSlotControls::panelEvent(numPlayer, PreviewPanels::Event::ParamButton);
}

void Abs_UI_Robot::showColor() {
    if (numPlayer >= 0) PreviewSlotControls::panelEvent(numPlayer, PreviewPanels::Event::ColorButton);
}

void Abs_UI_Robot::OnEnable() {
    if (numPlayer >= 0) PreviewSlotControls::refreshLabel(numPlayer);
}

void Abs_UI_Robot::OnDestroy() { controls_.leave(numPlayer, this); }

void Abs_UI_Robot::setSize() {
    const core::MECHA_DATA_CLASS* r = record(numPlayer);
    eng::GameObject* root = robot.get();
    if (!r || !root) return;
    // With SizeScale at 0.8, a size of 1.5 gives a scale of 1.2 on both axes.
    root->transform().setLocalScale({SizeScale * r->size, SizeScale * r->size});
}

void Abs_UI_Robot::flipToCentre() {
    // Half a turn mirrors the flat picture without touching the scale, which belongs to setSize.
    if (PreviewSlotControls::rightOfCentre(transform()))
        if (eng::GameObject* root = robot.get()) root->transform().setLocalYaw(180.f);
}

void Abs_UI_Robot::resetRobotMenu() {
    core::MECHA_DATA_CLASS* r = record(numPlayer);
    if (!r) return;
    // The record is reset first because loadSliders and setSize both read it. The colour stays as
    // chosen.
    r->defence = PreviewRules::DefaultDefence;
    r->size = PreviewRules::DefaultSize;
    PreviewSlotControls::loadSliders(numPlayer, *r);
    setSize();
    PreviewSlotControls::click();
}

void Abs_UI_Robot::setColor(int index) {
    // Fetched again on each call, so a life object assigned after Awake still supplies its sets.
    takeLifeColours();
    // The one bounds rule of the colour numbers; the slot keeps the number it shows.
    const size_t count = std::min(colSets.size(), colIcon.size());
    // The shorter of the two lists is the bound, because the same number reads both further down.
    const int checked = core::ROBOT_COLOR::checkedIndex(index, count);
    if (checked != index)
        eng::Log::Warn(PictureSettings::LogColourIndex, index, " of ", count, " (", gameObject().name(), ")");
    // A negative result leaves the record, the tints and the panels as they were.
    if (checked < 0) return;
    rb_Col = colSets[static_cast<size_t>(checked)];
    if (core::MECHA_DATA_CLASS* r = record(numPlayer)) r->color = checked;
    tint(spTeteColor, rb_Col.Tete);
    tint(spNeckColor, rb_Col.cou);
    tint(spCorpsColor, rb_Col.corps);
    tint(spVentreColor, rb_Col.ventre);
    tint(spBassinColor, rb_Col.bassin);
    tint(spJambeColor, rb_Col.jambe);
    tint(spPiedColor, rb_Col.pied);
    tint(spEpauleColor, rb_Col.epaule);
    tint(spHandColor, rb_Col.main);
    tint(spTipColor, rb_Col.tip);
    tint(spWingColor, rb_Col.wing);
    tint(spJawTopColor, rb_Col.jawTop);
    tint(spJawBotColor, rb_Col.jawBot);
    tint(spTailColor, rb_Col.tail);
    tint(spArmColor, rb_Col.bras);
    tint(spVisorColor, rb_Col.Visor);
    // An unbound preview is tinted but has no colour button or panel to update.
    if (numPlayer < 0) return;
    PreviewSlotControls::showColors(numPlayer, colIcon[static_cast<size_t>(checked)], colIcon);
    PreviewSlotControls::panelEvent(numPlayer, PreviewPanels::Event::ColorChosen);
}

void Abs_UI_Robot::Start() {
    baseAngles.clear();
    for (const auto& pivot : parts) {
        // An empty pivot still adds a 0, which keeps baseAngles in step with parts by index.
        float a = pivot ? pivot->transform().localRotation() : 0.f;
        // Angles above 180 are stored in signed form: 350 becomes -10, the same pose.
        if (a > 180.f) a -= 360.f;
        baseAngles.push_back(a);
    }
}

void Abs_UI_Robot::LateUpdate() {
    if (numPlayer >= 0) PreviewSlotControls::refreshLabel(numPlayer);
    const float t = eng::Time::time();
    // Pivots added after Start have no start angle and stay still.
    const size_t n = std::min(parts.size(), baseAngles.size());
    for (size_t i = 0; i < n; ++i) {
        eng::GameObject* pivot = parts[i].get();
        if (!pivot) continue;
        // A pivot without its own ratio sways at the menu's speed.
        const float ratio = i < ratioSpeed.size() ? ratioSpeed[i] : 1.f;
        // Computed afresh from the start angle and the clock, so errors do not add up over frames.
        // With a base of -10 and angleMax at 5, the pivot swings between -15 and -5.
        pivot->transform().setLocalRotation(baseAngles[i] + angleMax * std::sin(t * speed * ratio));
    }
}

}  // namespace menus
