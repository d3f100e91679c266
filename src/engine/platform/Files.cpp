/*
 * Reads, writes and replaces files through POSIX calls, reporting failures by return value and
 * log. A replacement writes a temporary file beside the target, flushes it, copies the old target
 * to the backup if one is asked for, and renames the new file into place. That order keeps the old
 * or the new content under the target's name throughout. Several system calls go through small
 * wrappers that consult one process-wide fault record, so tests can make a chosen step fail.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace eng::Files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
// Mode of new files; an existing file's mode is kept when it is replaced.
constexpr mode_t NewFileMode = 0644;
// The temporary file of an atomic write is the target's name with this and six random characters.
constexpr std::string_view TempInfix = ".tmp-";

// ---- Test seam ----------------------------------------------------------------------------------

struct Fault {
    bool armed = false;
    FaultStep step = FaultStep::open;
    int error = 0;
    // How many matching operations still succeed before the failure.
    int skip = 0;
    // When false, the fault disarms itself after failing once.
    bool repeat = false;
    int failures = 0;
};

// Created on first use, so it works whatever the order in which static objects are set up.
std::mutex& faultMutex() {
    static std::mutex m;
    return m;
}
Fault& fault() {
    static Fault f;
    return f;
}

// True (errno set) when the seam makes this operation of `step` fail.
bool injected(FaultStep step) {
    std::lock_guard<std::mutex> lock(faultMutex());
    Fault& f = fault();
    if (!f.armed || f.step != step) return false;
    // With skip 2 and no repeat, the first two operations of the step succeed, the third fails and
    // later ones succeed again.
    if (f.skip > 0) {
        --f.skip;
        return false;
    }
    if (!f.repeat) f.armed = false;
    ++f.failures;
    errno = f.error;
    return true;
}

// The wrappers fail just as the system call does, with -1 and errno set, so an injected fault
// takes the caller's ordinary error path.
int openFile(const char* path, int flags, mode_t mode = 0) {
    if (injected(FaultStep::open)) return -1;
    return ::open(path, flags, mode);
}

int syncFd(int fd) {
    if (injected(FaultStep::fsync)) return -1;
    return ::fsync(fd);
}

int renamePath(const char* from, const char* to) {
    if (injected(FaultStep::rename)) return -1;
    return ::rename(from, to);
}

// ---- Helpers ------------------------------------------------------------------------------------

bool refuseEmpty(const fs::path& path, const char* what) {
    // True means the caller must stop.
    if (!path.empty()) return false;
    Log::Warn("Files: ", what, " with an empty path");
    return true;
}

std::string describe(const char* what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

void warnErrno(const char* what, const fs::path& path, int err) { Log::Warn("Files: ", describe(what, path, err)); }

// The first reason stays: a text already present is not overwritten, so the cause closest to the
// failure wins. A null pointer means the caller does not want one.
void setWhy(std::string* why, std::string text) {
    if (why && why->empty()) *why = std::move(text);
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    // Empty content makes no write, so it does not use up an injected fault. For 100 bytes the
    // fault lets up to 50 reach the file before failing.
    if (left > 0 && injected(FaultStep::write)) {
        // A full disk takes part of the data, then refuses the rest.
        const int err = errno;
        std::size_t part = left / 2;
        while (part > 0) {
            ssize_t n = ::write(fd, p, part);
            if (n <= 0) break;
            p += n;
            part -= static_cast<std::size_t>(n);
        }
        errno = err;
        return false;
    }
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop advances by what was taken. A
        // signal before any byte was written gives EINTR, which is only a reason to try again.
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

// On failure errno describes the open or the fsync, not the close, because callers build their
// message from it. O_NOFOLLOW makes a symbolic link fail here.
bool syncFile(const fs::path& path) {
    int fd = openFile(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool ok = syncFd(fd) == 0;
    int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

// Makes a rename in the folder durable. Best effort: some file systems refuse fsync on folders.
void syncFolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    // A bare file name has no parent part and lies in the working folder.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes content to a new uniquely named file beside path and flushes it to disk.
// Returns the temporary file's path, or an empty path after logging the failure.
fs::path writeTempBeside(const fs::path& path, std::string_view content, std::string* why) {
    // The same folder means the same file system, which rename needs to swap files atomically. For
    // "save.dat" the template is "save.dat.tmp-XXXXXX", and mkstemp overwrites the six X
    // characters in name itself.
    std::string name = path.string() + std::string(TempInfix) + "XXXXXX";
    // mkstemp creates the file new (O_EXCL): it never opens an existing file or follows a link.
    int fd = injected(FaultStep::open) ? -1 : ::mkstemp(name.data());
    if (fd < 0) {
        const int err = errno;
        warnErrno("cannot create a temporary file for", path, err);
        setWhy(why, describe("cannot create a temporary file for", path, err));
        return {};
    }
    struct stat st {};
    // mkstemp creates files readable by their owner only, so the mode is set explicitly. The mask
    // keeps the permission bits and drops the file type.
    mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode;
    ::fchmod(fd, mode);
    bool ok = writeAll(fd, content);
    // Meaningful only when the write failed. Each later step replaces it only while ok still
    // holds, so the first error is the one reported.
    int err = errno;
    if (ok && syncFd(fd) != 0) {
        ok = false;
        err = errno;
    }
    // Some file systems report a delayed write error only on close, so its result counts too.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        warnErrno("cannot write temporary file", name, err);
        setWhy(why, describe("cannot write", name, err));
        ::unlink(name.c_str());
        return {};
    }
    return name;
}

// On failure both files stay where they were; removing a temporary source is left to the caller.
bool renameWhy(const fs::path& from, const fs::path& to, std::string* why) {
    if (renamePath(from.c_str(), to.c_str()) != 0) {
        const int err = errno;
        Log::Warn("Files: cannot rename ", from.string(), " to ", to.string(), ": ", std::strerror(err));
        setWhy(why, "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace

// ---- Test seam ----------------------------------------------------------------------------------

FaultScope::FaultScope(FaultStep step, int error, int skip, bool repeat) {
    // There is a single fault record: a second scope replaces the first, and the end of either one
    // clears it. Scopes therefore must not overlap.
    std::lock_guard<std::mutex> lock(faultMutex());
    fault() = Fault{true, step, error, skip, repeat, 0};
}

FaultScope::~FaultScope() {
    std::lock_guard<std::mutex> lock(faultMutex());
    fault() = Fault{};
}

int FaultScope::failures() const {
    // The count belongs to the shared record and is reset when the scope ends, so read it while
    // the scope lives.
    std::lock_guard<std::mutex> lock(faultMutex());
    return fault().failures;
}

// ---- Operations ---------------------------------------------------------------------------------

std::optional<std::string> readBytes(const fs::path& path, ReadError* error) {
    // The code is passed in instead of read from errno, since closing the file or logging could
    // change errno first.
    auto fail = [&](int code, std::string text) -> std::optional<std::string> {
        Log::Warn("Files: ", text);
        if (error) *error = ReadError{code, std::move(text)};
        return std::nullopt;
    };
    if (path.empty()) return fail(EINVAL, "read with an empty path");
    int fd = openFile(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return fail(err, describe("cannot open", path, err));
    }
    struct stat st {};
    // Folders, devices and pipes are refused, each with the code EISDIR.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(EISDIR, path.string() + " is not a regular file");
    }
    std::string out;
    // The size is only a hint for the allocation. Reading goes on to the end of the file, so one
    // that grows or shrinks meanwhile is still read correctly.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(err, describe("cannot read", path, err));
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

std::optional<std::string> readText(const fs::path& path, ReadError* error) {
    auto bytes = Files::readBytes(path, error);
    // Only a mark at the very start is removed; the rest of the text, line ends included, stays as
    // it is.
    if (bytes && bytes->starts_with(Utf8Bom)) bytes->erase(0, Utf8Bom.size());
    return bytes;
}

bool write(const fs::path& path, std::string_view content) {
    if (refuseEmpty(path, "write")) return false;
    // O_TRUNC drops the old content on opening, so a failure further on leaves a partial file.
    // Content that must survive a failure goes through replaceAtomic.
    int fd = openFile(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode);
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

bool appendWhole(const fs::path& path, std::string_view content) {
    if (refuseEmpty(path, "append")) return false;
    int fd = openFile(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, NewFileMode);
    if (fd < 0) {
        warnErrno("cannot open for appending", path, errno);
        return false;
    }
    struct stat st {};
    // The size before the write is the point to return to if the append fails.
    const bool sized = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool ok = sized && writeAll(fd, content);
    // Taken before ftruncate can change errno. EINVAL stands for a target whose size could not be
    // read or that is no regular file.
    int err = sized ? errno : EINVAL;
    // If 40 of 100 bytes reached a file of 1000, it is cut back to 1000, so a failed append leaves
    // no half record.
    if (!ok && sized && ::ftruncate(fd, st.st_size) != 0)
        Log::Warn("Files: cannot cut ", path.string(), " back to its former end");
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) warnErrno("cannot append to", path, err);
    return ok;
}

bool exists(const fs::path& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // An error while looking, such as a folder that may not be searched, counts as absent.
    return fs::exists(path, ec);
}

bool copy(const fs::path& from, const fs::path& to) {
    if (refuseEmpty(from, "copy") || refuseEmpty(to, "copy")) return false;
    std::error_code ec;
    if (injected(FaultStep::copy)) ec = std::error_code(errno, std::generic_category());
    else fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Warn("Files: cannot copy ", from.string(), " to ", to.string(), ": ", ec.message());
        return false;
    }
    return true;
}

bool remove(const fs::path& path) {
    if (refuseEmpty(path, "remove")) return false;
    std::error_code ec;
    // A file that is already gone sets no error, so removing it twice succeeds both times.
    fs::remove(path, ec);
    if (ec) {
        Log::Warn("Files: cannot delete ", path.string(), ": ", ec.message());
        return false;
    }
    return true;
}

bool rename(const fs::path& from, const fs::path& to) {
    if (refuseEmpty(from, "rename") || refuseEmpty(to, "rename")) return false;
    return renameWhy(from, to, nullptr);
}

// Moves source over target, and until that last rename the target is untouched. On failure the
// source stays in place for the caller to keep or delete. The parameter why gets the first reason,
// if it was empty.
bool replace(const fs::path& source, const fs::path& target, const fs::path& backup, std::string* why) {
    if (refuseEmpty(source, "replace") || refuseEmpty(target, "replace")) {
        setWhy(why, "an empty path");
        return false;
    }
    // The paths are compared as written, without resolving links or "./". A backup equal to source
    // would put the old content over the new before the final rename.
    if (!backup.empty() && (backup == target || backup == source)) {
        Log::Warn("Files: backup path ", backup.string(), " must differ from the files it protects");
        setWhy(why, "the backup path is the file it protects");
        return false;
    }
    // Without this flush, a power loss after the rename could leave the target's name on data that
    // never reached the disk.
    if (!syncFile(source)) {
        const int err = errno;
        warnErrno("cannot flush", source, err);
        setWhy(why, describe("cannot flush", source, err));
        return false;
    }
    // On the first save there is no target yet, so no backup is made and an older backup file is
    // left alone.
    if (!backup.empty() && Files::exists(target)) {
        // The backup is a copy of its own (not a hard link), put in place atomically, so that
        // later writes to the target never reach it.
        ReadError readError;
        auto previous = Files::readBytes(target, &readError);
        // An unreadable target stops the whole replacement, because going on would destroy it
        // without a backup.
        if (!previous) {
            setWhy(why, readError.text);
            return false;
        }
        fs::path tmp = writeTempBeside(backup, *previous, why);
        if (tmp.empty()) return false;
        if (!renameWhy(tmp, backup, why)) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    // If this fails, the backup has already been renewed, but it holds the same content as the
    // untouched target.
    if (!renameWhy(source, target, why)) return false;
    syncFolderOf(target);
    return true;
}

bool replaceAtomic(const fs::path& path, std::string_view content, const fs::path& backupPath, std::string* why) {
    if (refuseEmpty(path, "replace")) {
        setWhy(why, "an empty path");
        return false;
    }
    fs::path tmp = writeTempBeside(path, content, why);
    if (tmp.empty()) return false;
    // Every failure in replace comes before the temporary file is renamed, so the name still
    // exists and must be removed here.
    if (!Files::replace(tmp, path, backupPath, why)) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

namespace {
bool isTempName(const fs::path& path, const std::string& name) {
    // For "save.dat" the prefix has 13 characters, so only names of 19 match, such as
    // "save.dat.tmp-a1B2c3". The length check keeps out longer names that share the prefix.
    const std::string prefix = path.filename().string() + std::string(TempInfix);
    return !path.filename().empty() && name.size() == prefix.size() + 6 && name.starts_with(prefix);
}
}  // namespace

bool isTempOf(const fs::path& path, const fs::path& candidate) {
    // Parents are compared as written: "save.dat" and "./save.dat.tmp-a1B2c3" do not match, though
    // they lie in the same folder.
    return candidate.parent_path() == path.parent_path() && isTempName(path, candidate.filename().string());
}

// Deletes by name, without looking at age, so it cannot tell a leftover from a temporary file
// still being written. Call it only while nobody else is replacing path. Temporaries of a backup
// carry the backup's name and need a call of their own.
int sweepStaleTemps(const fs::path& path) {
    if (path.empty()) return 0;
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    int removed = 0;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path();
        if (!isTempName(path, candidate.filename().string())) continue;
        std::error_code kind;
        // symlink_status looks at the entry itself, so a link with a matching name is deleted
        // without touching what it points to. Folders and special files are skipped.
        const fs::file_status st = fs::symlink_status(candidate, kind);
        if (kind || (st.type() != fs::file_type::regular && st.type() != fs::file_type::symlink)) continue;
        std::error_code gone;
        // Entries that cannot be deleted are passed over and not counted.
        if (fs::remove(candidate, gone)) ++removed;
    }
    if (removed > 0) Log::Info("Files: removed ", removed, " stale temporary file(s) of ", path.string());
    return removed;
}

}  // namespace eng::Files
