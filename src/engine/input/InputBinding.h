#pragma once
#include <string>
#include <string_view>

namespace eng {

// One binding of an action. A composite (a "2DVector" built from up/down/left/right parts, or a
// "1DAxis" from negative/positive) is a head binding followed by its part bindings.
struct InputBinding {
    std::string name;          // the part name ("up") of a composite part; free text otherwise
    std::string path;          // control path, or the composite kind for a composite head
    std::string overridePath;  // a path set from code; empty when none
    std::string groups;        // ';'-separated binding groups ("Keyboard1", "Gamepad")
    std::string mode;          // composite heads: "DigitalNormalized" (default), "Digital" or "Analog"
    bool isComposite = false;
    bool isPartOfComposite = false;

    const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
    // Whether one of this binding's groups is in the ';'-separated list.
    bool inAnyGroup(std::string_view groupList) const;
};

}  // namespace eng
