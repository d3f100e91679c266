#include "world/flockCont.h"

#include <algorithm>
#include <string>

#include "world/WorldSettings.h"
#include "world/flochAgent.h"

namespace world {

eng::Ref<flockCont> flockCont::instance;

void flockCont::Awake() {
    instance = this;
    // Room for a flock's worth of agents, so joining allocates nothing in play.
    flochAgentList.reserve(32);
    InvokeRepeating(WorldSettings::CallFlockCheck, CheckFirst, CheckPeriod, [this] { check(); });
}

void flockCont::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void flockCont::check() {
    // Index by index: an agent's update never changes the list, but a stale entry is skipped.
    for (size_t i = 0; i < flochAgentList.size(); ++i)
        if (flochAgent* a = flochAgentList[i].get(); a && !a->isDestroying()) a->behav();
}

void flockCont::add(flochAgent* agent) {
    if (!agent) return;
    for (const auto& a : flochAgentList)
        if (a.get() == agent) return;
    flochAgentList.emplace_back(agent);
}

void flockCont::remove(flochAgent* agent) {
    std::erase_if(flochAgentList, [agent](const eng::Ref<flochAgent>& a) { return !a || a.get() == agent; });
}

}  // namespace world
