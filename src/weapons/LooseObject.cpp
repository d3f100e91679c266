/*
 * Takes an object out of play, switched off first and then unparented; a template that yields null
 * is returned as null.
 */
#include "weapons/LooseObject.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace weapons {

void setLoose(eng::GameObject& go) {
    go.SetActive(false);
    go.transform().SetParent(nullptr);
}

eng::GameObject* looseCopy(const eng::TemplateRegistry::Builder& build) {
    eng::GameObject* go = eng::Instantiate(build);
    if (go) setLoose(*go);
    return go;
}

}  // namespace weapons
