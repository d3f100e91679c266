#pragma once
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace eng {

// The game's view of the application services of the current engine.
class Application {
public:
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    static SystemLanguage systemLanguage();
    // Today's local date in a .NET-style format text ("yyyy-MM-dd").
    static std::string todayText(std::string_view format);
    static void setKeepScreenAwake(bool on);
    // Opens a link when the settings allow it (never in tests); true when it was opened.
    static bool OpenURL(const std::string& url);
    static void Quit();
};

}  // namespace eng
