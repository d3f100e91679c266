#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/Pointer.h"

namespace eng {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// The mouse and the touch fingers. The back end feeds changes; commit() (once a frame) makes
// the list the frame reads. A finger that lifted stays in that list for the frame of its release.
class Pointers {
public:
    Pointers();

    void mouseMoved(Vec2 position);
    void mouseButton(MouseButton button, bool down, Vec2 position);
    void mouseWheel(float dy) { rawWheel_ += dy; }
    // Fingers by the back end's own key; positions in window pixels. Returns the pointer id.
    int touchDown(int64_t finger, Vec2 position);
    void touchMoved(int64_t finger, Vec2 position);
    void touchUp(int64_t finger, Vec2 position);
    // Lifts every finger and button (the window lost focus).
    void releaseAll();
    void commit();

    // The mouse first, then the touches in order of their ids.
    const std::vector<Pointer>& pointers() const { return committed_; }
    const Pointer& mouse() const { return committed_.front(); }
    // The pointer with this id in this frame, or null.
    const Pointer* find(int id) const;
    int touchCount() const { return static_cast<int>(committed_.size()) - 1; }

    bool isHeld(MouseButton b) const { return held_[idx(b)]; }
    bool wasPressedThisFrame(MouseButton b) const { return pressed_[idx(b)]; }
    bool wasReleasedThisFrame(MouseButton b) const { return released_[idx(b)]; }
    float wheel() const { return wheel_; }

    // The window size, for converting normalised touch positions.
    Vec2 windowSize() const { return windowSize_; }
    void setWindowSize(Vec2 size) { windowSize_ = size; }

private:
    struct Raw {
        int id = 0;
        int64_t finger = 0;
        Vec2 position;
        Vec2 lastCommitted;
        bool down = false;
        bool pressedLatch = false;
        bool releasedLatch = false;
    };
    static size_t idx(MouseButton b) { return static_cast<size_t>(b); }
    Raw* findFinger(int64_t finger);
    int freeTouchId() const;

    Raw mouse_;
    std::vector<Raw> touches_;
    std::array<bool, 3> rawHeld_{}, rawPressed_{}, rawReleased_{};
    std::array<bool, 3> held_{}, pressed_{}, released_{};
    float rawWheel_ = 0.f, wheel_ = 0.f;
    std::vector<Pointer> committed_;
    Vec2 windowSize_;
};

}  // namespace eng
