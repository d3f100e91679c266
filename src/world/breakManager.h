#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace world {

class breakPlateform;

// The scene's pool of breakable platforms: the enabled ones, the disabled ones waiting to be
// reused as the left piece of a split, and the template a piece is made from when none waits.
class breakManager : public eng::Component {
public:
    static eng::Ref<breakManager> Instance;
    // Nothing calls it; the first manager of a scene claims the instance itself.
    static void setInstance(breakManager* manager) { Instance = manager; }

    // A template whose root carries an enabled breakable platform (map data).
    eng::TemplateRegistry::Builder breakPreafab;
    std::vector<eng::Ref<breakPlateform>> platformUsed;
    std::vector<eng::Ref<breakPlateform>> platformNotUsed;

    void Awake() override;
    void OnDestroy() override;

    // An enabled platform joins the used list and leaves the waiting one.
    void use(breakPlateform* platform);
    // A disabled platform leaves the used list and waits for reuse.
    void release(breakPlateform* platform);
    // A platform going away for good leaves both lists.
    void forget(breakPlateform* platform);
    // The first waiting platform, taken off the waiting list (null when none waits).
    breakPlateform* takeWaiting();
};

}  // namespace world
