/*
 * Installs itself as the current logger's sink, stores the lines in order and lets tests count or
 * search them.
 */
#pragma once
// Collects the log lines written while it lives (through the current logger).
#include <string>
#include <vector>

#include "engine/core/Log.h"

struct LogCapture {
    struct Line {
        eng::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    LogCapture() {
        // The sink keeps this object's address, so the capture has to stay where it was made until
        // its destructor removes the sink.
        eng::Logger::current().setSink([this](eng::LogLevel level, const std::string& text) { lines.push_back({level, text}); });
    }
    ~LogCapture() { eng::Logger::current().setSink({}); }

    int count(eng::LogLevel level) const {
        int n = 0;
        // The comparison adds 0 or 1; only the exact level counts, not more severe ones.
        for (const Line& l : lines) n += l.level == level;
        return n;
    }
    bool contains(const std::string& part) const {
        for (const Line& l : lines) {
            if (l.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};
