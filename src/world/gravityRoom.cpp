/*
 * Flips the world's gravity through a chain of one-shot timers: Start picks a state, applies it
 * and books the first switch, and each toggleGravity applies the new state and books the next. A
 * room with too few colours logs a warning and never starts the chain.
 */
#include "world/gravityRoom.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldSettings.h"

namespace world {

namespace {

// Gives the line's last colour key and last alpha key the colour `c`, keeping the rest.
void setEndColour(eng::render::LineRenderer& line, const eng::Color& c) {
    eng::render::Gradient g = line.colorGradient();
    std::vector<eng::render::GradientColorKey> colours(g.colorKeys().begin(), g.colorKeys().end());
    std::vector<eng::render::GradientAlphaKey> alphas(g.alphaKeys().begin(), g.alphaKeys().end());
    // A line without colour keys gets a white start, so only its far end shows the state.
    if (colours.empty()) colours = {{eng::Color::white(), 0.f}, {c, 1.f}};
    else colours.back().color = eng::Color(c.r, c.g, c.b, 1.f);
    if (alphas.empty()) alphas = {{1.f, 0.f}, {c.a, 1.f}};
    else alphas.back().alpha = c.a;
    g.SetKeys(colours, alphas);
    line.setColorGradient(std::move(g));
}

}  // namespace

void gravityRoom::Start() {
    supported_ = gravityCol.size() >= ColourCount;
    if (!supported_) {
        eng::Log::Warn(WorldSettings::LogGravityRoomColours, gameObject().name(), " (", gravityCol.size(), ")");
        return;
    }
    // The upper bound is exclusive, so the draw is 0 or 1 and both states are equally likely.
    gravity = eng::Random::Range(0, 2) == 0;
    applyGravityState();
    schedule(FirstMin, FirstMax);
}

void gravityRoom::schedule(float lo, float hi) {
    Invoke(WorldSettings::CallToggleGravity, eng::Random::Range(lo, hi), [this] { toggleGravity(); });
}

void gravityRoom::toggleGravity() {
    gravity = !gravity;
    applyGravityState();
    // A call on a room without enough colours still flips the flag, but must not start a timer
    // chain.
    if (!supported_) return;
    if (gravity) schedule(OnMin, OnMax);
    else schedule(OffMin, OffMax);
}

void gravityRoom::applyGravityState() {
    // Checked again here because this method is public and reads indices up to BgOffColour, 5.
    if (gravityCol.size() < ColourCount) return;
    const eng::Color& sign = gravityCol[gravity ? SignOnColour : SignOffColour];
    if (auto* line = bg.get()) setEndColour(*line, gravityCol[gravity ? BgOnColour : BgOffColour]);
    eng::Physics2D::setGravity(gravity ? GravityOn : GravityOff);
    for (const auto& ref : gravitySign) {
        eng::render::SpriteRenderer* r = ref.get();
        if (!r) continue;
        r->setSprite(gravity ? gravitySp : noGravitySp);
        r->setColor(sign);
    }
}

}  // namespace world
