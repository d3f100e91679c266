#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace eng {
class GameObject;
}

namespace weapons {

// Spreads fire patches or ice blocks around a point into a weapon's slots, one a slot: the
// match's idle ones first (elementManager), new ones from the template once none is idle.
struct ElementSpread {
    // Ice blocks: a scale drawn from this range and a turn of up to this many degrees either way.
    static constexpr float IceScaleMin = 0.7f, IceScaleMax = 1.3f;
    static constexpr float IceTurn = 360.f;

    // Fire patches of `scale`, each at `at` plus a random point of the disc of `radius`.
    static void fire(std::vector<eng::Ref<eng::GameObject>>& slots, const eng::TemplateRegistry::Builder& fireTemplate,
                     eng::Vec2 at, float scale, float radius);
    // Ice blocks of random scale and turn, each at `at` plus a random point of the disc of `radius`.
    static void ice(std::vector<eng::Ref<eng::GameObject>>& slots, const eng::TemplateRegistry::Builder& iceTemplate,
                    eng::Vec2 at, float radius);
    // The same with a scale drawn from [scaleMin, scaleMax]; block i also moves (i + 0.5) x `step`
    // from `at`, so a non-zero step lines the blocks up.
    static void ice(std::vector<eng::Ref<eng::GameObject>>& slots, const eng::TemplateRegistry::Builder& iceTemplate,
                    eng::Vec2 at, float radius, float scaleMin, float scaleMax, eng::Vec2 step = {});

    // One block, not yet placed nor switched on: an idle one, or a new one from the template
    // (null when there is neither).
    static eng::GameObject* takeFire(const eng::TemplateRegistry::Builder& fireTemplate);
    static eng::GameObject* takeIce(const eng::TemplateRegistry::Builder& iceTemplate);
    // A random scale in [scaleMin, scaleMax] and a random turn, as every spread ice block gets.
    static void shapeIce(eng::GameObject& block, float scaleMin, float scaleMax);
};

}  // namespace weapons
