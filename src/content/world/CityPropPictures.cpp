/*
 * Paints the city's props into small canvases in code and hands each one back as a finished
 * sprite. Each painter fixes its canvas size, lays shapes on it from back to front, since later
 * shapes cover earlier ones, and ends in toSprite. The standing props go there through done, which
 * gives them one scale and a pivot at the feet; the puff and the tree crown set their own. Heights
 * count up from the bottom edge, so whatever touches y 0 touches the ground. Nothing is kept
 * between calls: asking twice for a picture paints it twice.
 */
#include "content/world/CityPropPictures.h"

#include "engine/render/ShapePainter.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::ShapePainter;

constexpr Vec2 kFoot{0.5f, 0.f};

// Channels must lie within 0 to 255: the cast to a byte wraps, so 256 would come out as 0.
Color rgb(int r, int g, int b) {
    return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// A factor below 1 darkens the colour and leaves its alpha alone.
Color shade(const Color& c, float s) { return Color(c.r * s, c.g * s, c.b * s, c.a); }

// Twenty pixels make one unit, so the 44 by 20 car comes out 2.2 units long and 1 high. A prop's
// trigger area is sized from its picture, so a larger canvas also means a larger area.
eng::render::SpritePtr done(const ShapePainter& p) { return p.toSprite(CityPropPictures::PixelsPerUnit, kFoot); }

void wheel(ShapePainter& p, Vec2 at, float r) {
    p.fillCircle(at, r, rgb(28, 28, 32));
    p.fillCircle(at, r * 0.45f, rgb(170, 170, 178));
}

}  // namespace

eng::render::SpritePtr CityPropPictures::car(int look) {
    const Color bodies[CarLooks] = {rgb(214, 48, 48), rgb(40, 120, 220), rgb(250, 196, 40), rgb(70, 170, 90)};
    // The double remainder keeps a negative look in range, since % keeps the sign: look -1 gives
    // -1, then 3, the green body. Look 6 gives 2, the yellow one.
    const Color body = bodies[((look % CarLooks) + CarLooks) % CarLooks];
    const Color glass = rgb(170, 220, 245);
    constexpr int w = 44, h = 20;
    ShapePainter p(w, h);
    // Even looks are saloons, odd ones vans. As CarLooks is even, a colour keeps its shape however
    // far look runs: 1 and 5 are both the blue van.
    if (look % 2 == 0) {
        // A saloon: low body, cabin in the middle.
        p.fillRoundedBox({1.f, 4.f, 42.f, 8.f}, 3.f, Paint::linear({0.f, 4.f}, {0.f, 12.f}, shade(body, 0.75f), body));
        p.fillPolygon({{10.f, 12.f}, {14.f, 18.f}, {30.f, 18.f}, {35.f, 12.f}}, body);
        p.fillPolygon({{13.f, 12.5f}, {16.f, 16.8f}, {21.5f, 16.8f}, {21.5f, 12.5f}}, glass);
        p.fillPolygon({{23.f, 12.5f}, {23.f, 16.8f}, {29.f, 16.8f}, {32.5f, 12.5f}}, glass);
    } else {
        // A van: tall box with the cab in front.
        p.fillRoundedBox({1.f, 4.f, 42.f, 14.f}, 2.f, Paint::linear({0.f, 4.f}, {0.f, 18.f}, shade(body, 0.75f), body));
        p.fillRect({33.f, 11.f, 8.f, 5.f}, glass);
        p.fillRect({4.f, 10.f, 25.f, 1.f}, shade(body, 0.6f));
    }
    // Headlight on the right, tail light on the left: the picture faces right.
    p.fillRect({40.f, 7.f, 3.f, 2.f}, rgb(255, 240, 170));
    p.fillRect({1.f, 7.f, 2.f, 2.f}, rgb(220, 40, 40));
    // The centre is as high as the radius, so the wheels just touch the bottom edge, where the
    // pivot lies.
    wheel(p, {10.f, 4.f}, 4.f);
    wheel(p, {34.f, 4.f}, 4.f);
    return done(p);
}

eng::render::SpritePtr CityPropPictures::helicopter(int look) {
    const Color bodies[2] = {rgb(230, 90, 30), rgb(60, 80, 110)};
    const Color body = bodies[((look % 2) + 2) % 2];
    constexpr int w = 48, h = 22;
    ShapePainter p(w, h);
    const Color dark = rgb(40, 42, 50);
    p.fillRect({4.f, 1.f, 28.f, 1.5f}, dark);  // skid
    p.line({10.f, 2.f}, {12.f, 6.f}, 1.5f, dark);
    p.line({26.f, 2.f}, {24.f, 6.f}, 1.5f, dark);
    p.fillEllipse({20.f, 10.f}, {13.f, 6.f}, Paint::linear({0.f, 4.f}, {0.f, 16.f}, shade(body, 0.7f), body));
    p.fillRect({30.f, 9.f, 15.f, 3.f}, body);  // tail boom
    p.fillRect({43.f, 9.f, 3.f, 7.f}, body);
    p.fillEllipse({12.f, 11.f}, {5.f, 3.5f}, rgb(170, 220, 245));
    p.fillRect({19.f, 16.f, 2.f, 3.f}, dark);  // mast
    p.fillRect({2.f, 19.f, 36.f, 1.5f}, dark);  // rotor
    return done(p);
}

eng::render::SpritePtr CityPropPictures::smokePuff() {
    ShapePainter p(12, 12);
    // The outer colour has zero alpha, so the puff fades toward its rim instead of ending in a
    // hard circle.
    p.fillCircle({6.f, 6.f}, 5.5f, Paint::radial({6.f, 6.f}, 5.5f, rgb(90, 90, 96), Color(0.35f, 0.35f, 0.38f, 0.f)));
    return p.toSprite(12.f);
}

namespace {

// A stick figure: head, body, two arms and two legs, the legs at `stride` either side.
eng::render::SpritePtr stickFigure(float stride, float arms) {
    constexpr int w = 14, h = 20;
    ShapePainter p(w, h);
    const Color c = Color::white();
    p.fillCircle({7.f, 16.5f}, 2.8f, c);
    p.line({7.f, 14.f}, {7.f, 7.f}, 1.6f, c);
    p.line({7.f, 12.5f}, {7.f - arms, 9.f}, 1.3f, c);
    p.line({7.f, 12.5f}, {7.f + arms, 9.f}, 1.3f, c);
    // Stride counts pixels out from the centre line: 3.5 puts the feet at x 3.5 and 10.5.
    p.line({7.f, 7.f}, {7.f - stride, 0.5f}, 1.5f, c);
    p.line({7.f, 7.f}, {7.f + stride, 0.5f}, 1.5f, c);
    return done(p);
}

}  // namespace

std::vector<eng::render::SpritePtr> CityPropPictures::stickWalk() { return {stickFigure(3.5f, 3.f), stickFigure(1.f, 1.5f)}; }

eng::render::SpritePtr CityPropPictures::stickKnocked() {
    // Arms and legs flung wide.
    constexpr int w = 16, h = 20;
    // Two pixels wider than the walking canvas, to fit the flung hands and feet. The body stays on
    // the centre line, and head and hips keep their heights, so the figure does not jump when the
    // pictures are swapped.
    ShapePainter p(w, h);
    const Color c = Color::white();
    p.fillCircle({8.f, 16.5f}, 2.8f, c);
    p.line({8.f, 14.f}, {8.f, 7.f}, 1.6f, c);
    p.line({8.f, 12.5f}, {2.f, 16.f}, 1.3f, c);
    p.line({8.f, 12.5f}, {14.f, 16.f}, 1.3f, c);
    p.line({8.f, 7.f}, {2.f, 2.f}, 1.5f, c);
    p.line({8.f, 7.f}, {14.f, 2.f}, 1.5f, c);
    return done(p);
}

eng::render::SpritePtr CityPropPictures::treeTrunk() {
    constexpr int w = 10, h = 40;
    ShapePainter p(w, h);
    p.fillPolygon({{2.f, 0.f}, {8.f, 0.f}, {6.5f, 40.f}, {3.5f, 40.f}},
                  Paint::linear({0.f, 0.f}, {10.f, 0.f}, rgb(92, 60, 36), rgb(130, 90, 56)));
    p.line({5.f, 26.f}, {1.f, 33.f}, 1.5f, rgb(100, 66, 40));
    return done(p);
}

eng::render::SpritePtr CityPropPictures::treeCrown(int look) {
    constexpr int w = 40, h = 36;
    ShapePainter p(w, h);
    const Color greens[2][2] = {{rgb(44, 120, 50), rgb(96, 180, 80)}, {rgb(150, 110, 30), rgb(220, 170, 60)}};
    const auto& g = greens[((look % 2) + 2) % 2];
    // Each gradient starts up and to the left of its circle's centre, so the clumps seem lit from
    // there.
    for (Vec2 c : {Vec2{12.f, 14.f}, Vec2{28.f, 14.f}, Vec2{20.f, 24.f}, Vec2{20.f, 12.f}})
        p.fillCircle(c, 11.f, Paint::radial(c + Vec2{-3.f, 4.f}, 12.f, g[1], g[0]));
    // The pivot lies 5.4 pixels above the canvas's bottom, so the crown hangs below the point it
    // is placed at and covers the trunk's top. Placed 1.8 units, or 36 pixels, up, its canvas
    // starts at 30.6, under the end of the 40-pixel trunk.
    return p.toSprite(PixelsPerUnit, {0.5f, 0.15f});
}

eng::render::SpritePtr CityPropPictures::planter() {
    constexpr int w = 24, h = 8;
    ShapePainter p(w, h);
    p.fillRect({0.f, 0.f, 24.f, 7.f}, Paint::linear({0.f, 0.f}, {0.f, 7.f}, rgb(120, 116, 110), rgb(168, 164, 156)));
    // The soil spans heights 6 to 8, which is 0.3 to 0.4 units. The tree's foot and the grass are
    // placed by that, so change them together.
    p.fillRect({1.f, 6.f, 22.f, 2.f}, rgb(80, 56, 36));
    return done(p);
}

eng::render::SpritePtr CityPropPictures::pedestrian(int look) {
    const Color coats[PedestrianLooks] = {rgb(60, 70, 140), rgb(150, 40, 60), rgb(200, 170, 90), rgb(60, 120, 110)};
    const Color coat = coats[((look % PedestrianLooks) + PedestrianLooks) % PedestrianLooks];
    constexpr int w = 12, h = 26;
    ShapePainter p(w, h);
    p.fillRect({3.5f, 0.f, 2.f, 9.f}, rgb(40, 40, 48));
    p.fillRect({6.5f, 0.f, 2.f, 9.f}, rgb(40, 40, 48));
    p.fillRoundedBox({2.f, 8.f, 8.f, 11.f}, 2.f, coat);
    p.fillCircle({6.f, 22.f}, 3.2f, rgb(240, 200, 170));
    p.fillRect({3.f, 23.5f, 6.f, 2.f}, rgb(70, 50, 40));
    return done(p);
}

eng::render::SpritePtr CityPropPictures::lampPost() {
    constexpr int w = 14, h = 70;
    ShapePainter p(w, h);
    const Color iron = rgb(46, 52, 60);
    p.fillRect({4.f, 0.f, 6.f, 3.f}, iron);
    p.fillRect({6.f, 0.f, 2.f, 64.f}, iron);
    p.fillRect({3.f, 62.f, 8.f, 3.f}, iron);
    // The lamp reaches the top of the canvas, 3.5 units up; a taller post needs a larger h too.
    p.fillEllipse({7.f, 67.f}, {4.f, 3.f}, Paint::radial({7.f, 67.f}, 5.f, rgb(255, 246, 200), rgb(250, 200, 90)));
    return done(p);
}

eng::render::SpritePtr CityPropPictures::bin() {
    constexpr int w = 12, h = 14;
    ShapePainter p(w, h);
    p.fillPolygon({{1.f, 12.f}, {11.f, 12.f}, {10.f, 0.f}, {2.f, 0.f}},
                  Paint::linear({0.f, 0.f}, {12.f, 0.f}, rgb(40, 90, 60), rgb(70, 140, 90)));
    p.fillRect({0.f, 12.f, 12.f, 2.f}, rgb(30, 60, 40));
    return done(p);
}

}  // namespace content
