#pragma once
#include <string>

#include "engine/object/Registries.h"

namespace eng {

// A template (prefab) held by address: loading it gives its builder, and the caller makes copies
// with Instantiate(asset->build, ...).
struct TemplateAsset {
    std::string name;
    TemplateRegistry::Builder build;
};

}  // namespace eng
