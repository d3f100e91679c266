#include "world/blocPart.h"

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

void blocPart::Awake() {
    if (!sp) sp = GetComponent<eng::render::SpriteRenderer>();
}

void blocPart::stateUpdate() {
    eng::render::SpriteRenderer* r = sp.get();
    if (!r) return;
    switch (state) {
        case CellState::destroyed:
            // Tinted black like the state says, and no longer drawn: a broken cell has no
            // collider, so a black square left standing would be a wall that fighters walk
            // through; the gap shows what lies behind instead.
            r->setColor(eng::Color(0.f, 0.f, 0.f, 1.f));
            r->setEnabled(false);
            break;
        case CellState::taken: r->setColor(eng::Color(1.f, 0.f, 0.f, 1.f)); break;
        case CellState::free: r->setColor(eng::Color(0.f, 0.f, 1.f, 1.f)); break;
        case CellState::empty: break;
    }
}

}  // namespace world
