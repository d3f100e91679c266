/*
 * Fills a weapon's slots with fire patches or ice blocks, taking an idle object from
 * elementManager when there is one and making one from the template otherwise. A taken object is
 * sized, placed and then switched on before the next is taken; one left off would still be idle
 * and could be handed out twice.
 */
#include "weapons/thrown/ElementSpread.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "weapons/elementManager.h"
#include "weapons/firebloc.h"
#include "weapons/iceBloc.h"

namespace weapons {

namespace {

// Null comes back only when there is no idle object and the template is empty or yields nothing.
eng::GameObject* take(eng::GameObject* idle, const eng::TemplateRegistry::Builder& fallback) {
    if (idle) return idle;
    return fallback ? eng::Instantiate(fallback) : nullptr;
}

}  // namespace

eng::GameObject* ElementSpread::takeFire(const eng::TemplateRegistry::Builder& fireTemplate) {
    // Without a manager the search is skipped and the template serves alone.
    elementManager* m = elementManager::Instance.get();
    firebloc* f = m ? m->firstFire() : nullptr;
    return take(f ? &f->gameObject() : nullptr, fireTemplate);
}

eng::GameObject* ElementSpread::takeIce(const eng::TemplateRegistry::Builder& iceTemplate) {
    elementManager* m = elementManager::Instance.get();
    iceBloc* i = m ? m->firstIce() : nullptr;
    return take(i ? &i->gameObject() : nullptr, iceTemplate);
}

void ElementSpread::shapeIce(eng::GameObject& block, float scaleMin, float scaleMax) {
    const float s = eng::Random::Range(scaleMin, scaleMax);
    block.transform().setLocalScale({s, s});
    // From -360 to 360 degrees, so a block may end up at any angle.
    block.transform().setRotation(eng::Random::Range(-IceTurn, IceTurn));
}

void ElementSpread::fire(std::vector<eng::Ref<eng::GameObject>>& slots, const eng::TemplateRegistry::Builder& fireTemplate,
                         eng::Vec2 at, float scale, float radius) {
    for (eng::Ref<eng::GameObject>& slot : slots) {
        eng::GameObject* go = takeFire(fireTemplate);
        // Written even when null, so the slot does not keep pointing at an object from an earlier
        // spread.
        slot = go;
        if (!go) continue;
        go->transform().setLocalScale({scale, scale});
        go->transform().setPosition(at + radius * eng::Random::insideUnitCircle());
        go->SetActive(true);
    }
}

void ElementSpread::ice(std::vector<eng::Ref<eng::GameObject>>& slots, const eng::TemplateRegistry::Builder& iceTemplate,
                        eng::Vec2 at, float radius) {
    ice(slots, iceTemplate, at, radius, IceScaleMin, IceScaleMax);
}

void ElementSpread::ice(std::vector<eng::Ref<eng::GameObject>>& slots, const eng::TemplateRegistry::Builder& iceTemplate,
                        eng::Vec2 at, float radius, float scaleMin, float scaleMax, eng::Vec2 step) {
    for (size_t i = 0; i < slots.size(); ++i) {
        eng::GameObject* go = takeIce(iceTemplate);
        slots[i] = go;
        if (!go) continue;
        shapeIce(*go, scaleMin, scaleMax);
        // The half centres each block in its stretch of the line: with a step of (2, 0), block 0
        // is shifted by 1 and block 1 by 3, before the random offset. A zero step shifts nothing.
        const float along = static_cast<float>(i) + 0.5f;
        go->transform().setPosition(at + along * step + radius * eng::Random::insideUnitCircle());
        go->SetActive(true);
    }
}

}  // namespace weapons
