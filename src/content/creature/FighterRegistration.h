#pragma once
#include <string>

#include "engine/object/Registries.h"

namespace eng {
class Engine;
}

namespace content::creature {

// Registers a fighter's builder as a template and as a template asset, both under the address
// of its character type.
void registerFighter(eng::Engine& engine, const std::string& address, const eng::TemplateRegistry::Builder& build);

}  // namespace content::creature
