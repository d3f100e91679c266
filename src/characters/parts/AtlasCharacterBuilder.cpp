/*
 * Generates an atlas's sprites in one call and sets them out as child objects in rows, left to
 * right and then downward, under a new root that it returns.
 */
#include "characters/parts/AtlasCharacterBuilder.h"

#include <algorithm>
#include <set>
#include <string>

#include "characters/parts/PartSpriteGenerator.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace characters::parts {

eng::GameObject* AtlasCharacterBuilder::Build(const AtlasDefinition& atlas, eng::Transform* parent, float rowWidth,
                                              float gap) {
    GeneratedAtlas generated = PartSpriteGenerator::GenerateAtlas(&atlas);
    eng::GameObject* root = eng::GameObject::Create("atlas " + atlas.address, parent, false);
    float x = 0.f, y = 0.f, rowHeight = 0.f;
    std::set<PartId> seen;
    for (const PartDefinition& def : atlas.parts) {
        // A repeated part id is skipped: sprites are looked up by id, so a second entry would show
        // the same picture again.
        if (!seen.insert(def.partId).second) continue;
        auto found = generated.sprites.find(def.partId);
        eng::render::SpritePtr sprite = found != generated.sprites.end() ? found->second : nullptr;
        const eng::Vec2 size = sprite ? sprite->size() : eng::Vec2{};
        // With width 12 and gap 0.3, parts 5 wide start at 0 and 5.3; a third would end at 15.6,
        // so it wraps. Testing x first lets an overwide part stay on a fresh row.
        if (x > 0.f && x + size.x > rowWidth) {
            y -= rowHeight + gap;
            x = 0.f;
            rowHeight = 0.f;
        }
        eng::GameObject* child = eng::GameObject::Create(std::string(partIdName(def.partId)), &root->transform(), false);
        child->transform().setLocalPosition({x + size.x * 0.5f, y - size.y * 0.5f});
        child->AddComponent<eng::render::SpriteRenderer>(sprite);
        x += size.x + gap;
        rowHeight = std::max(rowHeight, size.y);
    }
    return root;
}

}  // namespace characters::parts
