#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace eng::render {
class LineRenderer;
class SpriteRenderer;
}  // namespace eng::render

namespace world {

// A room whose gravity switches on and off by itself. The room's gravity is absolute: it replaces
// whatever world gravity is in force (the map's, times the tuning multiplier) at every switch.
// Its signs show the state with a picture and a colour, and the end colour of its background line
// follows it.
class gravityRoom : public eng::Component {
public:
    static constexpr eng::Vec2 GravityOn{0.f, -15.f};
    static constexpr eng::Vec2 GravityOff{0.f, 0.f};
    // The first phase lasts 3 to 8 s; later ones 3 to 15 s with gravity on, 3 to 8 s with it off.
    static constexpr float FirstMin = 3.f, FirstMax = 8.f;
    static constexpr float OnMin = 3.f, OnMax = 15.f;
    static constexpr float OffMin = 3.f, OffMax = 8.f;
    // gravityCol: 2 and 3 the sign colours with gravity on and off, 4 and 5 the background's end
    // colours; 0 and 1 are unused.
    static constexpr size_t SignOnColour = 2, SignOffColour = 3, BgOnColour = 4, BgOffColour = 5;
    static constexpr size_t ColourCount = 6;

    bool gravity = false;
    std::vector<eng::Ref<eng::render::SpriteRenderer>> gravitySign;
    eng::render::SpritePtr gravitySp;
    eng::render::SpritePtr noGravitySp;
    std::vector<eng::Color> gravityCol;
    eng::Ref<eng::render::LineRenderer> bg;

    void Start() override;
    // Flips the state, applies it and schedules the next switch.
    void toggleGravity();
    // Puts the current state into the world gravity, the signs and the background.
    void applyGravityState();

private:
    void schedule(float lo, float hi);
    bool supported_ = false;
};

}  // namespace world
