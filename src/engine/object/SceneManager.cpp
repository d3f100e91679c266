/*
 * Keeps scene builders by build index and swaps scenes when pending requests are processed, not
 * when they are made. A plain load takes precedence over an asynchronous one, which needs at least
 * two processing calls and permission to activate. Both end in the same step: unload the old
 * objects, run the builder, notify the engine.
 */
#include "engine/object/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void SceneManager::registerScene(int buildIndex, std::string name, Builder build) {
    scenes_[buildIndex] = SceneInfo{std::move(name), std::move(build)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!hasScene(buildIndex)) {
        Log::Error("scene ", buildIndex, " is not registered; load ignored");
        return;
    }
    // A later request before processing replaces this one; a negative index means none is waiting.
    pendingIndex_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!hasScene(buildIndex)) {
        Log::Error("scene ", buildIndex, " is not registered; load ignored");
        op->isDone = true;
        return op;
    }
    pendingAsync_ = op;
    asyncIndex_ = buildIndex;
    asyncFrames_ = 0;
    return op;
}

std::string SceneManager::activeSceneName() const {
    auto it = scenes_.find(activeIndex_);
    return it == scenes_.end() ? std::string() : it->second.name;
}

void SceneManager::processPending() {
    if (pendingIndex_ >= 0) {
        int idx = pendingIndex_;
        // Cleared before loading, so a LoadScene call made by the builder is kept for the next
        // processing call.
        pendingIndex_ = -1;
        loadNow(idx);
        return;
    }
    if (pendingAsync_) {
        // Nothing is streamed from disk: the load is ready after one frame and then waits for
        // activation.
        if (asyncFrames_++ == 0) {
            pendingAsync_->progress = 0.9f;
            return;
        }
        if (!pendingAsync_->allowSceneActivation) return;
        // Moved out first, so a new asynchronous request made while building isn't wiped
        // afterwards.
        auto op = std::move(pendingAsync_);
        pendingAsync_.reset();
        loadNow(asyncIndex_);
        op->progress = 1.f;
        op->isDone = true;
    }
}

void SceneManager::loadNow(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) return;
    engine_.unloadSceneObjects();
    // Set before the build, so a builder that asks for the active scene gets the new one.
    activeIndex_ = buildIndex;
    engine_.beginBuild();
    try {
        it->second.build();
    } catch (const std::exception& e) {
        Log::Error("building scene ", it->second.name, " threw: ", e.what());
    }
    // Reached after a caught exception as well, so the build is closed and whatever was made so
    // far is announced as loaded.
    engine_.endBuild();
    engine_.notifySceneLoaded();
}

}  // namespace eng
