#include "weapons/thrown/ElementSpread.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "weapons/elementManager.h"
#include "weapons/firebloc.h"
#include "weapons/iceBloc.h"

namespace weapons {

namespace {

eng::GameObject* idleFire() {
    elementManager* m = elementManager::Instance.get();
    firebloc* f = m ? m->firstFire() : nullptr;
    return f ? &f->gameObject() : nullptr;
}

eng::GameObject* idleIce() {
    elementManager* m = elementManager::Instance.get();
    iceBloc* i = m ? m->firstIce() : nullptr;
    return i ? &i->gameObject() : nullptr;
}

eng::GameObject* take(eng::GameObject* idle, const eng::TemplateRegistry::Builder& fallback) {
    if (idle) return idle;
    return fallback ? eng::Instantiate(fallback) : nullptr;
}

}  // namespace

void ElementSpread::fire(std::vector<eng::Ref<eng::GameObject>>& slots, const eng::TemplateRegistry::Builder& fireTemplate,
                         eng::Vec2 at, float scale, float radius) {
    for (eng::Ref<eng::GameObject>& slot : slots) {
        eng::GameObject* go = take(idleFire(), fireTemplate);
        slot = go;
        if (!go) continue;
        go->transform().setLocalScale({scale, scale});
        go->transform().setPosition(at + radius * eng::Random::insideUnitCircle());
        go->SetActive(true);
    }
}

void ElementSpread::ice(std::vector<eng::Ref<eng::GameObject>>& slots, const eng::TemplateRegistry::Builder& iceTemplate,
                        eng::Vec2 at, float radius) {
    for (eng::Ref<eng::GameObject>& slot : slots) {
        eng::GameObject* go = take(idleIce(), iceTemplate);
        slot = go;
        if (!go) continue;
        const float s = eng::Random::Range(IceScaleMin, IceScaleMax);
        go->transform().setLocalScale({s, s});
        go->transform().setRotation(eng::Random::Range(-IceTurn, IceTurn));
        go->transform().setPosition(at + radius * eng::Random::insideUnitCircle());
        go->SetActive(true);
    }
}

}  // namespace weapons
