/*
 * Plays the life of an interstitial advert with local state only: a unit moves from loading_ to
 * ready_ when its countdown in tick() runs out, and showing it takes it out again, so a further
 * show needs a further load. Results are queued with later() or raised by tick() itself. Loads are
 * accepted only after initialize() and a following tick.
 */
#include "engine/platform/LocalAdvertProvider.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"

namespace eng {

LocalAdvertProvider::LocalAdvertProvider(Engine& engine) : engine_(&engine) {}

LocalAdvertProvider::~LocalAdvertProvider() = default;

void LocalAdvertProvider::setExtraParameter(const std::string& name, const std::string& value) {
    Log::Debug("adverts (local): parameter ", name, " = ", value);
}

void LocalAdvertProvider::initialize() {
    if (initRequested_) return;
    initRequested_ = true;
    if (key_.empty()) Log::Warn("adverts (local): initialising without an SDK key");
    // The flag flips with the event, not in initialize(), so a load asked for before the next tick
    // is still refused with code -1.
    later([this] {
        initialized_ = true;
        Log::Info("adverts (local): initialised");
        sdkInitialized.invoke();
    });
}

void LocalAdvertProvider::loadInterstitial(const std::string& unitId) {
    if (!initialized_) {
        later([this, unitId] { interstitialLoadFailed.invoke(unitId, AdvertError{-1, "the advert service is not initialised"}); });
        return;
    }
    // A unit that is ready or still loading is not loaded twice: the repeated request ends here or
    // in the loop below, without an event.
    if (ready_.count(unitId)) return;
    for (const Load& l : loading_)
        if (l.unit == unitId) return;
    loading_.push_back({unitId, loadSeconds});
}

void LocalAdvertProvider::showInterstitial(const std::string& unitId) {
    // Tested before ready_ is touched, so a unit refused because another advert is up stays
    // loaded.
    if (showing_) {
        later([this, unitId] { interstitialDisplayFailed.invoke(unitId, AdvertError{2, "an advert is already on screen"}); });
        return;
    }
    if (!ready_.count(unitId)) {
        later([this, unitId] { interstitialDisplayFailed.invoke(unitId, AdvertError{1, "no advert loaded for this unit"}); });
        return;
    }
    ready_.erase(unitId);
    showing_ = true;
    shownUnit_ = unitId;
    buildPlaceholder();
    later([this, unitId] { interstitialDisplayed.invoke(unitId); });
}

void LocalAdvertProvider::buildPlaceholder() {
    engine_->makeCurrent();
    ui::UiModule& module = ui::install(*engine_);
    // Focus and time scale are saved before the lines below change them; read later, the scale
    // would be 0 and closeAdvert() would leave the game frozen.
    focusBefore_ = Ref<GameObject>(module.eventSystem().currentSelectedGameObject());
    timeScaleBefore_ = engine_->clock().timeScale;
    engine_->clock().timeScale = 0.f;
    // Part of the current scene: a scene change takes it away (and tick counts it as closed).
    GameObject* canvas = ui::UiFactory::CreateCanvas("Advert Placeholder", StandInSettings::AdvertCanvasSortingOrder);
    // Covers the whole screen and takes every pointer while it is up.
    ui::UiFactory::CreatePanel(&canvas->transform(), "Panel", Color(0.08f, 0.08f, 0.1f, 0.96f));
    ui::Text* title = ui::UiFactory::CreateText(&canvas->transform(), "Title", std::string(StandInSettings::AdvertPlaceholderText),
                                                96.f, {1200.f, 200.f});
    title->color = Color::white();
    ui::Button* close = ui::UiFactory::CreateButton(&canvas->transform(), "Close", std::string(StandInSettings::AdvertCloseText),
                                                    {220.f, 90.f});
    ui::RectTransform* cr = ui::RectTransform::Of(close->gameObject());
    cr->setAnchorsAndPivot({1.f, 1.f}, {1.f, 1.f});
    cr->setAnchoredPosition({-40.f, -40.f});
    close->onClick.add([this] { closeAdvert(); });
    module.eventSystem().SetSelectedGameObject(&close->gameObject());
    panel_ = Ref<GameObject>(canvas);
    close_ = Ref<GameObject>(&close->gameObject());
}

bool LocalAdvertProvider::closeAsked(Engine& engine) const {
    InputModule* module = engine.module<InputModule>();
    if (!module) return false;
    const InputSystem& input = module->system();
    if (input.keyboard().wasPressedThisFrame(Key::Enter) || input.keyboard().wasPressedThisFrame(Key::Escape)) return true;
    for (int slot : input.gamepads().slots())
        if (const Gamepad* pad = input.gamepads().slot(slot))
            for (GamepadButton b : {GamepadButton::South, GamepadButton::East, GamepadButton::Start})
                if (pad->wasPressedThisFrame(b)) return true;
    return false;
}

void LocalAdvertProvider::closeAdvert() {
    // The button, the keys, a vanished panel and outside callers all end here; this test makes one
    // showing restore the state and queue its hidden event only once.
    if (!showing_) return;
    if (GameObject* p = panel_.get()) Destroy(p);
    panel_.reset();
    close_.reset();
    showing_ = false;
    engine_->clock().timeScale = timeScaleBefore_;
    if (ui::UiModule* module = engine_->module<ui::UiModule>()) {
        GameObject* before = focusBefore_.get();
        module->eventSystem().SetSelectedGameObject(before && before->activeInHierarchy() ? before : nullptr);
    }
    focusBefore_.reset();
    // A copy, because showing_ is already false: a new show before the next tick would overwrite
    // shownUnit_ while this event is still waiting.
    std::string unit = shownUnit_;
    later([this, unit] {
        Log::Info("adverts (local): advert closed");
        interstitialHidden.invoke(unit);
    });
}

void LocalAdvertProvider::tick(Engine& engine) {
    // A placeholder removed by someone else (a scene reset) counts as closed.
    if (showing_ && !panel_) closeAdvert();
    if (showing_) {
        if (closeAsked(engine)) {
            closeAdvert();
        } else if (ui::UiModule* module = engine.module<ui::UiModule>()) {
            // A click on the panel's body takes the focus off the button: it goes straight back.
            GameObject* close = close_.get();
            if (close && module->eventSystem().currentSelectedGameObject() != close)
                module->eventSystem().SetSelectedGameObject(close);
        }
    }

    // The queue is emptied before it runs, since a handler may call later(), and growing the
    // vector under the loop would break its iterators. What handlers queue now waits for the next
    // tick.
    std::vector<std::function<void()>> now = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : now) fn();

    float dt = engine.clock().unscaledDeltaTime;
    // Finished loads are gathered first and reported after the loop, as a handler may call
    // loadInterstitial(), which appends to loading_.
    std::vector<Load> done;
    for (auto it = loading_.begin(); it != loading_.end();) {
        // With 0.05 s to wait and frames of 0.02 s, the rest goes 0.03, 0.01, -0.01 and the load
        // ends in the third tick.
        it->remaining -= dt;
        if (it->remaining <= 0.f) {
            done.push_back(*it);
            it = loading_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Load& l : done) {
        // After failNextLoads(2) the next two finished loads fail and the third succeeds.
        if (failLoads_ > 0) {
            --failLoads_;
            interstitialLoadFailed.invoke(l.unit, AdvertError{3, "no fill (simulated)"});
        } else {
            // Marked ready before the event, so a handler can show the unit at once.
            ready_.insert(l.unit);
            interstitialLoaded.invoke(l.unit);
        }
    }
}

}  // namespace eng
