#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The folder that holds the player's files (preferences, save, settings files).
// Chosen, in this order, from an explicit folder (the --data-dir option), $STOMPFIELD_DATA_DIR,
// $XDG_DATA_HOME/stompfield and ~/.local/share/stompfield; created when missing.
class DataFolder {
public:
    // An empty overrideDir means "no --data-dir given".
    explicit DataFolder(const std::filesystem::path& overrideDir = {});

    // The folder the rules above pick right now, without creating it.
    static std::filesystem::path resolve(const std::filesystem::path& overrideDir = {});

    const std::filesystem::path& root() const { return root_; }
    // False when the folder could not be created (a warning was logged); files in it then fail to write.
    bool ready() const { return ready_; }

    // The folder joined with a plain file name. A name that is empty or ".", or holds a path
    // separator or "..", is refused with a warning and gives an empty path, on which every Files
    // call fails. File names come from settings, never from outside input.
    std::filesystem::path path(std::string_view name) const;

    // True for a name that path() accepts.
    static bool isPlainName(std::string_view name);

private:
    std::filesystem::path root_;
    bool ready_ = false;
};

}  // namespace eng
