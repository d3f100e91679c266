/*
 * Checks the services an application gets from its platform: the user's language, frame settings,
 * the quit request, opening addresses and starting other programs. The language tests go from
 * parsing a single locale text to choosing among environment variables. The address tests keep
 * opening switched off and look at the log and the list of requests instead, while the launcher
 * test does start a real process and watches for the file it makes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/ApplicationServices.h"
#include "engine/platform/ProcessLauncher.h"
#include "EnvGuard.h"
#include "LogCapture.h"
#include "TempFolder.h"

using namespace eng;

// For Chinese the script decides first and then the region: zh_SG is Simplified, yet zh_Hant_SG is
// Traditional, and plain zh falls back to Simplified. Letter case, the choice of dash or
// underscore, and any encoding or modifier suffix make no difference.
TEST(SystemLanguage, FromLocaleTexts) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO.UTF-8", SystemLanguage::ChineseTraditional}, {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_Hant_SG", SystemLanguage::ChineseTraditional},  {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},        {"zh", SystemLanguage::ChineseSimplified},
        {"ZH-hans-cn", SystemLanguage::ChineseSimplified},   {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},                     {"fr_CA.ISO-8859-1@euro", SystemLanguage::French},
        {"de_DE", SystemLanguage::German},                   {"C.UTF-8", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},                  {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
    // The general Chinese value counts as well as the two written forms.
    EXPECT_TRUE(IsChinese(SystemLanguage::Chinese));
    EXPECT_TRUE(IsChinese(SystemLanguage::ChineseSimplified));
    EXPECT_TRUE(IsChinese(SystemLanguage::ChineseTraditional));
    EXPECT_FALSE(IsChinese(SystemLanguage::Unknown));
    EXPECT_EQ(LanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(LanguageName(SystemLanguage::French), "French");
}

// Each variable names a different language, so the answer tells which one was used. The test
// removes them from the front: LANGUAGE, LC_ALL, LC_MESSAGES, then LANG. One object serves
// throughout, so the environment must be read on each call and not just at construction.
TEST(SystemLanguage, EnvironmentOrderAndOverride) {
    EnvGuard env;
    env.set("LANGUAGE", "fr:en");
    env.set("LC_ALL", "zh_TW.UTF-8");
    env.set("LC_MESSAGES", "de_DE.UTF-8");
    env.set("LANG", "en_GB.UTF-8");
    ApplicationServices app;
    // LANGUAGE may hold a list separated by colons, and its first entry counts.
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::French);
    // An empty variable is passed over as if it were not set.
    env.set("LANGUAGE", "");
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::ChineseTraditional);
    env.set("LC_ALL", "C");  // no language named: look further
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::German);
    env.set("LC_MESSAGES", std::nullopt);
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::English);
    env.set("LANG", "POSIX");
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::Unknown);

    // The override is put before the environment, and clearing it brings the environment's answer
    // back.
    app.setLanguageOverride(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::ChineseSimplified);
    app.setLanguageOverride(std::nullopt);
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::Unknown);
}

TEST(ApplicationServices, FrameSettingsAndQuit) {
    ApplicationServices app;
    EXPECT_EQ(app.targetFrameRate(), -1);
    app.setTargetFrameRate(60);
    EXPECT_EQ(app.targetFrameRate(), 60);
    app.setVSyncCount(0);
    EXPECT_EQ(app.vSyncCount(), 0);
    app.setVSyncCount(9);
    // Values above the limit are clamped, so 9 is stored as 4.
    EXPECT_EQ(app.vSyncCount(), 4);
    EXPECT_FALSE(app.keepScreenAwake());
    app.setKeepScreenAwake(true);
    EXPECT_TRUE(app.keepScreenAwake());
    EXPECT_FALSE(app.quitRequested());
    // Quit only records the request, which is why the test can go on and read it.
    app.Quit();
    EXPECT_TRUE(app.quitRequested());
}

TEST(ApplicationServices, OpenUrlIsOffByDefaultAndOnlyLogs) {
    ApplicationServices app;
    // An assertion, so that a changed default ends the test before any address could really be
    // opened.
    ASSERT_FALSE(app.allowOpenUrl());
    LogCapture log;
    EXPECT_FALSE(app.OpenURL("https://example.org/stompfield?a=1&b=2"));
    EXPECT_EQ(log.count(LogLevel::Info), 1);
    EXPECT_TRUE(log.contains("https://example.org/stompfield?a=1&b=2"));

    // A text starting with a dash could be read as an option by the program that receives it, so
    // it gets a warning rather than a plain log entry. It still joins the list of requests, in
    // call order.
    EXPECT_FALSE(app.OpenURL("--help"));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_EQ(app.requestedUrls(), (std::vector<std::string>{"https://example.org/stompfield?a=1&b=2", "--help"}));
}

TEST(ApplicationServices, OnlyPlainAddressesAreOpenable) {
    for (const char* ok : {"https://example.org", "mailto:someone@example.org", "market://details?id=x"}) {
        EXPECT_TRUE(ApplicationServices::isOpenableUrl(ok)) << ok;
    }
    // Refused are texts without a scheme or with nothing after it, a scheme that starts with a
    // digit or contains a space, and spaces or control characters anywhere.
    for (const char* bad : {"", "-x", "example.org", ":nothing", "https:", "1http://x", "https://a b", "https://a\nb",
                            "ht tp://x", "https://x\x7f"}) {
        EXPECT_FALSE(ApplicationServices::isOpenableUrl(bad)) << bad;
    }
}

// The launcher itself, with a harmless program: each argument arrives whole, never through a shell.
TEST(ProcessLauncher, PassesArgumentsWithoutAShell) {
    TempFolder dir;
    // A shell would split this name at the space and semicolon and run the part in $( ). Passed on
    // whole, it is simply an odd file name.
    const std::filesystem::path target = dir / "a b;$(touch injected)'\"";
    ASSERT_TRUE(ProcessLauncher::SpawnDetached("touch", {target.string()}));
    // The process is detached and nothing waits for it, so the file is polled for, up to 200 times
    // 10 ms, or about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(target); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(target));
    // Looks in the working directory as well as the temporary folder, since a command run by a
    // shell would write to its own current directory.
    EXPECT_FALSE(std::filesystem::exists("injected"));
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));

    LogCapture log;
    // A program that cannot be started must be reported to the caller, even though the process is
    // detached.
    EXPECT_FALSE(ProcessLauncher::SpawnDetached("/no/such/program", {"x"}));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}
