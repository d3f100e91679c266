#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace eng {

// Small typed values kept across runs in one JSON object (int and float values as JSON numbers,
// strings as JSON strings). Loaded when constructed; Save() writes the file atomically, and the
// destructor saves once more when something changed since. Temporary files that an interrupted
// save left beside the file are removed when it loads. A file that cannot be read as such an
// object is renamed aside to "<name>.corrupt" with one warning, and the store starts empty.
class PlayerPrefsStore {
public:
    // A store that is not writable (another running game owns the folder) reads the file and
    // keeps changes in memory only.
    explicit PlayerPrefsStore(std::filesystem::path file, bool writable = true);
    ~PlayerPrefsStore();
    PlayerPrefsStore(const PlayerPrefsStore&) = delete;
    PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

    // A missing key, or a key holding another type, gives the default; an int reads as a float.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // Setting a key replaces its value and type. A non-finite float is refused with a warning.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every value to the file; false (and a warning) when it could not be written.
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    bool dirty() const { return dirty_; }
    bool writable() const { return writable_; }

private:
    using Value = std::variant<int, float, std::string>;

    void load();
    void setAside(const std::string& reason);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool writable_ = true;
    bool refusalLogged_ = false;
};

}  // namespace eng
