#pragma once
#include <string>
#include <vector>

namespace eng {

// Starts outside programs without a shell: the program is looked up in PATH and every argument
// reaches it as one argv entry, whatever characters it holds.
class ProcessLauncher {
public:
    // Starts the program detached (its own session, stdin from /dev/null) and returns without
    // waiting for it to end. True once the program is running; false with a warning when it could
    // not be started (unknown program, fork failure).
    static bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);
};

}  // namespace eng
