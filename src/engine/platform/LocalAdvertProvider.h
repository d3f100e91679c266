#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/platform/AdvertProvider.h"
#include "engine/platform/StandInService.h"
#include "engine/platform/StandInSettings.h"

namespace eng {

class Engine;
class GameObject;

// Adverts without an advertising network: initialising takes a frame, a load takes
// loadSeconds of real time, and showing puts a full-screen placeholder panel with a close
// button over every canvas. While it shows it holds game time (as a pause does) and keeps the
// focus on its close button; Enter, Escape, the gamepad's South, East or Start, a click on the
// button or closeAdvert close it, and the time scale and the focus come back as they were. It
// belongs to the scene it opened in and counts as closed when that scene goes. Events are
// delivered by tick() on the main thread, never inside the call that caused them.
class LocalAdvertProvider : public AdvertProvider, public StandInService {
public:
    explicit LocalAdvertProvider(Engine& engine);
    ~LocalAdvertProvider() override;

    void setSdkKey(const std::string& key) override { key_ = key; }
    void setExtraParameter(const std::string& name, const std::string& value) override;
    void initialize() override;
    bool isInitialized() const override { return initialized_; }
    bool isInterstitialReady(const std::string& unitId) const override { return ready_.count(unitId) != 0; }
    void loadInterstitial(const std::string& unitId) override;
    void showInterstitial(const std::string& unitId) override;
    void tick(Engine& engine) override;

    // The placeholder on screen, or null.
    GameObject* placeholder() const { return panel_.get(); }
    // Its close button, or null.
    GameObject* closeButton() const { return close_.get(); }
    // Closes the placeholder as the player's close button does.
    void closeAdvert();
    // The next `count` loads fail (to try a game's retry path by hand).
    void failNextLoads(int count) { failLoads_ = count; }

    float loadSeconds = StandInSettings::AdvertLoadSeconds;

private:
    struct Load {
        std::string unit;
        float remaining = 0.f;
    };
    void later(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void buildPlaceholder();
    // A close key or button went down this frame.
    bool closeAsked(Engine& engine) const;

    Engine* engine_;
    std::string key_;
    bool initRequested_ = false;
    bool initialized_ = false;
    std::vector<Load> loading_;
    std::set<std::string> ready_;
    std::vector<std::function<void()>> deferred_;
    Ref<GameObject> panel_;
    Ref<GameObject> close_;
    // What was focused, and the time scale, before the placeholder came up.
    Ref<GameObject> focusBefore_;
    float timeScaleBefore_ = 1.f;
    std::string shownUnit_;
    bool showing_ = false;
    int failLoads_ = 0;
};

}  // namespace eng
