#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class Engine;

// Progress of an asynchronous scene load. Activation can be held back until the caller allows it.
struct AsyncOperation {
    float progress = 0.f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Scenes by build index. A load replaces the whole scene (persistent objects stay) at the
// start of the next frame.
class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void registerScene(int buildIndex, std::string name, Builder build);
    bool hasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }

    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void ReloadScene() { LoadScene(activeIndex_); }

    int activeSceneIndex() const { return activeIndex_; }
    std::string activeSceneName() const;
    // Set once the first scene has been built.
    bool hasActiveScene() const { return activeIndex_ >= 0; }

    // Called by the engine at step 2 of the frame.
    void processPending();

private:
    struct SceneInfo {
        std::string name;
        Builder build;
    };
    void loadNow(int buildIndex);

    Engine& engine_;
    std::map<int, SceneInfo> scenes_;
    int activeIndex_ = -1;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int asyncIndex_ = -1;
    int asyncFrames_ = 0;
};

}  // namespace eng
