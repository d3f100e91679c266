#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace eng {

// Remote configuration, by role: values fetched from a service and made active on request.
// Fetch and activation complete asynchronously, their callbacks on the main thread on a later
// frame. A real SDK can replace the local stand-in behind this interface.
class RemoteConfiguration {
public:
    enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
    enum class ValueSource { Static, Default, Remote };

    struct Info {
        FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
        // When the last successful fetch ended, in seconds since 1970; 0 before one.
        double fetchTime = 0.0;
    };

    // One configuration value, held as text and read as the type the caller wants. A key the
    // service does not know reads as the static default: false, 0, "".
    class Value {
    public:
        Value() = default;
        Value(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}
        const std::string& asString() const { return text_; }
        // "true", "1", "yes", "on" (any case) read as true; anything else as false.
        bool asBool() const;
        // A whole number; anything else reads as 0 with a warning.
        int64_t asLong() const;
        double asDouble() const;
        ValueSource source() const { return source_; }

    private:
        std::string text_;
        ValueSource source_ = ValueSource::Static;
    };

    virtual ~RemoteConfiguration() = default;
    // Values used until a fetch has been activated.
    virtual void setDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Asks the service for values no older than cacheAgeSeconds (0: always ask). `done` gets
    // whether the request itself ran to its end (the outcome is in info()).
    virtual void fetch(double cacheAgeSeconds, std::function<void(bool completed)> done) = 0;
    // Makes the last fetched values the active ones; `done` gets whether anything changed.
    virtual void activate(std::function<void(bool changed)> done) = 0;
    virtual Info info() const = 0;
    virtual Value getValue(const std::string& key) const = 0;
    virtual std::map<std::string, Value> allValues() const = 0;
};

}  // namespace eng
