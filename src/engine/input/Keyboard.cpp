/*
 * Gathers key changes in raw state and publishes them as one frame's snapshot on commit(), with
 * presses and releases latched so that short taps are not lost.
 */
#include "engine/input/Keyboard.h"

namespace eng {

void Keyboard::setKey(Key key, bool down) {
    if (!valid(key)) return;
    const size_t i = index(key);
    // Repeated reports of the same state add no press or release.
    if (raw_[i] == down) return;
    raw_[i] = down;
    if (down) {
        rawPressed_[i] = true;
        // Stops at 255 instead of wrapping to 0.
        if (rawPresses_[i] < UINT8_MAX) ++rawPresses_[i];
    }
    else rawReleased_[i] = true;
}

void Keyboard::releaseAll() {
    // Only keys that are down get a release.
    rawReleased_ |= raw_;
    raw_.reset();
}

void Keyboard::commit() {
    held_ = raw_;
    pressed_ = rawPressed_;
    presses_ = rawPresses_;
    rawPresses_ = {};
    released_ = rawReleased_;
    rawPressed_.reset();
    rawReleased_.reset();
}

bool Keyboard::isHeld(std::string_view name) const {
    auto k = keyFromName(name);
    return k && isHeld(*k);
}

bool Keyboard::wasPressedThisFrame(std::string_view name) const {
    auto k = keyFromName(name);
    return k && wasPressedThisFrame(*k);
}

bool Keyboard::wasReleasedThisFrame(std::string_view name) const {
    auto k = keyFromName(name);
    return k && wasReleasedThisFrame(*k);
}

}  // namespace eng
