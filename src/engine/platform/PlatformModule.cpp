#include "engine/platform/PlatformModule.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefsStore.h"

namespace eng {

void PlatformModule::lockDataFolder(const std::filesystem::path& lockFile) {
    lock_.reset();
    lock_ = std::make_unique<DataFolderLock>(lockFile);
}

void PlatformModule::onFrameEnd() {
    PlayerPrefsStore* prefs = engine_->service<PlayerPrefsStore>();
    if (prefs && prefs->dirty() && prefs->writable()) prefs->Save();
}

}  // namespace eng
