#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// The loaded map's settings: its gravity, the rectangle in which pick-up items roam and whether
// the whole map counts as water. The first instance to start stays as the instance and sets the
// world's gravity to its own times the set-up's gravity factor; a later one destroys its object
// and leaves the gravity alone.
class mapSettings : public eng::Component {
public:
    // What the match reads of the map. A map that sets nothing keeps these defaults; a map that
    // wants no gravity sets (0, 0).
    struct Values {
        eng::Vec2 gravity{0.f, -9.81f};
        eng::Vec2 minAreaItem{-10.f, 2.f};
        eng::Vec2 maxAreaItem{10.f, 15.f};
        bool waterWorld = false;
    };

    static eng::Ref<mapSettings> Instance;
    static mapSettings* instance() { return Instance.get(); }
    // The live instance's values, or the defaults when no map is loaded. Readers use this.
    static Values current();

    eng::Vec2 gravity = Values{}.gravity;
    eng::Vec2 minAreaItem = Values{}.minAreaItem;
    eng::Vec2 maxAreaItem = Values{}.maxAreaItem;
    bool waterWorld = Values{}.waterWorld;

    void Start() override;
};

}  // namespace core
