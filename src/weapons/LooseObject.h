#pragma once
#include "engine/object/Registries.h"

namespace eng {
class GameObject;
}

namespace weapons {

// What a weapon keeps ready to show later (its explosion, its shrapnel, its blower's stream):
// inactive and off any parent, so it neither rides along with the weapon nor goes with it.
void setLoose(eng::GameObject& go);
// A copy of the template made ahead and set loose (null when the template makes nothing).
eng::GameObject* looseCopy(const eng::TemplateRegistry::Builder& build);

}  // namespace weapons
