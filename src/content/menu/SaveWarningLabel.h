#pragma once
#include "engine/object/Component.h"

namespace content {

// One short line on the menu while the progression is not being saved (the reason is in the
// log); empty while it is.
class SaveWarningLabel : public eng::Component {
public:
    static constexpr const char* Warning = "PROGRESS IS NOT BEING SAVED";
    void Update() override;
};

}  // namespace content
