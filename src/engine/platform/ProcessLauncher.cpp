#include "engine/platform/ProcessLauncher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

bool ProcessLauncher::SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty()) {
        Log::Warn("ProcessLauncher: no program given");
        return false;
    }
    // Everything the child needs is built before fork: after it, only async-signal-safe calls.
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        Log::Warn("ProcessLauncher: cannot start ", program, ": ", std::strerror(errno));
        return false;
    }
    pid_t child = ::fork();
    if (child < 0) {
        int err = errno;
        ::close(report[0]);
        ::close(report[1]);
        Log::Warn("ProcessLauncher: cannot start ", program, ": ", std::strerror(err));
        return false;
    }
    if (child == 0) {
        // Fork twice so that the program is adopted by init and never left as our zombie.
        ::close(report[0]);
        pid_t grandchild = ::fork();
        if (grandchild != 0) {
            if (grandchild < 0) {
                int err = errno;
                ssize_t ignored = ::write(report[1], &err, sizeof err);
                (void)ignored;
            }
            ::_exit(grandchild < 0 ? 1 : 0);
        }
        ::setsid();
        int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            if (devNull != STDIN_FILENO) ::close(devNull);
        }
        ::execvp(argv[0], argv.data());
        int err = errno;
        ssize_t ignored = ::write(report[1], &err, sizeof err);
        (void)ignored;
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    do {
        n = ::read(report[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n > 0) {
        Log::Warn("ProcessLauncher: cannot start ", program, ": ", std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace eng
