/*
 * Chooses a sprite sequence from bool parameters and steps through its frames. SetBool and
 * addState both run pick and then enter, which restarts the frame and clock only when the choice
 * differs from the current state. Update advances the frame with time, and show passes the current
 * frame to the renderer.
 */
#include "engine/render/Animator.h"

#include <utility>

#include "engine/object/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace eng::render {

namespace {
const std::string kNoState;
}

void Animator::addParameter(const std::string& name, bool value) {
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.value = value;
            return;
        }
    parameters_.push_back({name, value});
}

void Animator::addState(State state) {
    // States are only appended, so the index in current_ stays valid.
    states_.push_back(std::move(state));
    enter(pick());
}

void Animator::SetBool(const std::string& name, bool value) {
    addParameter(name, value);
    enter(pick());
}

bool Animator::GetBool(const std::string& name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return p.value;
    return false;
}

const std::string& Animator::currentState() const {
    return current_ < 0 ? kNoState : states_[static_cast<size_t>(current_)].name;
}

int Animator::pick() const {
    for (size_t i = 0; i < states_.size(); ++i) {
        bool holds = true;
        for (const Condition& c : states_[i].when)
            if (GetBool(c.parameter) != c.value) holds = false;
        if (holds) return static_cast<int>(i);
    }
    return -1;
}

void Animator::enter(int state) {
    // Setting the same value every frame must not restart the sequence.
    if (state == current_) return;
    current_ = state;
    frame_ = 0;
    clock_ = 0.f;
    show();
}

void Animator::show() const {
    SpriteRenderer* r = renderer.get();
    // With no state playing, the renderer keeps the sprite it last had.
    if (!r || current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    if (!s.frames.empty()) r->setSprite(s.frames[static_cast<size_t>(frame_)]);
}

void Animator::Awake() {
    if (!renderer) renderer = GetComponent<SpriteRenderer>();
}

// A state entered before the renderer was known could not be shown then, so its frame is shown
// here.
void Animator::Start() { show(); }

void Animator::Update() {
    if (current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    const int count = static_cast<int>(s.frames.size());
    if (count <= 1 || s.frameRate <= 0.f) return;
    clock_ += Time::deltaTime();
    const float period = 1.f / s.frameRate;
    bool changed = false;
    // A long frame may cover several periods, and the remainder carries over: at 8 frames a
    // second, 0.3 s takes two steps of 0.125 and leaves 0.05.
    while (clock_ >= period) {
        clock_ -= period;
        if (frame_ + 1 < count) ++frame_;
        else if (s.loop) frame_ = 0;
        changed = true;
    }
    if (changed) show();
}

}  // namespace eng::render
