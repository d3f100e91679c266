/*
 * Turns the state of bound controls into an action's value, phase and started, performed and
 * canceled events. Bindings are kept as text with a parsed copy in resolved_, index for index, so
 * each change to a path ends in resolve(). While enabled, update() evaluates the active bindings,
 * takes the strongest and compares it with the previous value to decide what to fire. A handler
 * may disable or destroy the action, so its state is checked again after an event before more work
 * is done.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NameMatch.h"

namespace eng {

namespace {

float scalarOf(Vec2 v, const ControlPath& p) { return p.isVector() ? v.magnitude() : v.x; }

}  // namespace

// An unknown name falls back to Value and is reported through known; an empty name also gives
// Value but counts as known.
InputActionType inputActionTypeFromName(std::string_view name, bool* known) {
    if (known) *known = true;
    if (sameName(name, "Button")) return InputActionType::Button;
    if (sameName(name, "PassThrough")) return InputActionType::PassThrough;
    if (known && !name.empty() && !sameName(name, "Value")) *known = false;
    return InputActionType::Value;
}

InputAction::InputAction(std::string name, InputActionType type, std::string controlType, InputSystem* system)
    : name_(std::move(name)), type_(type), controlType_(std::move(controlType)), system_(system) {
    if (controlType_.empty()) controlType_ = type_ == InputActionType::Button ? "Button" : "Vector2";
    if (system_) systemLife_ = system_->lifetimeToken();
}

InputAction::~InputAction() {
    // An update() still on the stack holds a copy of this token and learns from it that the action
    // is gone.
    life_->alive = false;
    // The system may be destroyed before the action, so its own token is checked before the
    // pointer is used.
    if (enabled_ && system_ && systemLife_ && systemLife_->alive) system_->unregisterAction(this);
}

void InputAction::systemGone() {
    system_ = nullptr;
    enabled_ = false;
    phase_ = InputActionPhase::Disabled;
}

// Bindings, with their overrides, and the mask are carried over; listeners, value and enabled
// state are not.
std::unique_ptr<InputAction> InputAction::Clone() const {
    auto copy = std::make_unique<InputAction>(name_, type_, controlType_,
                                              systemLife_ && systemLife_->alive ? system_ : nullptr);
    copy->bindings_ = bindings_;
    copy->mask_ = mask_;
    copy->resolve();
    return copy;
}

void InputAction::AddBinding(std::string path, std::string groups) {
    InputBinding b;
    b.path = std::move(path);
    b.groups = std::move(groups);
    bindings_.push_back(std::move(b));
    resolve();
}

// Stores the head first and its parts right after it, and evaluation relies on that unbroken run.
// Four parts added to an empty list take indices 1 to 4, behind the head at 0.
void InputAction::AddCompositeBinding(std::string kind, std::string groups,
                                      const std::vector<std::pair<std::string, std::string>>& parts,
                                      std::string mode) {
    InputBinding head;
    head.path = std::move(kind);
    head.groups = groups;
    head.mode = std::move(mode);
    head.isComposite = true;
    bindings_.push_back(std::move(head));
    for (const auto& [partName, path] : parts) {
        InputBinding part;
        part.name = partName;
        part.path = path;
        part.groups = groups;
        part.isPartOfComposite = true;
        bindings_.push_back(std::move(part));
    }
    resolve();
}

void InputAction::resolve() {
    resolved_.clear();
    resolved_.reserve(bindings_.size());
    for (const auto& b : bindings_) {
        if (b.isComposite) {
            // A head's path names a kind such as "1DAxis", not a control, so an empty entry holds
            // its place and keeps the indices in step.
            resolved_.emplace_back();
            continue;
        }
        ControlPath p = ControlPath::parse(b.effectivePath());
        if (!p.valid()) Log::Warn("input action '", name_, "': unreadable binding path '", b.effectivePath(), "'");
        // An unreadable path is stored too, as an invalid entry that evaluation skips.
        resolved_.push_back(p);
    }
}

void InputAction::ApplyBindingOverride(size_t index, std::string path) {
    if (index >= bindings_.size()) {
        Log::Warn("input action '", name_, "': no binding ", index, " to override");
        return;
    }
    if (bindings_[index].isComposite) {
        Log::Warn("input action '", name_, "': binding ", index, " is a composite; override its parts");
        return;
    }
    bindings_[index].overridePath = std::move(path);
    resolve();
}

void InputAction::RemoveBindingOverride(size_t index) {
    if (index >= bindings_.size()) return;
    bindings_[index].overridePath.clear();
    resolve();
}

void InputAction::RemoveAllBindingOverrides() {
    for (auto& b : bindings_) b.overridePath.clear();
    resolve();
}

int InputAction::FindBinding(std::string_view path, std::string_view group) const {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const auto& b = bindings_[i];
        // A rebound binding is found by its original path as well as by the one in effect; the
        // first match wins.
        if (!sameName(b.path, path) && !sameName(b.effectivePath(), path)) continue;
        if (!group.empty() && !b.inAnyGroup(group)) continue;
        return static_cast<int>(i);
    }
    return -1;
}

void InputAction::SetBindingMask(std::string groups) { mask_ = std::move(groups); }

void InputAction::SetGamepadSlot(int slot) {
    for (auto& b : bindings_) {
        if (b.isComposite) continue;
        const std::string& current = b.effectivePath();
        // Judged by the path in effect, so a gamepad binding overridden with a key is left alone.
        if (ControlPath::parse(current).device != ControlPath::Device::Gamepad) continue;
        std::string moved = ControlPath::withPadSlot(current, slot);
        // Moving "<Gamepad>/dpad" to slot 1 sets the override "<Gamepad#1>/dpad"; moving it back
        // with -1 gives the original text, so the override is cleared.
        b.overridePath = moved == b.path ? std::string() : moved;
    }
    resolve();
}

void InputAction::Enable() {
    if (enabled_) return;
    if (!system_ || !systemLife_ || !systemLife_->alive) {
        Log::Warn("input action '", name_, "' has no input system to read from");
        return;
    }
    enabled_ = true;
    resetState();
    phase_ = InputActionPhase::Waiting;
    system_->registerAction(this);
}

void InputAction::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    if (system_ && systemLife_ && systemLife_->alive) system_->unregisterAction(this);
    // Read before resetState() clears it. Pass-through actions never fire started, so they get no
    // canceled either.
    const bool wasActuated = actuated_ && type_ != InputActionType::PassThrough;
    resetState();
    phase_ = InputActionPhase::Disabled;
    if (wasActuated) {
        auto ev = canceled_;
        ev->invoke(InputActionContext(*this, InputActionPhase::Canceled, currentValue()));
    }
}

void InputAction::resetState() {
    value_ = {};
    actuated_ = pressed_ = false;
    pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = false;
}

bool InputAction::bindingActive(size_t index) const {
    return mask_.empty() || bindings_[index].inAnyGroup(mask_);
}

// Leaves next at the first entry after the composite's parts, where evaluate() goes on.
Vec2 InputAction::evaluateComposite(size_t head, size_t& next) const {
    const InputBinding& h = bindings_[head];
    const bool analog = sameName(h.mode, "Analog");
    const bool normalize = h.mode.empty() || sameName(h.mode, "DigitalNormalized");
    float up = 0.f, down = 0.f, left = 0.f, right = 0.f, neg = 0.f, pos = 0.f;
    next = head + 1;
    for (; next < bindings_.size() && bindings_[next].isPartOfComposite; ++next) {
        const ControlPath& p = resolved_[next];
        if (!p.valid()) continue;
        // Negative readings count as 0, so a part pushes only in its own direction.
        float s = std::max(scalarOf(system_->read(p), p), 0.f);
        if (!analog) s = s >= InputSettings::kPressPoint ? 1.f : 0.f;
        const std::string& part = bindings_[next].name;
        float* slot = sameName(part, "up") ? &up
                      : sameName(part, "down") ? &down
                      : sameName(part, "left") ? &left
                      : sameName(part, "right") ? &right
                      : sameName(part, "negative") ? &neg
                      : sameName(part, "positive") ? &pos
                                               : nullptr;
        // Parts with the same name share one direction and the strongest wins, so two held "up"
        // keys still give 1.
        if (slot) *slot = std::max(*slot, s);
    }
    if (sameName(h.path, "1DAxis")) return {pos - neg, 0.f};
    Vec2 v{right - left, up - down};
    // Up and right together give (1, 1), shortened here to about (0.71, 0.71) so that diagonals
    // are no longer than straight moves.
    if (normalize) v = v.normalized();
    return v;
}

Vec2 InputAction::evaluate(bool& tapped) const {
    tapped = false;
    Vec2 best;
    float bestLen = 0.f;
    auto consider = [&](Vec2 v) {
        float len = v.magnitude();
        // Bindings compete instead of adding up: lengths 0.6 and 1 give 1, and on a tie the
        // earlier binding wins.
        if (len > bestLen) {
            bestLen = len;
            best = v;
        }
    };
    size_t i = 0;
    while (i < bindings_.size()) {
        if (bindings_[i].isComposite) {
            size_t next = i + 1;
            // The mask is tested on the head alone; the parts of a masked-out composite must still
            // be stepped over.
            if (bindingActive(i)) consider(evaluateComposite(i, next));
            else
                while (next < bindings_.size() && bindings_[next].isPartOfComposite) ++next;
            i = next;
            continue;
        }
        if (!bindings_[i].isPartOfComposite && bindingActive(i) && resolved_[i].valid()) {
            Vec2 v = system_->read(resolved_[i]);
            // For number actions update() looks only at x, so a stick at (0, -0.8) is passed on as
            // 0.8 rather than 0.
            if (!vectorValue() && resolved_[i].isVector()) v = {v.magnitude(), 0.f};
            consider(v);
            // Kept apart from the value, because a control pressed and let go within the frame may
            // already read 0.
            if (system_->pressedThisFrame(resolved_[i])) tapped = true;
        }
        ++i;
    }
    return best;
}

void InputAction::fire(const std::shared_ptr<Listener>& ev, InputActionPhase phase) {
    phase_ = phase;
    // This copy keeps the listener list alive if a handler destroys the action during the call, so
    // no member may be touched after invoke().
    auto keep = ev;
    keep->invoke(InputActionContext(*this, phase, currentValue()));
}

void InputAction::update() {
    if (!enabled_ || !system_) return;
    pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = false;
    bool tapped = false;
    const Vec2 v = evaluate(tapped);
    const Vec2 old = value_;
    const bool wasActuated = actuated_;
    value_ = v;
    const float len = vectorValue() ? v.magnitude() : std::fabs(v.x);
    // Outlives the action if a handler destroys it. The checks below read this token before
    // enabled_, which is a member and may be gone.
    LifeToken alive = life_;

    if (type_ == InputActionType::PassThrough) {
        actuated_ = len > 0.f;
        // Fires on each change, including the one back to zero, and without started or canceled.
        if (v != old) {
            performedThisFrame_ = true;
            fire(performed_, InputActionPhase::Performed);
        }
        return;
    }

    if (type_ == InputActionType::Button) {
        const bool down = len >= InputSettings::kPressPoint;
        actuated_ = down;
        // Compared with pressed_, so a button held over many frames fires only on the first.
        if (down && !pressed_) {
            pressed_ = true;
            pressedThisFrame_ = performedThisFrame_ = true;
            fire(started_, InputActionPhase::Started);
            if (!alive->alive || !enabled_) return;
            fire(performed_, InputActionPhase::Performed);
        } else if (!down && pressed_) {
            pressed_ = false;
            releasedThisFrame_ = true;
            fire(canceled_, InputActionPhase::Canceled);
            // Skipped when a handler disabled the action; otherwise Waiting would overwrite the
            // Disabled phase.
            if (alive->alive && enabled_) phase_ = InputActionPhase::Waiting;
        } else if (!down && tapped) {
            // Pressed and let go between two frames: one full press in this frame.
            pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = true;
            // pressed_ stays false throughout, so the next update does not report a second
            // release.
            fire(started_, InputActionPhase::Started);
            if (!alive->alive || !enabled_) return;
            fire(performed_, InputActionPhase::Performed);
            if (!alive->alive || !enabled_) return;
            fire(canceled_, InputActionPhase::Canceled);
            if (alive->alive && enabled_) phase_ = InputActionPhase::Waiting;
        }
        return;
    }

    // Value action.
    actuated_ = len > 0.f;
    // Any non-zero length starts the action, while pressed_ waits for the press point. If that
    // point were 0.5, readings of 0.2, 0.8, 0.3 and 0 would give started and performed, performed
    // with a press, performed with a release, then canceled.
    if (actuated_ && !wasActuated) {
        pressed_ = len >= InputSettings::kPressPoint;
        pressedThisFrame_ = pressed_;
        performedThisFrame_ = true;
        fire(started_, InputActionPhase::Started);
        if (!alive->alive || !enabled_) return;
        fire(performed_, InputActionPhase::Performed);
    } else if (actuated_ && v != old) {
        const bool down = len >= InputSettings::kPressPoint;
        pressedThisFrame_ = down && !pressed_;
        releasedThisFrame_ = !down && pressed_;
        pressed_ = down;
        performedThisFrame_ = true;
        fire(performed_, InputActionPhase::Performed);
    } else if (!actuated_ && wasActuated) {
        // A drop from pressed straight to zero counts as the release; one already reported on the
        // way down is not repeated.
        releasedThisFrame_ = pressed_;
        pressed_ = false;
        fire(canceled_, InputActionPhase::Canceled);
        if (alive->alive && enabled_) phase_ = InputActionPhase::Waiting;
    } else if (!actuated_) {
        phase_ = InputActionPhase::Waiting;
    }
}

}  // namespace eng
