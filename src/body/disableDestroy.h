#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace body {

// An event target (for one, a part's destroyedPart): switches its own object off.
class disableDestroy : public eng::Component {
public:
    void Removed() { gameObject().SetActive(false); }
};

}  // namespace body
