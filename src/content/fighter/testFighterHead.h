#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace content {

class testFighterCont;

// Watches the plain fighter's head: a punch that lands on it knocks it off.
class testFighterHead : public eng::Component {
public:
    eng::Ref<testFighterCont> owner;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace content
