#include "core/adsManager.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"

namespace core {

eng::Ref<adsManager> adsManager::Instance;

void adsManager::Awake() {
    if (!eng::ClaimSingleInstance(Instance, this)) return;
    eng::DontDestroyOnLoad(&gameObject());
}

void adsManager::ShowInterstitial() {
    ++showRequests;
    eng::Log::Info("adsManager: interstitial requested (no advertising service)");
}

void showInterstitialAdvert() {
    if (adsManager* ads = adsManager::Instance.get()) ads->ShowInterstitial();
    else eng::Log::Info("adsManager: no advert manager; no interstitial shown");
}

}  // namespace core
