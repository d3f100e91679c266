/*
 * Advances the epoch counter, marking records kept under its old value stale.
 */
#include "engine/object/ContactHandlerEpoch.h"

#include "engine/core/Engine.h"

namespace eng {

void contactHandlersChanged(Engine& engine) {
    if (auto* e = engine.service<ContactHandlerEpoch>()) ++e->value;
}

}  // namespace eng
