#pragma once
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
#include "weapons/BulletElement.h"

namespace eng {
class GameObject;
}

namespace weapons {

class destroyOnHit;

// A shooter's own bullets, made once: N bullets from a template, each armed with its colour and
// element and put on a layer, all idle. A shot takes the first idle one; while all fly there is
// none.
class BulletPool {
public:
    // Makes `count` bullets (any made before are kept). A template whose root has no
    // destroyOnHit gives no bullet. Without an element the bullets keep their template's state
    // (neither coloured nor armed); with a negative layer they keep the template's layer.
    void fill(const eng::TemplateRegistry::Builder& bulletTemplate, int count, eng::Color colour,
              std::optional<BulletElement> element, int layer);
    // Puts every bullet on the layer (nothing for a negative one).
    void setLayer(int layer);
    // The first bullet that is not flying, or null.
    destroyOnHit* firstIdle() const;
    eng::GameObject* firstIdleObject() const;
    // The object of the bullet in `slot` (a gun whose every shot has its own bullet), or null
    // past the pool or where that bullet is gone.
    eng::GameObject* objectAt(int slot) const;

    const std::vector<eng::Ref<destroyOnHit>>& bullets() const { return bullets_; }

private:
    std::vector<eng::Ref<destroyOnHit>> bullets_;
};

}  // namespace weapons
