#pragma once
#include <memory>

#include "characters/parts/AtlasDefinition.h"
#include "characters/parts/PartId.h"
#include "engine/object/Component.h"

namespace characters::parts {

// Shows a generated body-part picture on its object. When it starts it asks the sprite cache
// for `partIdentity` of `atlasDef` and puts the sprite on the object's sprite renderer, or on its
// UI image when it has none (the menu pictures). Without a sprite the object stays as it was
// and one warning is logged. A block part on the same object cuts its grid from this picture,
// since the grid is cut a frame after the start.
class PartController : public eng::Component {
public:
    PartId partIdentity = PartId::None;
    std::shared_ptr<const AtlasDefinition> atlasDef;

    void Start() override;
};

}  // namespace characters::parts
