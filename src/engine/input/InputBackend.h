#pragma once

namespace eng {

// Where device events come from. The back end feeds the input system it was made for; pump()
// runs once a frame at the start of the input phase.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void pump() = 0;
    virtual const char* name() const = 0;
};

// No devices (headless runs): tests feed the input system directly.
class NullInputBackend final : public InputBackend {
public:
    void pump() override {}
    const char* name() const override { return "null"; }
};

}  // namespace eng
