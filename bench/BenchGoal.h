#pragma once
// One line per measured figure: its value, the goal and the ratio of the two.
#include <cstdio>

namespace bench {

// A figure that must stay at or under its goal (a time, a ratio of costs, a count).
inline void goalAtMost(const char* figure, double value, double goal, const char* unit) {
    const char* verdict = value <= goal ? "met" : "NOT MET";
    if (goal <= 0.0) {
        // A goal of none has no ratio: the figure itself is the distance to it.
        std::printf("goal: %-44s %10.3f %-10s goal <= %-8.3g ratio to goal    n/a  %s\n", figure, value, unit, goal, verdict);
        return;
    }
    std::printf("goal: %-44s %10.3f %-10s goal <= %-8.3g ratio to goal %6.2f  %s\n", figure, value, unit, goal,
                value / goal, verdict);
}

// A figure that must reach at least its goal (a speed).
inline void goalAtLeast(const char* figure, double value, double goal, const char* unit) {
    const double ratio = goal > 0.0 ? value / goal : 0.0;
    std::printf("goal: %-44s %10.3f %-10s goal >= %-8.3g ratio to goal %6.2f  %s\n", figure, value, unit, goal, ratio,
                value >= goal ? "met" : "NOT MET");
}

// A figure reported without a goal.
inline void figure(const char* figure, double value, const char* unit) {
    std::printf("figure: %-42s %10.3f %s\n", figure, value, unit);
}

}  // namespace bench
