#pragma once
#include "core/SpriteLoader.h"

namespace core {

// Serves the weapon and projectile sprites (WeaponId) to the menu's images.
class spriteManager : public SpriteLoader {
public:
    static eng::Ref<spriteManager> Instance;

    spriteManager();
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace core
