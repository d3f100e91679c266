/*
 * Checks how a date and time turn into text. One test runs a table of format strings over three
 * fixed moments, and the other compares the application's idea of today with the real clock and
 * with an override.
 */
#include <gtest/gtest.h>

#include "engine/platform/ApplicationServices.h"
#include "engine/platform/DateTime.h"

using namespace eng;

TEST(DateTime, FormatsLikeDotNetCustomFormats) {
    const DateTime morning{2024, 3, 7, 9, 5, 2};  // a Thursday
    // The three-digit year tells the year widths apart: yyyy pads 987 to 0987, yyy gives 987, and
    // yy and y give 87. Hour 21 becomes 9 under h.
    const DateTime evening{987, 12, 31, 21, 40, 59};
    // Hour 0 reads as 12 under h and hh but as 00 under HH.
    const DateTime midnight{2000, 1, 1, 0, 0, 0};
    struct Case {
        DateTime when;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {morning, "yyyy-MM-dd", "2024-03-07"},
        {morning, "yyyyMMdd", "20240307"},
        {morning, "dd/MM/yyyy HH:mm:ss", "07/03/2024 09:05:02"},
        {morning, "d.M.yy H:m:s", "7.3.24 9:5:2"},
        {morning, "dddd, MMMM d", "Thursday, March 7"},
        {morning, "ddd MMM", "Thu Mar"},
        {morning, "hh:mm tt", "09:05 AM"},
        {evening, "h:mm t", "9:40 P"},
        {evening, "yyyy yyy yy y", "0987 987 87 87"},
        {midnight, "h hh HH", "12 12 00"},
        {morning, "'Day' d \"of\" M", "Day 7 of 3"},
        {morning, "\\y\\e\\a\\r yyyy", "year 2024"},
        {morning, "%d", "7"},
        {morning, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.when.ToString(c.format), c.text) << c.format;
}

TEST(DateTime, ApplicationTodayUsesTheClockOrTheOverride) {
    ApplicationServices app;
    const std::string real = app.todayText("yyyy-MM-dd");
    ASSERT_EQ(real.size(), 10u);
    EXPECT_EQ(real, DateTime::Now().ToString("yyyy-MM-dd").substr(0, 10)) << "unless run across midnight";
    app.setNowOverride(DateTime{2031, 11, 2, 23, 59, 0});
    EXPECT_EQ(app.todayText("yyyy-MM-dd"), "2031-11-02");
    // An empty optional removes the override.
    app.setNowOverride(std::nullopt);
    EXPECT_EQ(app.todayText("yyyy").size(), 4u);
}
