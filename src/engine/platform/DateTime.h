#pragma once
#include <string>
#include <string_view>

namespace eng {

// A local calendar date and time of day, formatted with .NET-style custom format texts.
struct DateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The machine's local date and time now.
    static DateTime Now();

    // Formats with the invariant culture: yyyy yyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h,
    // mm m, ss s, tt t; 'quoted' and "quoted" texts and \x are literal, a lone % is dropped, and
    // every other character (separators such as - / : . and spaces) is copied.
    std::string ToString(std::string_view format) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace eng
