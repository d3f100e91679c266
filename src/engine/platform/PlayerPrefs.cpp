#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefsStore.h"

namespace eng {

namespace {
PlayerPrefsStore& store() { return platform::prefs(Engine::current()); }
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { store().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { store().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { store().DeleteKey(key); }
bool PlayerPrefs::Save() { return store().Save(); }

}  // namespace eng
