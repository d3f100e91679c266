#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

class powerUpManager;

// A pick-up item made from one of the spawner's templates. While it is active it counts in the
// spawner's NUMBER_ITEM, so that number is the items alive. The weapons give it its behaviour.
class Item : public eng::Component {
public:
    // The item kind (its position in the spawner's template list).
    int kind = -1;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The spawner this item counts in, so it is taken off the same count it was added to.
    eng::Ref<powerUpManager> countedBy_;
};

}  // namespace core
