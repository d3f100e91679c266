/*
 * Answers the game's requests by storing them as plain state, such as the quit flag, for others to
 * read. Only OpenURL acts outward: an address passes a syntax check and then the permission flag
 * before a program is started.
 */
#include "engine/platform/ApplicationServices.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/ProcessLauncher.h"

namespace eng {

void ApplicationServices::setVSyncCount(int count) { vSyncCount_ = std::clamp(count, 0, 4); }

SystemLanguage ApplicationServices::systemLanguage() const {
    return languageOverride_ ? *languageOverride_ : LanguageFromEnvironment();
}

// A fixed value also steers todayText, which formats whatever this returns.
DateTime ApplicationServices::now() const { return nowOverride_ ? *nowOverride_ : DateTime::Now(); }

void ApplicationServices::Quit() {
    // Repeated requests log once; the flag is not reset here.
    if (!quitRequested_) Log::Info("Application: quit requested");
    quitRequested_ = true;
}

bool ApplicationServices::isOpenableUrl(std::string_view url) {
    // scheme ":" rest, scheme = letter *(letter / digit / "+" / "-" / "."); this also keeps an
    // address from ever reading as an option of the opener.
    std::size_t colon = url.find(':');
    // Both sides of the colon must hold something, so ":x" and "https:" are refused.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == url.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return std::none_of(url.begin(), url.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass, so unescaped UTF-8 in an address is accepted.
        return c <= 0x20 || c == 0x7F;
    });
}

bool ApplicationServices::OpenURL(const std::string& url) {
    // Recorded before the checks, so refused addresses are listed too.
    requestedUrls_.push_back(url);
    if (!isOpenableUrl(url)) {
        Log::Warn("Application: refused to open \"", url, "\": not an address");
        return false;
    }
    if (!allowOpenUrl_) {
        Log::Info("Application: link not opened (opening links is off): ", url);
        return false;
    }
    if (!ProcessLauncher::SpawnDetached(urlOpener_, {url})) {
        Log::Warn("Application: cannot open ", url);
        return false;
    }
    Log::Info("Application: opened ", url);
    return true;
}

}  // namespace eng
