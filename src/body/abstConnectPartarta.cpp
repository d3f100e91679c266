/*
 * Hides the piece when the part's active blocks are at or below minPart.
 */
#include "body/abstConnectPartarta.h"

#include "body/partRobot.h"
#include "engine/object/GameObject.h"

namespace body {

void abstConnectPartarta::OndestroyPart() {
    partRobot* p = part.get();
    if (p && minPart >= p->blocActive) gameObject().SetActive(false);
}

}  // namespace body
