/*
 * Flips a coin, then gives the background line its second gradient or leaves it alone; without a
 * line it logs a warning and stops.
 */
#include "world/RuinMapCode.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/render/LineRenderer.h"
#include "world/WorldSettings.h"

namespace world {

void RuinMapCode::Start() {
    const bool second = eng::Random::Range(0, 2) == 0;
    if (!bg) {
        eng::Log::Warn(WorldSettings::LogRuinsNoBackground, gameObject().name());
        return;
    }
    if (second) bg->setColorGradient(bgType);
}

}  // namespace world
