#pragma once
#include <string_view>

namespace eng {

// The user's interface language as the game asks for it.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,  // never detected here (a locale names one of the two scripts); kept for callers' checks
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Dutch,
    Russian,
    Polish,
    Turkish,
    Japanese,
    Korean,
    Arabic,
};

// Any of the three Chinese values.
bool IsChinese(SystemLanguage language);

// English name of the language ("ChineseSimplified", "Unknown", ...), for logs.
std::string_view LanguageName(SystemLanguage language);

// The language of a locale text such as "fr_FR.UTF-8", "zh_TW", "zh-Hant", "pt_BR@euro" or "en".
// Chinese is traditional for Taiwan, Hong Kong and Macau or the Hant script, else simplified.
// "C", "POSIX" and unlisted languages give Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

// From the environment, the first set of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG
// that names a language; a "C" or "POSIX" locale is passed over.
SystemLanguage LanguageFromEnvironment();

}  // namespace eng
