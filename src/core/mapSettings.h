#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// The loaded map's settings: its gravity and the rectangle in which pick-up items roam. Every
// instance sets the world's gravity to its own times the set-up's gravity factor when it starts;
// the first one stays as the instance, a later one destroys its object.
class mapSettings : public eng::Component {
public:
    static eng::Ref<mapSettings> Instance;
    static mapSettings* instance() { return Instance.get(); }

    eng::Vec2 gravity{0.f, -9.81f};
    eng::Vec2 minAreaItem{-10.f, 2.f};
    eng::Vec2 maxAreaItem{10.f, 15.f};

    void Start() override;
};

}  // namespace core
