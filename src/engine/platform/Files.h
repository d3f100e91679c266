#pragma once
// File access for the player's data. Every call reports failure by its result and logs a warning
// with the path and the reason; none throws. Bytes travel in std::string.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::Files {

// The whole file as bytes.
std::optional<std::string> readBytes(const std::filesystem::path& path);
// The whole file as UTF-8 text; a leading UTF-8 byte-order mark is dropped.
std::optional<std::string> readText(const std::filesystem::path& path);

// Creates or truncates the file and writes content to it (not atomic; see replaceAtomic).
bool write(const std::filesystem::path& path, std::string_view content);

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
// The source is gone afterwards. On failure the target is left as it was.
bool replace(const std::filesystem::path& source, const std::filesystem::path& target,
             const std::filesystem::path& backup = {});

// Writes content to a fresh temporary file beside path, flushes it to disk, then replaces path
// with it as replace() does (keeping the former file as backup when backupPath is given).
// A crash at any moment leaves either the old or the new file at path, never a partial one.
bool replaceAtomic(const std::filesystem::path& path, std::string_view content,
                   const std::filesystem::path& backupPath = {});

}  // namespace eng::Files
