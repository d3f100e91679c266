#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// Where log lines go. Each Engine owns one; switching it off silences debug and info only,
// warnings and errors always print. A logger kept on (a run started to look at its log) stays
// on whatever the game asks.
class Logger {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    bool enabled() const { return enabled_ || keptOn_; }
    void setEnabled(bool on) { enabled_ = on; }
    void keepOn(bool on) { keptOn_ = on; }
    // Replaces the output (stderr by default); tests capture lines this way.
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void write(LogLevel level, const std::string& line);

    // The logger of the current engine (a stderr logger when there is none).
    static Logger& current();
    static void setCurrent(Logger* logger);

private:
    bool enabled_ = true;
    bool keptOn_ = false;
    Sink sink_;
};

namespace Log {
namespace detail {
template <class... Args>
std::string join(const Args&... args) {
    std::ostringstream os;
    (os << ... << args);
    return os.str();
}
}  // namespace detail

// Debug and info lines are not even put together while the logger is off.
template <class... Args> void Debug(const Args&... args) {
    if (Logger& l = Logger::current(); l.enabled()) l.write(LogLevel::Debug, detail::join(args...));
}
template <class... Args> void Info(const Args&... args) {
    if (Logger& l = Logger::current(); l.enabled()) l.write(LogLevel::Info, detail::join(args...));
}
template <class... Args> void Warn(const Args&... args) { Logger::current().write(LogLevel::Warning, detail::join(args...)); }
template <class... Args> void Error(const Args&... args) { Logger::current().write(LogLevel::Error, detail::join(args...)); }
}  // namespace Log

}  // namespace eng
