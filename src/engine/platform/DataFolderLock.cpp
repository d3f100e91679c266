/*
 * Takes an exclusive flock on the given file in the constructor and keeps the descriptor open as
 * the sign of ownership. Each failure leaves fd_ at -1 with the reason in problem_.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

DataFolderLock::DataFolderLock(const std::filesystem::path& lockFile) {
    if (lockFile.empty()) {
        problem_ = "the data folder has no usable path";
        return;
    }
    // O_CLOEXEC keeps a started program from inheriting the descriptor, which would hold the lock
    // after the game ends.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        problem_ = "cannot open " + lockFile.string() + ": " + std::strerror(errno);
        Log::Warn("data folder: ", problem_);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may change errno.
        const int err = errno;
        ::close(fd);
        problem_ = err == EWOULDBLOCK ? "another running game uses the data folder " + lockFile.parent_path().string()
                                      : "cannot lock " + lockFile.string() + ": " + std::strerror(err);
        Log::Warn("data folder: ", problem_);
        return;
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace eng
