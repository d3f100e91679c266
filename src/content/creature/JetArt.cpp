#include "content/creature/JetArt.h"

#include "engine/render/ShapePainter.h"

namespace content::creature::JetArt {

using eng::Color;
using eng::render::Paint;
using eng::render::ShapePainter;

eng::render::SpritePtr gaugeBack(float pixelsPerUnit) {
    ShapePainter p(6, 8, Color{0.08f, 0.08f, 0.1f, 0.85f});
    return p.toSprite(pixelsPerUnit);
}

eng::render::SpritePtr gaugeBar(float pixelsPerUnit) {
    // Eight pixels tall: at 40 a unit the bar is 0.2 units, its full height in the gauge.
    ShapePainter p(4, 8, Color{1.f, 1.f, 1.f, 1.f});
    return p.toSprite(pixelsPerUnit);
}

eng::render::SpritePtr glow(float pixelsPerUnit, Color core, Color rim) {
    ShapePainter p(32, 32);
    p.fillCircle({16.f, 16.f}, 15.5f, Paint::radial({16.f, 16.f}, 16.f, core, rim));
    return p.toSprite(pixelsPerUnit);
}

}  // namespace content::creature::JetArt
