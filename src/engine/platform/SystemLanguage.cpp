/*
 * Turns locale texts into SystemLanguage values and those values into names.
 * LanguageFromEnvironment picks one variable's text and passes it to LanguageFromLocale, which
 * cuts off codeset and modifier, lowercases the rest and matches the language part against a
 * table. Chinese is handled in code beside the table, since its value depends on territory or
 * script as well as on the language code.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace eng {

namespace {

struct Entry {
    std::string_view code;
    SystemLanguage language;
    std::string_view name;
};

// Codes must be lowercase, as they are compared with lowercased text.
constexpr Entry Languages[] = {
    {"en", SystemLanguage::English, "English"},       {"fr", SystemLanguage::French, "French"},
    {"de", SystemLanguage::German, "German"},         {"es", SystemLanguage::Spanish, "Spanish"},
    {"it", SystemLanguage::Italian, "Italian"},       {"pt", SystemLanguage::Portuguese, "Portuguese"},
    {"nl", SystemLanguage::Dutch, "Dutch"},           {"ru", SystemLanguage::Russian, "Russian"},
    {"pl", SystemLanguage::Polish, "Polish"},         {"tr", SystemLanguage::Turkish, "Turkish"},
    {"ja", SystemLanguage::Japanese, "Japanese"},     {"ko", SystemLanguage::Korean, "Korean"},
    {"ar", SystemLanguage::Arabic, "Arabic"},
};

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, so each char is taken as unsigned
    // char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isPlainCLocale(std::string_view locale) {
    std::string l = lower(locale.substr(0, locale.find_first_of(".@")));
    return l.empty() || l == "c" || l == "posix";
}

}  // namespace

bool IsChinese(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

std::string_view LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Unknown: return "Unknown";
        default: break;
    }
    for (const Entry& e : Languages) {
        if (e.language == language) return e.name;
    }
    return "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or a tag such as zh-Hant-TW.
    std::string text = lower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(text.begin(), text.end(), '-', '_');
    std::string code = text.substr(0, text.find('_'));
    if (code == "zh") {
        std::string rest = text.size() > 2 ? text.substr(2) : std::string();
        // The closing underscore gives every part one on both sides, so parts match only whole:
        // "zh-Hant-TW" leaves "_hant_tw_", while plain "zh" leaves "_" and reads as simplified.
        rest += '_';
        for (std::string_view part : {"_tw_", "_hk_", "_mo_", "_hant_"}) {
            if (rest.find(part) != std::string::npos) return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    for (const Entry& e : Languages) {
        if (e.code == code) return e.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || value[0] == '\0') continue;
        std::string_view v(value);
        if (std::string_view(name) == "LANGUAGE") v = v.substr(0, v.find(':'));
        // An empty first entry counts as plain too: a LANGUAGE of ":fr" moves on to LC_ALL.
        if (isPlainCLocale(v)) continue;
        // The first value other than C or POSIX decides, even when its language is unlisted:
        // "sv_SE" gives Unknown and the later variables are not read.
        return LanguageFromLocale(v);
    }
    return SystemLanguage::Unknown;
}

}  // namespace eng
