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
#include "menus/MenuPictureSettings.h"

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
}

void Abs_UI_Robot::initRobotMenu(int slot) {
    numPlayer = slot;
    setSize();
    if (const core::MECHA_DATA_CLASS* r = record(slot)) setColor(r->color);
    Invoke(std::string(PictureSettings::CallFlipToCentre), FlipDelay, [this] { flipToCentre(); });
}

void Abs_UI_Robot::setSize() {
    const core::MECHA_DATA_CLASS* r = record(numPlayer);
    eng::GameObject* root = robot.get();
    if (!r || !root) return;
    root->transform().setLocalScale({SizeScale * r->size, SizeScale * r->size});
}

void Abs_UI_Robot::flipToCentre() {
    if (transform().position().x > 0.f)
        if (eng::GameObject* root = robot.get()) root->transform().setLocalYaw(180.f);
}

void Abs_UI_Robot::resetRobotMenu() {
    if (core::MECHA_DATA_CLASS* r = record(numPlayer)) {
        r->defence = 1.f;
        r->size = 1.f;
    }
    setSize();
}

void Abs_UI_Robot::setColor(int index) {
    takeLifeColours();
    if (index < 0 || index >= static_cast<int>(colSets.size())) {
        eng::Log::Warn(PictureSettings::LogColourIndex, index, " of ", colSets.size(), " (", gameObject().name(), ")");
        return;
    }
    rb_Col = colSets[static_cast<size_t>(index)];
    if (core::MECHA_DATA_CLASS* r = record(numPlayer)) r->color = index;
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
}

void Abs_UI_Robot::Start() {
    baseAngles.clear();
    for (const auto& pivot : parts) {
        float a = pivot ? pivot->transform().localRotation() : 0.f;
        if (a > 180.f) a -= 360.f;
        baseAngles.push_back(a);
    }
}

void Abs_UI_Robot::LateUpdate() {
    const float t = eng::Time::time();
    const size_t n = std::min(parts.size(), baseAngles.size());
    for (size_t i = 0; i < n; ++i) {
        eng::GameObject* pivot = parts[i].get();
        if (!pivot) continue;
        const float ratio = i < ratioSpeed.size() ? ratioSpeed[i] : 0.f;
        pivot->transform().setLocalRotation(baseAngles[i] + angleMax * std::sin(t * speed * ratio));
    }
}

}  // namespace menus
