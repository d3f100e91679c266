#pragma once
// Takes the city's traffic and passers-by off the map: the vehicles and the saucer's beam, the
// knock-about props and pedestrians, the birds and the clouds. A scenario that sets up one
// situation on the city calls it first, so that what drives and walks about cannot reach into
// what it looks at, however the map's moving content changes. The buildings, walls, chunks and
// the street stay. What `keep` lists is left as it is.
#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "world/SpaceLaser.h"
#include "world/cityElement.h"
#include "world/cloud.h"
#include "world/flockCont.h"
#include "world/knockAboutProp.h"
#include "world/mapVehicle.h"

namespace quiet_city_detail {
template <class T>
void deactivateAll(const std::vector<const eng::GameObject*>& keep) {
    for (T* c : eng::FindObjectsOfType<T>(true))
        if (std::find(keep.begin(), keep.end(), &c->gameObject()) == keep.end()) c->gameObject().SetActive(false);
}
}  // namespace quiet_city_detail

inline void quietTheCity(const std::vector<const eng::GameObject*>& keep = {}) {
    using namespace quiet_city_detail;
    deactivateAll<world::mapVehicle>(keep);
    deactivateAll<world::SpaceLaser>(keep);
    deactivateAll<world::knockAboutProp>(keep);
    deactivateAll<world::cityElement>(keep);
    deactivateAll<world::flockCont>(keep);
    deactivateAll<world::cloud>(keep);
}
