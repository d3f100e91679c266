/*
 * Hides its object on `Awake`, then keeps a loop going: `arm` schedules `reactivate`, which shows
 * the object and calls `arm` again.
 */
#include "world/timeActivator.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "world/WorldSettings.h"

namespace world {

void timeActivator::Awake() {
    gameObject().SetActive(false);
    arm();
}

void timeActivator::reactivate() {
    gameObject().SetActive(true);
    arm();
}

void timeActivator::arm() {
    Invoke(WorldSettings::CallReactivate, eng::Random::Range(minTime, maxTime), [this] { reactivate(); });
}

}  // namespace world
