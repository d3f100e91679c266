#pragma once
#include "engine/object/Component.h"

namespace world {

// An object that is hidden when the map starts and shows itself after a random delay; it keeps
// drawing new delays and shows itself again at each, should something have hidden it meanwhile.
// Its timer runs while the object is inactive.
class timeActivator : public eng::Component {
public:
    // Bounds of the random delay, seconds.
    float minTime = 5.f;
    float maxTime = 10.f;

    void Awake() override;

    // Shows the object and draws the next delay.
    void reactivate();

private:
    void arm();
};

}  // namespace world
