/*
 * Picks the player's folder from a list of candidates, creates it and builds file paths inside it.
 * The constructor resolves the root once, so later changes of the environment do not move an
 * existing object. File names pass a check before they are joined to the root.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlatformSettings.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one look the same to callers, so both fall through to the next
// candidate.
std::string envValue(std::string_view name) {
    const char* v = std::getenv(std::string(name).c_str());
    return v ? std::string(v) : std::string();
}

fs::path homeFolder() {
    std::string home = envValue("HOME");
    if (!home.empty()) return home;
    // No HOME (a service or a stripped environment): ask the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no size, hence the fixed fallback.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives result 0 with found still null, so both are tested. The
    // strings of entry live in buffer; the returned path copies the folder name before buffer goes
    // away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

fs::path DataFolder::resolve(const fs::path& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    // This folder is used as it stands, while the XDG, home and temporary folders get the
    // application's own subfolder.
    std::string fromEnv = envValue(PlatformSettings::DataDirVariable);
    if (!fromEnv.empty()) return fromEnv;
    // XDG asks to ignore a relative XDG_DATA_HOME.
    fs::path xdg = envValue("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return xdg / PlatformSettings::AppFolderName;
    fs::path home = homeFolder();
    if (!home.empty()) return home / ".local" / "share" / PlatformSettings::AppFolderName;
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    fs::path fallback = tmp / PlatformSettings::AppFolderName;
    Log::Warn("DataFolder: no home folder found, using ", fallback.string());
    return fallback;
}

DataFolder::DataFolder(const fs::path& overrideDir) : root_(resolve(overrideDir)) {
    std::error_code ec;
    // A folder that already exists is no error here.
    fs::create_directories(root_, ec);
    if (ec) {
        Log::Warn("DataFolder: cannot create ", root_.string(), ": ", ec.message());
        return;
    }
    ready_ = fs::is_directory(root_, ec);
    if (!ready_) Log::Warn("DataFolder: ", root_.string(), " is not a folder");
}

bool DataFolder::isPlainName(std::string_view name) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "..".
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    // A NUL would end the name early once it is passed to the system as a C string.
    return name.find('\0') == std::string_view::npos;
}

fs::path DataFolder::path(std::string_view name) const {
    if (!isPlainName(name)) {
        Log::Warn("DataFolder: refused file name \"", name, "\" (must be a plain name inside ", root_.string(), ")");
        return {};
    }
    return root_ / fs::path(std::string(name));
}

}  // namespace eng
