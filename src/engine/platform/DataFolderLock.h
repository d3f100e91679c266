#pragma once
#include <filesystem>
#include <string>

namespace eng {

// One running game at a time owns a data folder: it holds an exclusive lock on a lock file in it
// for the life of its engine. A second game on the same folder plays without the lock and must
// not write the player's files (they would undo each other's saves).
class DataFolderLock {
public:
    // Tries to take the lock at once (never waits).
    explicit DataFolderLock(const std::filesystem::path& lockFile);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock is not held (empty while it is).
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

}  // namespace eng
