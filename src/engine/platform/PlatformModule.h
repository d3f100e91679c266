#pragma once
#include <memory>

#include "engine/object/EngineModule.h"
#include "engine/platform/DataFolderLock.h"

namespace eng {

class Engine;

// The platform's part of the frame: it holds the data folder's lock for the life of its engine,
// and writes the player preferences at the end of every frame in which they changed.
class PlatformModule : public EngineModule {
public:
    explicit PlatformModule(Engine& engine) : engine_(&engine) {}

    // Releases the lock held (if any), then takes the one of this lock file.
    void lockDataFolder(const std::filesystem::path& lockFile);
    const DataFolderLock* lock() const { return lock_.get(); }

    void onFrameEnd() override;

private:
    Engine* engine_;
    std::unique_ptr<DataFolderLock> lock_;
};

}  // namespace eng
