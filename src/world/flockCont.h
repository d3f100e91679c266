#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace world {

class flochAgent;

// A flock of birds or fish: it steers every agent of the map together, a few times a second.
// The last controller made is the flock agents join.
class flockCont : public eng::Component {
public:
    // The steering runs first after CheckFirst, then every CheckPeriod seconds.
    static constexpr float CheckFirst = 0.1f, CheckPeriod = 0.07f;

    static eng::Ref<flockCont> instance;

    float distInteract = 50.f;   // squared distance within which agents interact
    float distKnockBack = 20.f;  // squared distance within which an agent may shy away
    // Each agent once: added when it is enabled, taken out when it is disabled or destroyed.
    std::vector<eng::Ref<flochAgent>> flochAgentList;

    void Awake() override;
    void OnDestroy() override;

    void check();
    void add(flochAgent* agent);
    void remove(flochAgent* agent);
};

}  // namespace world
