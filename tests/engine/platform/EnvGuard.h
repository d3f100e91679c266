/*
 * Records a variable's former value on the first set and restores it in the destructor, so changes
 * last no longer than the guard.
 */
#pragma once
// Sets environment variables for one test and puts the old values back afterwards.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

struct EnvGuard {
    std::map<std::string, std::optional<std::string>> saved;

    void set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first set of a name records it; a second would otherwise store the test's own
        // value as the old one.
        if (!saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
};
