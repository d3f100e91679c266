#pragma once
#include "core/SpriteLoader.h"

namespace core {

// Serves the character icons (CharIconKind) to the menu's images.
class CharIconManager : public SpriteLoader {
public:
    static eng::Ref<CharIconManager> Instance;

    CharIconManager();
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace core
