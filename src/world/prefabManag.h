#pragma once
#include <string>
#include <vector>

#include "body/DebrisPool.h"

namespace world {

// The match scene's debris pool: shortly after the scene starts it makes one debris object a
// physics step from the map's templates until every slot is filled, then stops. Broken blocks
// take idle (inactive) objects out of it for good; the pool never takes them back.
class prefabManag : public body::DebrisPool {
public:
    // Filling starts this long after creation.
    static constexpr float InitDelay = 0.76f;

    // The debris templates (map data): names of registered templates that build inactive objects.
    std::vector<std::string> prefabDebris;
    // The next slot to fill.
    int num = 0;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Starts filling.
    void init() { setEnabled(true); }
};

}  // namespace world
