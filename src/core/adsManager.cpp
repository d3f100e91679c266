/*
 * Keeps one interstitial advert loaded ahead of time and shows it on request. InitAds starts a
 * delayed routine that attaches the handlers, configures the provider and initializes it; a
 * further delay leads to the first LoadInterstitial. From there provider events drive the state:
 * Idle to Loading to Ready, then Showing until the advert is closed or fails to show, when reload
 * starts the next round. A failed load returns to Idle and schedules a retry.
 */
#include "core/adsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"
#include "engine/platform/AdvertProvider.h"
#include "engine/platform/StandIns.h"

namespace core {

eng::Ref<adsManager> adsManager::Instance;

namespace {
std::string key(std::string_view s) { return std::string(s); }
}  // namespace

void adsManager::Awake() {
    // A duplicate that loses the claim must not be kept across scene loads.
    if (!eng::ClaimSingleInstance(Instance, this)) return;
    eng::DontDestroyOnLoad(&gameObject());
}

void adsManager::OnDestroy() {
    // An instance that never attached a handler, such as a duplicate, has nothing to remove.
    if (!callbacksRegistered && !sdkInitToken_) return;
    // Only the provider the handlers were attached to, and only while it is still the engine's.
    eng::AdvertProvider* ads = engine().service<eng::AdvertProvider>();
    // subscribed_ is only compared here, not dereferenced, since the engine may hold a different
    // provider by now.
    if (!ads || ads != subscribed_) return;
    ads->sdkInitialized.remove(sdkInitToken_);
    ads->interstitialLoaded.remove(loadedToken_);
    ads->interstitialLoadFailed.remove(loadFailedToken_);
    ads->interstitialDisplayed.remove(displayedToken_);
    ads->interstitialDisplayFailed.remove(displayFailedToken_);
    ads->interstitialHidden.remove(hiddenToken_);
    ads->interstitialClicked.remove(clickedToken_);
    ads->interstitialRevenuePaid.remove(revenueToken_);
}

eng::AdvertProvider& adsManager::provider() { return eng::platform::adverts(engine()); }

std::string adsManager::sdkKey() {
    const char* fromInstallation = std::getenv(key(Settings::AdvertSdkKeyVariable).c_str());
    // A variable that is set but empty counts as unset.
    return (fromInstallation && *fromInstallation) ? std::string(fromInstallation) : key(Settings::AdvertSdkKey);
}

float adsManager::retryDelay(int failedLoads) {
    // The delay is 2 to the power of the failure count, in seconds: below the cap, 1 failure gives
    // 2 s, 2 give 4 s and 3 give 8 s. Past MaxRetryExponent it stops growing.
    return std::ldexp(1.f, std::clamp(failedLoads, 0, MaxRetryExponent));
}

const char* adsManager::stateName(AdState s) {
    switch (s) {
    case AdState::Idle: return "Idle";
    case AdState::Loading: return "Loading";
    case AdState::Ready: return "Ready";
    case AdState::Showing: return "Showing";
    }
    return "?";
}

// ---- Start-up -----------------------------------------------------------------------------------

void adsManager::InitAds() {
    // A duplicate waiting for its removal starts nothing.
    if (Instance.get() != this || adsStarted) return;
    // Set before the routine's first wait, so a second call during the start delay cannot begin
    // another start-up.
    adsStarted = true;
    StartRoutine(startUp());
}

eng::Routine adsManager::startUp() {
    eng::Log::Info("adsManager: starting the advert service in ", StartDelay, " s");
    co_await eng::WaitForSeconds{StartDelay};
    // Handlers are attached before the service starts, so no event it raises while initializing is
    // missed.
    registerAdCallbacks();
    eng::AdvertProvider& ads = provider();
    subscribed_ = &ads;
    sdkInitToken_ = ads.sdkInitialized.add(this, [this] { onSdkInitialized(); });
    ads.setSdkKey(sdkKey());
    ads.setExtraParameter(key(Settings::AdvertExtraParameterName), key(Settings::AdvertExtraParameterValue));
    // A service that an earlier instance already started announces nothing again.
    if (ads.isInitialized()) onSdkInitialized();
    else ads.initialize();
}

void adsManager::registerAdCallbacks() {
    if (callbacksRegistered) return;
    callbacksRegistered = true;
    eng::AdvertProvider& ads = provider();
    subscribed_ = &ads;
    loadedToken_ = ads.interstitialLoaded.add(this, [this](const std::string& u) { onInterstitialLoaded(u); });
    loadFailedToken_ = ads.interstitialLoadFailed.add(
        this, [this](const std::string& u, const eng::AdvertError& e) { onInterstitialLoadFailed(u, e); });
    displayedToken_ = ads.interstitialDisplayed.add(this, [this](const std::string& u) { onInterstitialDisplayed(u); });
    clickedToken_ = ads.interstitialClicked.add(this, [this](const std::string& u) { onInterstitialClicked(u); });
    hiddenToken_ = ads.interstitialHidden.add(this, [this](const std::string& u) { onInterstitialHidden(u); });
    displayFailedToken_ = ads.interstitialDisplayFailed.add(
        this, [this](const std::string& u, const eng::AdvertError& e) { onInterstitialDisplayFailed(u, e); });
    revenueToken_ =
        ads.interstitialRevenuePaid.add(this, [this](const std::string& u, double r) { onInterstitialRevenuePaid(u, r); });
}

void adsManager::onSdkInitialized() {
    eng::Log::Info("adsManager: advert service ready; first advert in ", FirstLoadDelay, " s");
    StartRoutine(loadAfterReady());
}

eng::Routine adsManager::loadAfterReady() {
    co_await eng::WaitForSeconds{FirstLoadDelay};
    LoadInterstitial();
}

eng::Routine adsManager::reload() {
    // Waiting a frame lets the provider finish its hidden or failed event before a new load is
    // asked of it.
    co_await eng::NextFrame{};
    // LoadInterstitial refuses to run while the state is Showing, so the state is reset first.
    state = AdState::Idle;
    LoadInterstitial();
}

// ---- Loading and showing ------------------------------------------------------------------------

void adsManager::LoadInterstitial() {
    // Ready is let through: if the provider no longer holds the advert a new load starts,
    // otherwise Ready is simply confirmed below.
    if (!adsStarted || state == AdState::Loading || state == AdState::Showing) return;
    eng::AdvertProvider& ads = provider();
    if (ads.isInterstitialReady(interstitialUnitId)) {
        state = AdState::Ready;
        return;
    }
    eng::Log::Info("adsManager: loading an interstitial");
    // Set before the call, so a provider that answers immediately has its Ready or Idle kept
    // rather than overwritten.
    state = AdState::Loading;
    ads.loadInterstitial(interstitialUnitId);
}

bool adsManager::CanShowInterstitial() {
    const bool providerReady = provider().isInterstitialReady(interstitialUnitId);
    eng::Log::Info("adsManager: started ", adsStarted, ", state ", stateName(state), ", advert ready ", providerReady);
    // Both views must agree, as the provider may have dropped an advert since the loaded event set
    // Ready.
    return adsStarted && state == AdState::Ready && providerReady;
}

void adsManager::ShowInterstitial() {
    // Counts requests, including those that show nothing.
    ++showRequests;
    if (!CanShowInterstitial()) {
        eng::Log::Info("adsManager: no interstitial to show");
        return;
    }
    eng::Log::Info("adsManager: showing the interstitial");
    // Showing starts here rather than at the displayed event, so a second request in between is
    // refused.
    state = AdState::Showing;
    provider().showInterstitial(interstitialUnitId);
}

// ---- Provider events ----------------------------------------------------------------------------

void adsManager::onInterstitialLoaded(const std::string& unit) {
    if (unit != interstitialUnitId) return;
    eng::Log::Info("adsManager: interstitial loaded");
    // A success resets the back-off, so the next failure starts again from the shortest retry
    // delay.
    loadAttempts = 0;
    state = AdState::Ready;
}

void adsManager::onInterstitialLoadFailed(const std::string& unit, const eng::AdvertError& error) {
    if (unit != interstitialUnitId) return;
    eng::Log::Warn("adsManager: interstitial load failed: ", error.message);
    state = AdState::Idle;
    // Raised before the delay is computed, so the first failure passes 1 to retryDelay.
    loadAttempts += 1;
    const std::string call = key(Settings::CallLoadInterstitial);
    // Cancelling the earlier timed call first keeps at most one retry pending under this name.
    CancelInvoke(call);
    Invoke(call, retryDelay(loadAttempts), [this] { LoadInterstitial(); });
}

void adsManager::onInterstitialDisplayed(const std::string& unit) {
    if (unit != interstitialUnitId) return;
    eng::Log::Info("adsManager: interstitial on screen");
    state = AdState::Showing;
}

void adsManager::onInterstitialDisplayFailed(const std::string& unit, const eng::AdvertError& error) {
    if (unit != interstitialUnitId) return;
    eng::Log::Warn("adsManager: interstitial could not be shown: ", error.message);
    // The state is still Showing from ShowInterstitial; reload clears it and loads again without
    // the growing delay used for failed loads.
    StartRoutine(reload());
}

void adsManager::onInterstitialHidden(const std::string& unit) {
    if (unit != interstitialUnitId) return;
    eng::Log::Info("adsManager: interstitial closed");
    StartRoutine(reload());
}

void adsManager::onInterstitialClicked(const std::string&) { eng::Log::Info("adsManager: interstitial clicked"); }

void adsManager::onInterstitialRevenuePaid(const std::string&, double revenue) {
    eng::Log::Info("adsManager: interstitial revenue ", revenue);
}

void showInterstitialAdvert() {
    if (adsManager* ads = adsManager::Instance.get()) ads->ShowInterstitial();
    else eng::Log::Info("adsManager: no advert manager; no interstitial shown");
}

bool advertOnScreen() {
    adsManager* ads = adsManager::Instance.get();
    // Also true between the show request and the displayed event, and after closing until reload
    // has reset the state.
    return ads && ads->state == adsManager::AdState::Showing;
}

}  // namespace core
