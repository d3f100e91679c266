#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace eng::Files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
// Mode of new files; an existing file's mode is kept when it is replaced.
constexpr mode_t NewFileMode = 0644;

bool refuseEmpty(const fs::path& path, const char* what) {
    if (!path.empty()) return false;
    Log::Warn("Files: ", what, " with an empty path");
    return true;
}

void warnErrno(const char* what, const fs::path& path, int err) {
    Log::Warn("Files: ", what, " ", path.string(), ": ", std::strerror(err));
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Makes a rename in the folder durable. Best effort: some file systems refuse fsync on folders.
void syncFolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes content to a new uniquely named file beside path and flushes it to disk.
// Returns the temporary file's path, or an empty path after logging the failure.
fs::path writeTempBeside(const fs::path& path, std::string_view content) {
    std::string name = path.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        warnErrno("cannot create a temporary file for", path, errno);
        return {};
    }
    struct stat st {};
    mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode;
    ::fchmod(fd, mode);
    bool ok = writeAll(fd, content);
    int err = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        warnErrno("cannot write temporary file", name, err);
        ::unlink(name.c_str());
        return {};
    }
    return name;
}

}  // namespace

std::optional<std::string> readBytes(const fs::path& path) {
    if (refuseEmpty(path, "read")) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        warnErrno("cannot open", path, errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Warn("Files: ", path.string(), " is not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            warnErrno("cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

std::optional<std::string> readText(const fs::path& path) {
    auto bytes = Files::readBytes(path);
    if (bytes && bytes->starts_with(Utf8Bom)) bytes->erase(0, Utf8Bom.size());
    return bytes;
}

bool write(const fs::path& path, std::string_view content) {
    if (refuseEmpty(path, "write")) return false;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode);
    if (fd < 0) {
        warnErrno("cannot open for writing", path, errno);
        return false;
    }
    bool ok = writeAll(fd, content);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) warnErrno("cannot write", path, err);
    return ok;
}

bool exists(const fs::path& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::exists(path, ec);
}

bool copy(const fs::path& from, const fs::path& to) {
    if (refuseEmpty(from, "copy") || refuseEmpty(to, "copy")) return false;
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Warn("Files: cannot copy ", from.string(), " to ", to.string(), ": ", ec.message());
        return false;
    }
    return true;
}

bool remove(const fs::path& path) {
    if (refuseEmpty(path, "remove")) return false;
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) {
        Log::Warn("Files: cannot delete ", path.string(), ": ", ec.message());
        return false;
    }
    return true;
}

bool rename(const fs::path& from, const fs::path& to) {
    if (refuseEmpty(from, "rename") || refuseEmpty(to, "rename")) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) {
        int err = errno;
        Log::Warn("Files: cannot rename ", from.string(), " to ", to.string(), ": ", std::strerror(err));
        return false;
    }
    return true;
}

bool replace(const fs::path& source, const fs::path& target, const fs::path& backup) {
    if (refuseEmpty(source, "replace") || refuseEmpty(target, "replace")) return false;
    if (!backup.empty() && (backup == target || backup == source)) {
        Log::Warn("Files: backup path ", backup.string(), " must differ from the files it protects");
        return false;
    }
    if (!syncFile(source)) {
        warnErrno("cannot flush", source, errno);
        return false;
    }
    if (!backup.empty() && Files::exists(target)) {
        // The backup is a copy of its own (not a hard link), put in place atomically, so that
        // later writes to the target never reach it.
        auto previous = Files::readBytes(target);
        if (!previous) return false;
        fs::path tmp = writeTempBeside(backup, *previous);
        if (tmp.empty()) return false;
        if (!Files::rename(tmp, backup)) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    if (!Files::rename(source, target)) return false;
    syncFolderOf(target);
    return true;
}

bool replaceAtomic(const fs::path& path, std::string_view content, const fs::path& backupPath) {
    if (refuseEmpty(path, "replace")) return false;
    fs::path tmp = writeTempBeside(path, content);
    if (tmp.empty()) return false;
    if (!Files::replace(tmp, path, backupPath)) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace eng::Files
