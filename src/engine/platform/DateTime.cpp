/*
 * Reads the local clock and formats dates by walking the format text in runs of equal characters.
 * The letter picks the field and the run length picks its form, so "dd MMM yyyy" for 5 March 2024
 * gives "05 Mar 2024". Quotes, backslashes and percent signs are not treated as runs and move the
 * position themselves.
 */
#include "engine/platform/DateTime.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The number padded with zeros to at least `digits` digits.
std::string padded(int value, std::size_t digits) {
    // The sign is added after padding, so it does not count as a digit.
    std::string s = std::to_string(value < 0 ? -value : value);
    if (s.size() < digits) s.insert(0, digits - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

int weekday(const DateTime& d) {
    using namespace std::chrono;
    year_month_day ymd{year{d.year}, month{static_cast<unsigned>(d.month)}, std::chrono::day{static_cast<unsigned>(d.day)}};
    // A date that does not exist, such as 30 February, reports 0 and is named Sunday. For real
    // dates c_encoding counts from Sunday as 0, the order of DayNames.
    if (!ymd.ok()) return 0;
    return static_cast<int>(std::chrono::weekday{sys_days{ymd}}.c_encoding());
}

std::string nameOf(const char* const* names, int count, int index, bool shortForm) {
    // An index outside the table, as from month 13, yields an empty text.
    if (index < 0 || index >= count) return std::string();
    std::string name = names[index];
    return shortForm ? name.substr(0, 3) : name;
}

}  // namespace

DateTime DateTime::Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'y':
                // One or two letters use the year within the century: 2005 gives "5" or "05".
                // Longer runs pad the full year, so five letters give "02005".
                out += run <= 2 ? padded(year % 100, run) : padded(year, run);
                break;
            case 'M':
                out += run <= 2 ? padded(month, run) : nameOf(MonthNames, 12, month - 1, run == 3);
                break;
            case 'd':
                out += run <= 2 ? padded(day, run) : nameOf(DayNames, 7, weekday(*this), run == 3);
                break;
            case 'H': out += padded(hour, run >= 2 ? 2 : 1); break;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            case 'h': out += padded(hour % 12 == 0 ? 12 : hour % 12, run >= 2 ? 2 : 1); break;
            case 'm': out += padded(minute, run >= 2 ? 2 : 1); break;
            case 's': out += padded(second, run >= 2 ? 2 : 1); break;
            case 't': out += run >= 2 ? (hour < 12 ? "AM" : "PM") : (hour < 12 ? "A" : "P"); break;
            case '\'':
            case '"': {
                // Quoted literal: everything up to the matching quote, each quote on its own.
                std::size_t end = format.find(c, i + 1);
                // A quote without a partner takes the rest of the format as literal text.
                if (end == std::string_view::npos) end = format.size();
                out.append(format.substr(i + 1, end - i - 1));
                i = end == format.size() ? end : end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                // This may step past the end after a trailing backslash, which adds nothing; the
                // loop condition still ends the walk.
                i += 2;
                continue;
            case '%':
                i += 1;
                continue;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace eng
