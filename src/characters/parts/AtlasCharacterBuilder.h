#pragma once
#include "characters/parts/AtlasDefinition.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace characters::parts {

// An authoring aid: lays out every part of an atlas side by side to look at. The atlas is drawn
// with its own call to the generator (not through the cache); the root gets one child per part,
// named after its part id, showing its sprite (none when the part draws nothing).
class AtlasCharacterBuilder {
public:
    // Rows of parts at most `rowWidth` world units wide, `gap` apart.
    static eng::GameObject* Build(const AtlasDefinition& atlas, eng::Transform* parent = nullptr, float rowWidth = 12.f,
                                  float gap = 0.3f);
};

}  // namespace characters::parts
