#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/SystemLanguage.h"

namespace eng {

// What the game asks of the application: frame pacing, the screen, the user's language, the date,
// quitting and outgoing links. One instance per engine; the main loop reads the frame settings and
// the quit request.
class ApplicationServices {
public:
    // Frames per second the loop aims for; zero or less (the default -1) means unlimited, or paced
    // by vertical sync when that is on.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Vertical blanks per frame, 0 (off) to 4; values outside are clamped.
    int vSyncCount() const { return vSyncCount_; }
    void setVSyncCount(int count);

    // Asks the display not to sleep while the game runs.
    bool keepScreenAwake() const { return keepScreenAwake_; }
    void setKeepScreenAwake(bool on) { keepScreenAwake_ = on; }

    // The override when one is set, else the language named by the environment.
    SystemLanguage systemLanguage() const;
    void setLanguageOverride(std::optional<SystemLanguage> language) { languageOverride_ = language; }

    // Local date and time now, or the fixed value a test set.
    DateTime now() const;
    void setNowOverride(std::optional<DateTime> when) { nowOverride_ = when; }
    // Today's local date formatted with a .NET-style format text (see DateTime::ToString).
    std::string todayText(std::string_view format) const { return now().ToString(format); }

    // Asks the main loop to end after the current frame.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Opening links is off unless the settings turn it on; tests never do.
    bool allowOpenUrl() const { return allowOpenUrl_; }
    void setAllowOpenUrl(bool allow) { allowOpenUrl_ = allow; }
    // The program that opens links (xdg-open unless changed).
    const std::string& urlOpener() const { return urlOpener_; }
    void setUrlOpener(std::string program) { urlOpener_ = std::move(program); }

    // Opens the address in the desktop's browser when allowed: the opener runs without a shell with
    // the address as its single argument. Otherwise the address is logged at info level. Addresses
    // must start with a scheme ("https:", "mailto:", ...) and hold no spaces or control characters.
    // True only when the opener was started.
    bool OpenURL(const std::string& url);
    // Every address asked for, in order, whether or not it was opened.
    const std::vector<std::string>& requestedUrls() const { return requestedUrls_; }

    // A text that OpenURL accepts.
    static bool isOpenableUrl(std::string_view url);

private:
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    bool keepScreenAwake_ = false;
    std::optional<SystemLanguage> languageOverride_;
    std::optional<DateTime> nowOverride_;
    bool quitRequested_ = false;
    bool allowOpenUrl_ = false;
    std::string urlOpener_{PlatformSettings::UrlOpener};
    std::vector<std::string> requestedUrls_;
};

}  // namespace eng
