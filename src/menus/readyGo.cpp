/*
 * Plays the banner as tweens plus four timed calls, all booked at the start; each call looks its
 * label up again and does nothing if it is gone.
 */
#include "menus/readyGo.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace menus {

namespace {
constexpr auto kSpring = eng::tween::Ease::InOutElastic;
}

void readyGo::Start() {
    if (eng::GameObject* label = ready.get()) {
        if (eng::ui::RectTransform* rt = eng::ui::RectTransform::Of(label)) {
            eng::tween::Scale(*rt, eng::Vec2{1.f, 1.f}, ReadyTime)->SetEase(kSpring);
            eng::tween::AnchorPos(*rt, eng::Vec2{}, ReadyTime)->SetEase(kSpring);
        }
    }
    // With the default times the fight label appears at 1 s and is full size at 1.7 s, the ready
    // label goes at 1.2 s, and the fight label shrinks from 2 s and is hidden at 2.5 s.
    // Fightremove should stay at least FightGrowTime after fightappear, or the two scale tweens
    // overlap.
    Invoke("showFight", fightappear, [this] { showFight(); });
    Invoke("hideReady", fightappear + HideReadyAfter, [this] { hideReady(); });
    Invoke("shrinkFight", Fightremove, [this] { shrinkFight(); });
    Invoke("hideFight", Fightremove + HideFightAfter, [this] { hideFight(); });
}

void readyGo::showFight() {
    eng::GameObject* label = fight.get();
    if (!label) return;
    label->SetActive(true);
    eng::tween::Scale(label->transform(), eng::Vec2{FightScale, FightScale}, FightGrowTime)->SetEase(kSpring);
}

void readyGo::hideReady() {
    if (eng::GameObject* label = ready.get()) label->SetActive(false);
}

void readyGo::shrinkFight() {
    if (eng::GameObject* label = fight.get())
        eng::tween::Scale(label->transform(), eng::Vec2{}, FightShrinkTime)->SetEase(kSpring);
}

void readyGo::hideFight() {
    if (eng::GameObject* label = fight.get()) label->SetActive(false);
}

}  // namespace menus
