#pragma once
#include "core/ContractTypes.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::render {
class SpriteRenderer;
}

namespace core {

// A coloured marker that floats above a fighter's head in team mode.
class teamIndicator : public eng::Component {
public:
    static constexpr float LookUpPeriod = 0.1f;

    eng::Ref<ROBOTCONT_CLASS> rc;
    // The object followed (the fighter's head body).
    eng::Ref<eng::GameObject> followObj;
    eng::Ref<eng::render::SpriteRenderer> sp;
    // Vertical offset above the followed object (template data).
    float height = 2.5f;
    bool init = false;

    // Takes the colour, links the fighter and starts looking up its head every 0.1 s.
    void InitTeamIndic(ROBOTCONT_CLASS* fighter, const eng::Color& colour);
    void Update() override;

private:
    void followHead();
};

}  // namespace core
