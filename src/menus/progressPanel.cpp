/*
 * Builds and moves the reward track window. Start fetches the scroll view's parts and starts the
 * card routine, which makes the cards over several frames, waits, and then lays out the bar and
 * scrolls to the player's progress. Cards, marker and bar share one scale, experience over the
 * track's ceiling, and both singletons are looked up at each use because either may be absent. The
 * slide is separate from the building: opening and closing move the window between its home and a
 * spot one canvas height below.
 */
#include "menus/progressPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GAME_STATE.h"
#include "core/RewardTrack.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTweens.h"
#include "menus/ItemExp_UI.h"
#include "menus/MenuSettings.h"
#include "menus/RewardCard.h"

namespace menus {

namespace {

using eng::ui::RectTransform;
using Axis = RectTransform::Axis;

// The experience at the end of the track when there is no match set-up to ask.
constexpr float kDefaultMaxExp = 291.f;

void setX(RectTransform* rt, float x) {
    if (!rt) return;
    rt->setAnchoredPosition({x, rt->anchoredPosition().y});
}

// The width is held at 0 or more because the callers' inner width goes negative when the content
// is narrower than its two paddings, under 110 units at a padding of 55.
void setWidth(RectTransform* rt, float width) {
    if (rt) rt->SetSizeWithCurrentAnchors(Axis::Horizontal, std::max(width, 0.f));
}

}  // namespace

// ---- Start ---------------------------------------------------------------------------------------

void progressPanel::Awake() {
    // The window is at home as the scene places it, and starts out of sight below.
    if (RectTransform* w = windowRect()) {
        // Home must be read before the window moves, since hiddenPosition is worked out from it.
        home_ = w->anchoredPosition();
        w->setAnchoredPosition(hiddenPosition());
    }
    // The panel stays as the scene left it until this fires; if the window was opened in the
    // meantime, hideIfClosed leaves it showing.
    Invoke(Settings::CallHideIfClosed, HideDelay, [this] { hideIfClosed(); });
}

void progressPanel::Start() {
    if (eng::ui::ScrollRect* s = scrollRect.get()) {
        // A scroll view without a viewport of its own serves as its own viewport.
        viewport = s->viewport ? s->viewport : eng::Ref<eng::GameObject>(&s->gameObject());
        content = s->content;
    }
    StartRoutine(buildRewardRows());
}

void progressPanel::OnDestroy() {
    // The scroll tween is tied to the view's lifetime, not to this panel's, so it has to be
    // stopped by hand here.
    if (scrollTween_) scrollTween_->Kill();
    scrollTween_.reset();
}

// ---- Cards ---------------------------------------------------------------------------------------

eng::Routine progressPanel::buildRewardRows() {
    if (!prefabItem) {
        eng::Log::Error("progressPanel: no card template; the reward track is not shown");
        co_return;
    }
    // The content is as long as the whole track's experience takes.
    if (RectTransform* c = RectTransform::Of(contentGO.get()))
        c->SetSizeWithCurrentAnchors(Axis::Horizontal, 2.f * markerPadding + trackTop() * xpSpacing);
    for (int i = 0;; ++i) {
        // Read afresh at every step: the save manager or the cards' parent may be gone meanwhile.
        const core::SaveManager* save = core::SaveManager::Instance.get();
        if (!save || !contentGO) co_return;
        // This reference is used only up to the next co_await; holding it across a frame could
        // leave it dangling if the save manager went away.
        const auto& rewards = save->rewardTrack.rewards;
        if (i >= static_cast<int>(rewards.size())) break;
        buildCard(i, rewards[static_cast<size_t>(i)], save->debugXp);
        // The first card alone in the first frame, then five a frame.
        if (i % CardsPerFrame == 0) co_await eng::NextFrame{};
    }
    // Set once the last card is made, so it turns true before the bar and marker are laid out,
    // which happens after the delay and one more frame.
    rowsBuilt_ = true;
    co_await eng::WaitForSeconds{LayoutDelay};
    StartRoutine(layoutAfterRows());
}

eng::Routine progressPanel::layoutAfterRows() {
    co_await eng::NextFrame{};
    layoutProgressBar();
    scrollToProgress();
}

void progressPanel::buildCard(int index, const core::RewardDefinition& reward, float xp) {
    eng::GameObject* parent = contentGO.get();
    eng::GameObject* go = eng::Instantiate(prefabItem, {}, 0.f, &parent->transform());
    if (!go) return;
    ItemExp_UI* card = go->GetComponent<ItemExp_UI>();
    if (!card) {
        eng::Log::Error("progressPanel: the card template has no ItemExp_UI; card ", index, " is left out");
        // A copy without an ItemExp_UI cannot be filled in, so it is removed and not counted;
        // cardCount_ can therefore be lower than the number of rewards.
        eng::Destroy(go);
        return;
    }
    ++cardCount_;
    const float x = cardX(static_cast<float>(reward.requiredXp));
    if (RectTransform* rt = RectTransform::Of(go)) rt->setAnchoredPosition({x, cardY});
    // The content grows to hold every card, with the padding past the last one.
    if (RectTransform* c = RectTransform::Of(parent); c && c->rect().width < x + markerPadding)
        c->SetSizeWithCurrentAnchors(Axis::Horizontal, x + markerPadding);

    RewardCard::show(*card, reward);
    // The comparison is strict: with 20 required, 19 experience greys the outline and exactly 20
    // leaves it as RewardCard::show made it.
    if (xp < static_cast<float>(reward.requiredXp))
        if (eng::ui::Image* outline = card->contour.get()) outline->color = RewardCard::LockedContour;
}

eng::Color progressPanel::getColIcon(int index) const {
    const core::SaveManager* save = core::SaveManager::Instance.get();
    // An index outside the track, or no save manager, gives the fallback colour and a warning in
    // place of a read past the end.
    if (!save || index < 0 || index >= static_cast<int>(save->rewardTrack.rewards.size())) {
        eng::Log::Warn("progressPanel: no reward at ", index, "; its colour is the plain one");
        return RewardCard::colour(static_cast<core::WeaponVariantType>(-1), core::RewardType::Weapon);
    }
    return RewardCard::colour(save->rewardTrack.rewards[static_cast<size_t>(index)]);
}

// ---- Bar and scrolling -----------------------------------------------------------------------------

float progressPanel::trackTop() const {
    const core::GAME_STATE* state = core::GAME_STATE::instance.get();
    const float top = state ? state->MAX_EXP : kDefaultMaxExp;
    // The result is always finite and above 0, so cardX can divide by it and the content gets a
    // usable length.
    return top > 0.f && std::isfinite(top) ? top : kDefaultMaxExp;
}

float progressPanel::cardX(float requiredXp) const {
    const RectTransform* c = RectTransform::Of(contentGO.get());
    const float inner = c ? c->rect().width - 2.f * markerPadding : trackTop() * xpSpacing;
    // With a ceiling of 291, 56 units a point and a padding of 55, the content is 16406 wide and
    // the inner part 16296, so a card at 97 experience stands at 55 + 16296 / 3 = 5487.
    // Requirements above the ceiling are clamped to the far end.
    return markerPadding + std::clamp(requiredXp / trackTop(), 0.f, 1.f) * inner;
}

float progressPanel::progressRatio() const {
    const core::SaveManager* save = core::SaveManager::Instance.get();
    const core::GAME_STATE* state = core::GAME_STATE::instance.get();
    const float xp = save ? save->debugXp : 0.f;
    const float top = state ? state->MAX_EXP : kDefaultMaxExp;
    // A ceiling the remote configuration set to 0 or below would make no ratio at all.
    if (!(top > 0.f)) return 1.f;
    const float r = xp / top;
    // NaN would pass through the clamp unchanged, as its comparisons are all false, and end up in
    // positions and widths.
    if (std::isnan(r)) return 0.f;
    return std::clamp(r, 0.f, 1.f);
}

void progressPanel::layoutProgressBar() {
    RectTransform* c = RectTransform::Of(content.get());
    if (!c) return;
    // A content 1110 wide with a padding of 55 has an inner width of 1000; at a ratio of 0.25 the
    // marker goes to 305 and the fill starts at 55 and is 250 wide.
    const float r = progressRatio();
    const float inner = c->rect().width - 2.f * markerPadding;
    setX(RectTransform::Of(currentXPMarker.get()), markerPadding + r * inner);
    RectTransform* bg = RectTransform::Of(progressBarBackground.get());
    setX(bg, markerPadding);
    setWidth(bg, inner);
    RectTransform* fill = RectTransform::Of(progressBarFill.get());
    setX(fill, markerPadding);
    setWidth(fill, r * inner);
}

void progressPanel::scrollToProgress() {
    // The previous scroll is stopped first, or two tweens would write the same scroll position
    // each frame.
    if (scrollTween_) scrollTween_->Kill();
    scrollTween_.reset();
    eng::ui::ScrollRect* view = scrollRect.get();
    if (!view) return;
    // The callback holds a Ref and checks it at each step, so it does not touch a view that has
    // been destroyed.
    eng::Ref<eng::ui::ScrollRect> ref(view);
    scrollTween_ = eng::tween::Float(
        view->horizontalNormalizedPosition(), progressRatio(), ScrollTime,
        [ref](float v) {
            if (eng::ui::ScrollRect* s = ref.get()) s->setHorizontalNormalizedPosition(v);
        },
        view->lifetimeToken(), view);
    // It runs while the game is paused too.
    scrollTween_->SetEase(eng::tween::Ease::OutCubic).SetUpdate(true);
}

void progressPanel::Setup(float /*current*/, float max) {
    // The ceiling is stored before the layout because progressRatio reads it back from the game
    // state.
    if (core::GAME_STATE* state = core::GAME_STATE::instance.get()) state->MAX_EXP = max;
    layoutProgressBar();
    scrollToProgress();
}

// ---- Window ----------------------------------------------------------------------------------------

RectTransform* progressPanel::windowRect() const { return RectTransform::Of(window.get()); }

float progressPanel::canvasHeight() const {
    RectTransform* w = windowRect();
    if (!w) return 0.f;
    // The root canvas (the last one going up) shows the screen's height at its scale; measured
    // from the screen, so it holds before the canvas has first fitted itself.
    eng::ui::Canvas* root = nullptr;
    for (eng::Transform* t = w; t; t = t->parent())
        if (eng::ui::Canvas* c = t->gameObject().GetComponent<eng::ui::Canvas>()) root = c;
    const eng::ui::UiModule* ui = eng::ui::UiModule::of(engine());
    // Without a canvas or UI module the height is 0, which makes the hidden position equal to
    // home; the window then hides only by being deactivated.
    if (!root || !ui) return 0.f;
    const eng::Vec2 screen = ui->screenSize();
    const float scale = root->scaleFor(screen);
    // A screen 1080 high at a scale of 1.5 gives 720 canvas units.
    return scale > 0.f ? screen.y / scale : 0.f;
}

eng::Vec2 progressPanel::hiddenPosition() const { return home_ - eng::Vec2{0.f, canvasHeight()}; }

bool progressPanel::panelShown() const {
    const eng::GameObject* go = panel ? panel.get() : &gameObject();
    return go->activeSelf();
}

void progressPanel::showPanel(bool shown) {
    eng::GameObject* go = panel ? panel.get() : &gameObject();
    if (go->activeSelf() != shown) go->SetActive(shown);
}

void progressPanel::hideIfClosed() {
    if (!isOpening) showPanel(false);
}

void progressPanel::OpenWindow() {
    isOpening = true;
    RectTransform* w = windowRect();
    // Moved below before the panel is shown, so that it does not appear at its old place first.
    if (w) w->setAnchoredPosition(hiddenPosition());
    showPanel(true);
    if (w) {
        // A closing slide may still be running; it is stopped before the position is set again, so
        // that it cannot pull against the new slide.
        eng::tween::Kill(w);
        w->setAnchoredPosition(hiddenPosition());
    }
    slideIn();
}

void progressPanel::slideIn() {
    RectTransform* w = windowRect();
    if (!w) return;
    // The first opening takes 0.35 s by default and later ones 0.35 / 1.5, about 0.23 s.
    const float duration = openedBefore_ ? animationTime / ReopenSpeedUp : animationTime;
    openedBefore_ = true;
    // OutBack carries the window a little past home before it settles.
    eng::tween::AnchorPos(*w, home_, duration)->SetEase(eng::tween::Ease::OutBack);
}

void progressPanel::CloseWindow() {
    isOpening = false;
    RectTransform* w = windowRect();
    if (!w) {
        // With no rectangle to slide there is no tween whose end could hide the panel, so it is
        // hidden here.
        showPanel(false);
        return;
    }
    eng::tween::Kill(w);
    // The callback captures this, so the tween is linked to the panel's lifetime. By default the
    // slide takes 0.35 * 0.5 = 0.175 s, and the panel stays active until it ends.
    eng::tween::AnchorPos(*w, hiddenPosition(), animationTime * CloseTimeFactor)
        ->SetEase(eng::tween::Ease::InBack)
        .SetLink(lifetimeToken())
        .OnComplete([this] { showPanel(false); });
}

}  // namespace menus
