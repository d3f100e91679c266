/*
 * Creates a child object with a picture, placed in the parent's frame so that it follows the
 * parent.
 */
#include "content/creature/SpriteChild.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace content::creature {

eng::GameObject* spriteChild(eng::Transform* parent, const char* name, eng::Vec2 at, const eng::render::SpritePtr& picture, int order,
                             eng::render::SpriteRenderer** out) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform().setLocalPosition(at);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(picture);
    r->setSortingOrder(order);
    // The renderer is handed out separately because the return value is the object, which callers
    // use as a parent for further details.
    if (out) *out = r;
    return go;
}

}  // namespace content::creature
