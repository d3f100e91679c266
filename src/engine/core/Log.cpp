/*
 * Sends log lines to the current logger's sink or, with none set, to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

namespace {
Logger* g_current = nullptr;
}

Logger& Logger::current() {
    static Logger fallback;
    return g_current ? *g_current : fallback;
}

void Logger::setCurrent(Logger* logger) { g_current = logger; }

void Logger::write(LogLevel level, const std::string& line) {
    // Tested here as well, since write() can be called without going through the Log templates.
    if (!enabled() && (level == LogLevel::Debug || level == LogLevel::Info)) return;
    if (sink_) {
        sink_(level, line);
        return;
    }
    static const char* names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(level)], line.c_str());
}

}  // namespace eng
