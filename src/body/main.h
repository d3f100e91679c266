#pragma once
#include "engine/object/Component.h"

namespace body {

// A component without fields whose one operation does nothing; templates list it as the
// target of a grab-break notice.
class main : public eng::Component {
public:
    void breakGrab() {}
};

}  // namespace body
