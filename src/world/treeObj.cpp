/*
 * Switches the linked crown off after an accepted push; without a link nothing happens.
 */
#include "world/treeObj.h"

#include "engine/object/GameObject.h"

namespace world {

void treeObj::afterAccepted() {
    if (eng::GameObject* crown = linkObj.get()) crown->SetActive(false);
}

}  // namespace world
