#include "body/DebrisPool.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace body {

eng::Ref<DebrisPool> DebrisPool::Instance;

eng::GameObject* DebrisPool::lendTo(eng::Transform& block) {
    DebrisPool* pool = Instance.get();
    if (!pool || pool->isDestroying()) return nullptr;
    for (const eng::Ref<eng::GameObject>& slot : pool->debris) {
        eng::GameObject* go = slot.get();
        // An object lent out stays switched on wherever its block is, so it is never lent twice.
        if (!go || go->isDestroying() || go->activeSelf()) continue;
        go->transform().SetParent(&block, false);
        go->transform().setLocalPosition({});
        go->transform().setLocalRotation(0.f);
        go->transform().setLocalScale({1.f, 1.f});
        go->SetActive(true);
        return go;
    }
    return nullptr;
}

}  // namespace body
