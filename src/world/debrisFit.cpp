/*
 * Each time the object is enabled, it copies the size of the parent object's sprite to its own box
 * collider, leaving the box unchanged if the parent, box, renderer or sprite is absent.
 */
#include "world/debrisFit.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

void debrisFit::OnEnable() {
    eng::Transform* holder = transform().parent();
    auto* box = GetComponent<eng::BoxCollider2D>();
    if (!holder || !box) return;
    const auto* r = holder->gameObject().GetComponent<eng::render::SpriteRenderer>();
    if (!r || !r->sprite()) return;
    const eng::Vec2 s = r->sprite()->size();
    box->setSize({std::max(s.x, MinSize), std::max(s.y, MinSize)});
}

}  // namespace world
