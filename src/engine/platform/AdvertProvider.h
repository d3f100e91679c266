#pragma once
#include <string>

#include "engine/object/Event.h"

namespace eng {

struct AdvertError {
    int code = 0;
    std::string message;
};

// An advertising mediation service with interstitial (full-screen) adverts, by role: what the
// game needs of a real SDK, which can replace the local stand-in behind this interface. Every
// event arrives on the main thread and names the advert unit it concerns.
class AdvertProvider {
public:
    virtual ~AdvertProvider() = default;

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void setExtraParameter(const std::string& name, const std::string& value) = 0;
    // Starts the service; sdkInitialized fires when it is ready.
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isInterstitialReady(const std::string& unitId) const = 0;
    // Loads one advert of the unit; loaded or load failed follows.
    virtual void loadInterstitial(const std::string& unitId) = 0;
    // Shows the loaded advert; displayed (then hidden when the player closes it) or display
    // failed follows.
    virtual void showInterstitial(const std::string& unitId) = 0;

    Event<> sdkInitialized;
    Event<const std::string&> interstitialLoaded;
    Event<const std::string&, const AdvertError&> interstitialLoadFailed;
    Event<const std::string&> interstitialDisplayed;
    Event<const std::string&, const AdvertError&> interstitialDisplayFailed;
    Event<const std::string&> interstitialClicked;
    Event<const std::string&> interstitialHidden;
    Event<const std::string&, double> interstitialRevenuePaid;
};

}  // namespace eng
