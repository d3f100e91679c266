#pragma once
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// key=value fields of the one-line summary a headless run prints at its end; subsystems add
// their own (the match adds its outcome). Fields keep the order they were first set in.
class RunReport {
public:
    void set(const std::string& key, std::string value) {
        for (auto& [k, v] : fields_)
            if (k == key) {
                v = std::move(value);
                return;
            }
        fields_.emplace_back(key, std::move(value));
    }
    void set(const std::string& key, long long value) { set(key, std::to_string(value)); }
    // Adds `delta` to a counting field (one never set, or not a number, counts from 0).
    void add(const std::string& key, long long delta) {
        long long n = 0;
        for (const auto& [k, v] : fields_)
            if (k == key) {
                try {
                    n = std::stoll(v);
                } catch (const std::exception&) {
                    n = 0;
                }
            }
        set(key, n + delta);
    }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    std::string line() const {
        std::string out = "summary:";
        for (const auto& [k, v] : fields_) out += " " + k + "=" + v;
        return out;
    }
    // Set by a subsystem that wants the run to stop (a headless match that has ended).
    bool finished = false;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace eng
