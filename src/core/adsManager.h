#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// Keeps one interstitial advert ready and shows it when the match manager asks. Persistent, one
// at a time. This base only logs the request; the advertising service fills it in.
class adsManager : public eng::Component {
public:
    static eng::Ref<adsManager> Instance;

    void Awake() override;
    virtual void ShowInterstitial();
    // Requests made so far (for the log and for tests).
    int showRequests = 0;
};

// Asks the running advert manager for an interstitial; logs when there is none.
void showInterstitialAdvert();

}  // namespace core
