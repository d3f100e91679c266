#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "world/STRUCTURE_DATA.h"

namespace world {

// A building: the data its pieces share. (Only what the grab service reads so far.)
class structureManager : public eng::Component {
public:
    std::shared_ptr<const STRUCTURE_DATA> structData = std::make_shared<STRUCTURE_DATA>();
};

}  // namespace world
