#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// Holds the team marker template of the match scene.
class TeamManager : public eng::Component {
public:
    static eng::Ref<TeamManager> instance;
    static constexpr float StartDelay = 0.02f;

    // The marker template (by name).
    std::string teamIndicatorTemplate;

    void Awake() override;
    void Start() override;
};

}  // namespace core
