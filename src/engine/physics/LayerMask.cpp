/*
 * Answers layer questions through the current engine's physics module. Without one, a name gives
 * -1, a layer an empty string and a list of names the mask 0.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"

namespace eng {

int LayerMask::NameToLayer(std::string_view name) {
    Physics2DModule* m = Physics2D::module();
    return m ? m->layerNames().index(name) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    Physics2DModule* m = Physics2D::module();
    return m ? m->layerNames().name(layer) : std::string();
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    Physics2DModule* m = Physics2D::module();
    return m ? m->layerNames().mask(names) : 0u;
}

}  // namespace eng
