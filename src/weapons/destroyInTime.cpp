/*
 * Counts physics steps; disabling resets the count, so each activation gets the full time.
 */
#include "weapons/destroyInTime.h"

#include "engine/object/GameObject.h"

namespace weapons {

void destroyInTime::FixedUpdate() {
    if (++stepCount >= destroyTime) gameObject().SetActive(false);
}

}  // namespace weapons

