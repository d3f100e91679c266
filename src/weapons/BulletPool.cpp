/*
 * Builds a shooter's bullets ahead of time and hands them out by state or by index. Idle means
 * inactive: fill deactivates each bullet it adds, and firstIdle looks for an inactive one without
 * claiming it, so the caller has to activate it before asking again.
 */
#include "weapons/BulletPool.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "weapons/destroyOnHit.h"

namespace weapons {

void BulletPool::fill(const eng::TemplateRegistry::Builder& bulletTemplate, int count, eng::Color colour,
                      std::optional<BulletElement> element, int layer) {
    if (!bulletTemplate) return;
    bullets_.reserve(bullets_.size() + static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = eng::Instantiate(bulletTemplate);
        destroyOnHit* bullet = go ? go->GetComponent<destroyOnHit>() : nullptr;
        // A failed copy ends the fill, but bullets added before it stay in the pool.
        if (!bullet) {
            eng::Log::Warn("bullet pool: the template makes no bullet; the pool stays as it is");
            if (go) eng::Destroy(go);
            return;
        }
        if (element) bullet->initBullet(colour, *element);
        if (layer >= 0) go->setLayer(layer);
        go->SetActive(false);
        bullets_.emplace_back(bullet);
    }
}

void BulletPool::setLayer(int layer) {
    if (layer < 0) return;
    // Bullets in flight change layer too.
    for (const eng::Ref<destroyOnHit>& b : bullets_)
        if (destroyOnHit* bullet = b.get()) bullet->gameObject().setLayer(layer);
}

destroyOnHit* BulletPool::firstIdle() const {
    for (const eng::Ref<destroyOnHit>& b : bullets_)
        if (destroyOnHit* bullet = b.get(); bullet && !bullet->gameObject().activeSelf()) return bullet;
    return nullptr;
}

eng::GameObject* BulletPool::firstIdleObject() const {
    destroyOnHit* b = firstIdle();
    return b ? &b->gameObject() : nullptr;
}

eng::GameObject* BulletPool::objectAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(bullets_.size())) return nullptr;
    // Entries are not erased when a bullet is destroyed, so the later slots keep their numbers.
    destroyOnHit* b = bullets_[static_cast<size_t>(slot)].get();
    return b ? &b->gameObject() : nullptr;
}

}  // namespace weapons
