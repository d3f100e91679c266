#pragma once
#include <string>

#include "core/Settings.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace eng {
class AdvertProvider;
struct AdvertError;
}  // namespace eng

namespace core {

// Keeps one interstitial (full-screen) advert loaded through the engine's advert provider and
// shows it when the match manager asks. Persistent, one at a time. Failed loads are retried
// without limit after 2, 4, 8, 16, 32 and then 64 seconds; a closed or failed advert is followed
// by a fresh load one frame later. The provider's events arrive on the main thread.
class adsManager : public eng::Component {
public:
    enum class AdState { Idle = 0, Loading = 1, Ready = 2, Showing = 3 };

    static eng::Ref<adsManager> Instance;

    // Delays of the start-up, in seconds of game time.
    static constexpr float StartDelay = 0.55f;
    static constexpr float FirstLoadDelay = 0.5f;
    // Retry delays grow as 2^failures up to 2^6 seconds.
    static constexpr int MaxRetryExponent = 6;

    std::string interstitialUnitId{Settings::InterstitialUnitId};
    AdState state = AdState::Idle;
    // Set once the start-up has begun; nothing loads or shows before.
    bool adsStarted = false;
    bool callbacksRegistered = false;
    // Failed loads since the last successful one.
    int loadAttempts = 0;
    // Show requests so far, shown or not (for the log and for tests).
    int showRequests = 0;

    void Awake() override;
    void Start() override { InitAds(); }
    void OnDestroy() override;

    // Begins the start-up once: after StartDelay the provider is set up and initialised, and
    // FirstLoadDelay after it is ready the first advert is requested.
    void InitAds();
    // Requests an advert unless one is loaded, loading or on screen.
    void LoadInterstitial();
    bool CanShowInterstitial();
    // Shows the loaded advert, or only logs when none can be shown; nothing is queued.
    void ShowInterstitial();

    // Seconds before the retry after the given number of failed loads in a row.
    static float retryDelay(int failedLoads);
    static const char* stateName(AdState s);

private:
    eng::AdvertProvider& provider();
    // The advertising service's key: the installation's when set, else the built-in one.
    static std::string sdkKey();

    eng::Routine startUp();
    eng::Routine loadAfterReady();
    eng::Routine reload();

    void registerAdCallbacks();
    void onSdkInitialized();
    void onInterstitialLoaded(const std::string& unit);
    void onInterstitialLoadFailed(const std::string& unit, const eng::AdvertError& error);
    void onInterstitialDisplayed(const std::string& unit);
    void onInterstitialDisplayFailed(const std::string& unit, const eng::AdvertError& error);
    void onInterstitialHidden(const std::string& unit);
    void onInterstitialClicked(const std::string& unit);
    void onInterstitialRevenuePaid(const std::string& unit, double revenue);

    // The provider the handlers were attached to, and their subscriptions.
    eng::AdvertProvider* subscribed_ = nullptr;
    eng::EventToken sdkInitToken_;
    eng::EventToken loadedToken_, loadFailedToken_, displayedToken_, displayFailedToken_, hiddenToken_, clickedToken_,
        revenueToken_;
};

// Asks the running advert manager for an interstitial; logs when there is none.
void showInterstitialAdvert();
// An interstitial is on screen (or closing this frame): the match leaves the keys and the focus
// to it.
bool advertOnScreen();

}  // namespace core
