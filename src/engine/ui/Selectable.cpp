#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace eng::ui {

namespace {
// The point where a ray from the rectangle's centre in a direction leaves it.
Vec2 pointOnEdge(const Rect& r, Vec2 dir) {
    float m = std::max(std::fabs(dir.x), std::fabs(dir.y));
    if (m <= 0.f) return r.center();
    dir = dir / m;
    return r.center() + Vec2::Scale(r.size(), dir * 0.5f);
}
}  // namespace

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) {
        if (UiModule* ui = UiModule::of(engine()); ui && ui->eventSystem().currentSelectedGameObject() == &gameObject())
            ui->eventSystem().SetSelectedGameObject(nullptr);
    }
    evaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Transform* t = &transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->isActiveAndEnabled() && !g->interactable) return false;
    return true;
}

void Selectable::Select() {
    UiModule* ui = UiModule::of(engine());
    if (!ui || ui->eventSystem().alreadySelecting()) return;
    ui->eventSystem().SetSelectedGameObject(&gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    if (UiModule* ui = UiModule::of(engine())) {
        ui->registerSelectable(this);
        hasSelection_ = ui->eventSystem().currentSelectedGameObject() == &gameObject();
    }
    evaluateAndTransition(true);
}

void Selectable::OnDisable() {
    if (UiModule* ui = UiModule::of(engine())) ui->unregisterSelectable(this);
    pointerDown_ = pointerInside_ = false;
    hasSelection_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    if (scaleDuration_ <= 0.f) return;
    scaleTime_ += Time::unscaledDeltaTime();
    float t = scaleTime_ / scaleDuration_;
    if (t >= 1.f) {
        scale_ = scaleTo_;
        scaleDuration_ = 0.f;
    } else {
        scale_ = scaleFrom_ + (scaleTo_ - scaleFrom_) * t;
    }
}

void Selectable::evaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition) {
    case Transition::None:
        break;
    case Transition::ColorTint: {
        Color c;
        switch (state) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
        }
        if (Graphic* g = targetGraphic.get()) g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.f : colors.fadeDuration);
        break;
    }
    case Transition::Scale: {
        float s = 1.f;
        switch (state) {
        case SelectionState::Normal: s = scales.normalScale; break;
        case SelectionState::Highlighted: s = scales.highlightedScale; break;
        case SelectionState::Pressed: s = scales.pressedScale; break;
        case SelectionState::Selected: s = scales.selectedScale; break;
        case SelectionState::Disabled: s = scales.disabledScale; break;
        }
        if (instant || scales.duration <= 0.f) {
            scale_ = scaleFrom_ = scaleTo_ = s;
            scaleDuration_ = 0.f;
        } else {
            scaleFrom_ = scale_;
            scaleTo_ = s;
            scaleTime_ = 0.f;
            scaleDuration_ = scales.duration;
        }
        break;
    }
    }
}

Selectable* Selectable::FindSelectable(Vec2 dir) const {
    UiModule* ui = UiModule::of(engine());
    RectTransform* rt = rectTransform();
    if (!ui || !rt) return nullptr;
    dir = dir.normalized();
    Vec2 localDir = rt->InverseTransformDirection(dir);
    Vec2 origin = rt->TransformPoint(pointOnEdge(rt->rect(), localDir));
    Selectable* best = nullptr;
    float bestScore = 0.f;
    for (Selectable* s : ui->selectables()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
        RectTransform* srt = s->rectTransform();
        if (!srt || s->isDestroying()) continue;
        Vec2 v = srt->TransformPoint(srt->rect().center()) - origin;
        float dot = Vec2::Dot(dir, v);
        if (dot <= 0.f) continue;
        // Nearer and straighter ahead wins: dot / distance² favours both.
        float score = dot / v.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform().TransformDirection({-1.f, 0.f}));
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform().TransformDirection({1.f, 0.f}));
    return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform().TransformDirection({0.f, 1.f}));
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(transform().TransformDirection({0.f, -1.f}));
    return nullptr;
}

void Selectable::navigate(MoveDirection dir) {
    Selectable* target = nullptr;
    switch (dir) {
    case MoveDirection::Left: target = FindSelectableOnLeft(); break;
    case MoveDirection::Right: target = FindSelectableOnRight(); break;
    case MoveDirection::Up: target = FindSelectableOnUp(); break;
    case MoveDirection::Down: target = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
    }
    if (target && target->isActiveAndEnabled()) target->Select();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
    pointerDown_ = true;
    evaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    evaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    evaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    evaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    evaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    evaluateAndTransition();
}

void Selectable::OnMove(AxisEventData& e) { navigate(e.moveDir); }

}  // namespace eng::ui
