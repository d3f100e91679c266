#pragma once
// File access for the player's data. Every call reports failure by its result and logs a warning
// with the path and the reason; none throws. Bytes travel in std::string.
//
// Atomic writes go through a temporary file beside the target, named "<name>.tmp-XXXXXX": created
// new (never through an existing file or link) and unique. A run that is killed mid-write can
// leave one behind; sweepStaleTemps() removes them at start-up.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::Files {

// Why a read failed: the errno of the failing call (ENOENT for a missing file, EACCES, EIO ...).
struct ReadError {
    int code = 0;
    std::string text;
};

// The whole file as bytes.
std::optional<std::string> readBytes(const std::filesystem::path& path, ReadError* error = nullptr);
// The whole file as UTF-8 text; a leading UTF-8 byte-order mark is dropped.
std::optional<std::string> readText(const std::filesystem::path& path, ReadError* error = nullptr);

// Creates or truncates the file and writes content to it (not atomic; see replaceAtomic).
bool write(const std::filesystem::path& path, std::string_view content);

// Appends content to the end of the file (created when missing) whole or not at all: a write that
// stops part-way (a full disk) is cut back to the former end. Never follows a link.
bool appendWhole(const std::filesystem::path& path, std::string_view content);

// A file (or folder) exists at path. Never logs.
bool exists(const std::filesystem::path& path);

// Copies a file, overwriting the target.
bool copy(const std::filesystem::path& from, const std::filesystem::path& to);

// Deletes a file. A file that is already missing counts as deleted (true, no log).
bool remove(const std::filesystem::path& path);

// Renames a file within one file system, replacing the target atomically.
bool rename(const std::filesystem::path& from, const std::filesystem::path& to);

// Replaces target by the existing file source. With a backup path and an existing target, the
// former target becomes the backup (replacing an older backup); the target is never missing.
// The source is gone afterwards. On failure the target and the backup are left as they were and
// `why` (when given) says what failed.
bool replace(const std::filesystem::path& source, const std::filesystem::path& target,
             const std::filesystem::path& backup = {}, std::string* why = nullptr);

// Writes content to a fresh temporary file beside path, flushes it to disk, then replaces path
// with it as replace() does (keeping the former file as backup when backupPath is given).
// A crash at any moment leaves either the old or the new file at path, never a partial one.
bool replaceAtomic(const std::filesystem::path& path, std::string_view content,
                   const std::filesystem::path& backupPath = {}, std::string* why = nullptr);

// True when `candidate` is a temporary file of an atomic write of `path`.
bool isTempOf(const std::filesystem::path& path, const std::filesystem::path& candidate);
// Deletes the temporary files that atomic writes of `path` left behind; the number deleted.
int sweepStaleTemps(const std::filesystem::path& path);

// ---- Test seam ------------------------------------------------------------------------------
// Makes file operations fail at a chosen step with the error a full disk (ENOSPC), a denied
// access (EACCES) or a failing device (EIO) gives. A failed write stops part-way, as on a full
// disk. Process-wide; tests arm it through FaultScope, which disarms it when it ends.
enum class FaultStep { open, write, fsync, rename, copy };

class FaultScope {
public:
    // The operation of `step` after `skip` successful ones fails, and every later one when
    // `repeat` is set.
    FaultScope(FaultStep step, int error, int skip = 0, bool repeat = false);
    ~FaultScope();
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;
    // How many operations the seam made fail.
    int failures() const;
};

}  // namespace eng::Files
