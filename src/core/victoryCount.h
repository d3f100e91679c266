#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// Wins of each player slot since the players last left the match screen. Persistent, one at a time.
class victoryCount : public eng::Component {
public:
    static eng::Ref<victoryCount> instance;

    int victoryPl1 = 0;
    int victoryPl2 = 0;
    int victoryPl3 = 0;
    int victoryPl4 = 0;

    void Awake() override;
};

}  // namespace core
