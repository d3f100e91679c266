/*
 * Turns mouse and finger changes into the pointer list and button states of a frame. Feeding calls
 * alter raw records and set press and release latches; commit() copies these out, clears the
 * latches and drops lifted fingers. Readers see only the committed copy, so pointers into that
 * list last no longer than the next commit().
 */
#include "engine/input/Pointers.h"

#include <algorithm>

#include "engine/input/InputSettings.h"

namespace eng {

Pointers::Pointers() : windowSize_(InputSettings::kDefaultWindowWidth, InputSettings::kDefaultWindowHeight) {
    // mouse() takes the front entry, so the list must hold one even before the first commit().
    committed_.push_back(Pointer{});
}

void Pointers::mouseMoved(Vec2 position) { mouse_.position = position; }

void Pointers::mouseButton(MouseButton button, bool down, Vec2 position) {
    mouse_.position = position;
    const size_t i = idx(button);
    if (rawHeld_[i] != down) {
        rawHeld_[i] = down;
        (down ? rawPressed_ : rawReleased_)[i] = true;
    }
    // The left button is recorded twice: with the other buttons above, and here as the mouse
    // pointer's own down state.
    if (button == MouseButton::Left && mouse_.down != down) {
        mouse_.down = down;
        (down ? mouse_.pressedLatch : mouse_.releasedLatch) = true;
    }
}

Pointers::Raw* Pointers::findFinger(int64_t finger) {
    // The newest entry wins: a lifted finger may still wait for its release frame.
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
        if (it->finger == finger && it->down) return &*it;
    }
    return nullptr;
}

int Pointers::freeTouchId() const {
    // A lifted finger keeps its id until commit(). With 1 and 2 in use, if 1 lifts, a new finger
    // gets 3 before the commit but 1 after it.
    for (int id = 1;; ++id) {
        bool used = std::any_of(touches_.begin(), touches_.end(), [id](const Raw& r) { return r.id == id; });
        if (!used) return id;
    }
}

int Pointers::touchDown(int64_t finger, Vec2 position) {
    // A second down for a finger already on the screen just moves it, with no new press.
    if (Raw* r = findFinger(finger)) {
        r->position = position;
        return r->id;
    }
    Raw r;
    r.id = freeTouchId();
    r.finger = finger;
    // Starting both at the same point keeps the first delta from being a jump from the origin.
    r.position = r.lastCommitted = position;
    r.down = true;
    r.pressedLatch = true;
    touches_.push_back(r);
    return r.id;
}

void Pointers::touchMoved(int64_t finger, Vec2 position) {
    if (Raw* r = findFinger(finger)) r->position = position;
}

void Pointers::touchUp(int64_t finger, Vec2 position) {
    if (Raw* r = findFinger(finger)) {
        r->position = position;
        r->down = false;
        r->releasedLatch = true;
    }
}

void Pointers::releaseAll() {
    for (size_t b = 0; b < rawHeld_.size(); ++b) mouseButton(static_cast<MouseButton>(b), false, mouse_.position);
    for (auto& t : touches_) {
        if (t.down) {
            t.down = false;
            t.releasedLatch = true;
        }
    }
}

void Pointers::commit() {
    auto toPointer = [](Raw& r) {
        Pointer p;
        p.id = r.id;
        p.position = r.position;
        p.delta = r.position - r.lastCommitted;
        p.isDown = r.down;
        p.pressedThisFrame = r.pressedLatch;
        p.releasedThisFrame = r.releasedLatch;
        r.lastCommitted = r.position;
        r.pressedLatch = r.releasedLatch = false;
        return p;
    };
    committed_.clear();
    committed_.push_back(toPointer(mouse_));
    // Reused ids are appended at the end, so arrival order may differ from id order.
    std::sort(touches_.begin(), touches_.end(), [](const Raw& a, const Raw& b) { return a.id < b.id; });
    for (auto& t : touches_) committed_.push_back(toPointer(t));
    // Must follow the copy above, so that a lifted finger is still listed once with its release.
    std::erase_if(touches_, [](const Raw& r) { return !r.down; });

    held_ = rawHeld_;
    pressed_ = rawPressed_;
    released_ = rawReleased_;
    rawPressed_ = {};
    rawReleased_ = {};
    wheel_ = rawWheel_;
    rawWheel_ = 0.f;
}

const Pointer* Pointers::find(int id) const {
    for (const auto& p : committed_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

}  // namespace eng
