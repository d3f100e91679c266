/*
 * Paints the menu's pictures from simple shapes and hands them out as sprites. A painter function
 * fills a canvas and returns its pixels; stored() keeps them process-wide under a key, spriteOf()
 * wraps them in a texture, and cached() keeps the sprite in this object, so asking again for a key
 * skips both. Boxes use the same store but are painted on first draw, and character pictures skip
 * the sprite map, so each call makes a new sprite. Canvas y grows upwards, and later shapes cover
 * earlier ones, so the order of the painting calls matters.
 */
#include "content/menu/MenuArt.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "content/menu/MenuStyle.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/ShapePainter.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;
using eng::render::SpritePtr;

// Controls are painted at the size a 1280 x 720 window shows them.
constexpr float kPaintScale = 2.f / 3.f;
constexpr float kPi = 3.14159265f;

const Color kWhite = Color::white();
const Color kShade = Color::FromBytes(206, 210, 222);
const Color kLine = Color::FromBytes(120, 126, 146);
const Color kEye = Color::FromBytes(24, 20, 36);

using Picture = eng::render::PaintedPictures::Picture;

Picture finish(const ShapePainter& p) { return Picture{p.width(), p.height(), p.pixels()}; }

// A sprite of its own (textures are the engine's, the pixels are shared) over a stored picture.
SpritePtr spriteOf(const std::shared_ptr<const Picture>& picture) {
    return eng::render::Sprite::Create(eng::render::Texture::FromPixels(picture->width, picture->height, picture->pixels),
                                       {0.5f, 0.5f}, 100.f);
}

// Menu pictures are stored process-wide under names of their own.
std::shared_ptr<const Picture> stored(const std::string& key, const eng::render::PaintedPictures::Paint& paint) {
    // The prefix sets these keys apart from other users of the store. A key must name everything
    // its paint depends on, because a stored picture is returned without painting again.
    return eng::render::PaintedPictures::get("menu " + key, paint);
}

// A small generator of its own, so the stars and the city look the same on every build.
struct Scatter {
    // Each Scatter starts from this state, so a painter draws the same numbers whatever was
    // painted before it. Adding or removing a draw shifts the ones after it.
    uint32_t state = 0x9E3779B9u;
    float next() {
        // The step relies on unsigned arithmetic wrapping at 32 bits. The low 8 bits are then
        // dropped; the 24 left fit a float exactly, so the result runs from 0 up to, but not
        // including, 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

Picture paintBackdrop() {
    ShapePainter p(16, 256);
    p.fillRect({0, 0, 16, 256}, Paint::linear({0, 256}, {0, 0}, MenuStyle::SkyTop, Color::FromBytes(40, 28, 74)));
    return finish(p);
}

Picture paintMainSky() {
    const int w = 640, h = 360;
    ShapePainter p(w, h);
    // Night above, a warm glow over the city below.
    const float split = h * 0.42f;
    p.fillRect({0, split, float(w), h - split}, Paint::linear({0, float(h)}, {0, split}, MenuStyle::SkyTop, MenuStyle::SkyBottom));
    // The split falls at 360 * 0.42 = 151.2, inside a pixel row. This band reaches one unit past
    // it so no seam is left, and both ramps are SkyBottom there, so the overlap blends in.
    p.fillRect({0, 0, float(w), split + 1.f},
               Paint::linear({0, split}, {0, 0}, MenuStyle::SkyBottom, Color::Lerp(MenuStyle::SkyBottom, MenuStyle::Horizon, 0.6f)));
    Scatter rnd;
    for (int i = 0; i < 90; ++i) {
        const Vec2 at{rnd.range(0.f, float(w)), rnd.range(h * 0.4f, float(h))};
        const float r = rnd.range(0.35f, 1.1f);
        p.fillCircle(at, r, kWhite.withAlpha(rnd.range(0.35f, 0.95f)));
    }
    const Vec2 moon{w * 0.84f, h * 0.9f};
    // The halo keeps one colour and lowers only its alpha, from 80 to 0 at the radius, so it fades
    // without a rim. The moon follows the stars to hide those behind it.
    p.fillCircle(moon, 34.f, Paint::radial(moon, 34.f, Color::FromBytes(255, 240, 210, 80), Color::FromBytes(255, 240, 210, 0)));
    p.fillCircle(moon, 15.f, Color::FromBytes(250, 240, 220));
    p.fillCircle(moon + Vec2{-5.f, 3.f}, 3.f, Color::FromBytes(226, 214, 196));
    p.fillCircle(moon + Vec2{5.f, -5.f}, 2.5f, Color::FromBytes(226, 214, 196));
    return finish(p);
}

Picture paintSkyline() {
    const int w = 960, h = 240;
    ShapePainter p(w, h);
    Scatter rnd;
    // A paler far row, then the near row with lit windows.
    const Color far = Color::Lerp(MenuStyle::City, MenuStyle::SkyBottom, 0.55f);
    for (float x = -10.f; x < w;) {
        const float bw = rnd.range(26.f, 60.f), bh = rnd.range(70.f, 170.f);
        p.fillRect({x, 0.f, bw, bh}, far);
        // The next tower starts between 4 units before this one's end and 6 after it. With widths
        // of 26 or more, x still advances by at least 22, so the loop ends.
        x += bw + rnd.range(-4.f, 6.f);
    }
    for (float x = -6.f; x < w;) {
        const float bw = rnd.range(34.f, 78.f), bh = rnd.range(40.f, 130.f);
        p.fillRect({x, 0.f, bw, bh}, MenuStyle::City);
        if (rnd.next() < 0.3f) p.fillRect({x + bw * 0.45f, bh, 3.f, rnd.range(8.f, 22.f)}, MenuStyle::City);
        // Windows are tried every 14 up and 11 across while they fit below the roof and inside the
        // wall. A tower 40 high gets rows at 10 and 24, since 38 + 8 passes 40.
        for (float wy = 10.f; wy + 8.f < bh; wy += 14.f)
            for (float wx = 6.f; wx + 6.f < bw; wx += 11.f)
                if (rnd.next() < 0.28f) p.fillRect({x + wx, wy, 5.f, 7.f}, MenuStyle::CityWindow.withAlpha(rnd.range(0.4f, 0.9f)));
        x += bw + rnd.range(2.f, 10.f);
    }
    return finish(p);
}

// A robot facing right in a 300 x 420 canvas, or mirrored to face left.
Picture paintMecha(bool facingLeft) {
    const int w = 300, h = 420;
    ShapePainter p(w, h);
    // All coordinates below are written for the robot facing right; X mirrors them across the 300
    // wide canvas for the other direction.
    auto X = [&](float x) { return facingLeft ? w - x : x; };
    auto pt = [&](float x, float y) { return Vec2{X(x), y}; };
    auto rect = [&](float x0, float y0, float x1, float y1) {
        // Mirroring swaps the two sides, so they are put back in order: 84 and 146 become 216 and
        // 154, which gives a box from 154 that is 62 wide.
        const float a = X(x0), b = X(x1);
        return Rect{std::min(a, b), y0, std::fabs(b - a), y1 - y0};
    };
    const Color body = MenuStyle::Mecha, edge = MenuStyle::MechaEdge, eye = MenuStyle::MechaEye;
    const Color far = Color::Lerp(body, kEye, 0.45f);
    // The far leg and arm first, darker.
    p.fillPolygon({pt(104, 150), pt(144, 150), pt(136, 36), pt(100, 36)}, far);
    p.fillRoundedBox(rect(84, 6, 146, 40), 10.f, far);
    p.line(pt(100, 300), pt(84, 196), 30.f, far);
    p.fillRoundedBox(rect(62, 160, 106, 204), 12.f, far);
    // Near leg, hips and the chest.
    p.fillPolygon({pt(150, 150), pt(192, 150), pt(204, 36), pt(164, 36)}, body);
    p.strokePolygon({pt(150, 150), pt(192, 150), pt(204, 36), pt(164, 36)}, 2.f, edge);
    p.fillRoundedBox(rect(152, 6, 232, 42), 10.f, body);
    p.strokeRoundedBox(rect(152, 6, 232, 42), 10.f, 2.f, edge);
    // The hips, y 136 to 192, are painted over the leg tops at 150, and the chest, from 186 up,
    // over the hips' upper edge, so the joints don't show.
    p.fillRoundedBox(rect(92, 136, 210, 192), 16.f, body);
    p.strokeRoundedBox(rect(92, 136, 210, 192), 16.f, 2.f, edge);
    p.fillPolygon({pt(72, 330), pt(226, 330), pt(212, 186), pt(90, 186)}, body);
    p.strokePolygon({pt(72, 330), pt(226, 330), pt(212, 186), pt(90, 186)}, 3.f, edge);
    p.fillRoundedBox(rect(120, 226, 196, 290), 12.f, Color::Lerp(body, edge, 0.3f));
    p.fillCircle(pt(158, 258), 12.f, eye.withAlpha(0.85f));
    // Head with its glowing visor and an antenna.
    p.fillRoundedBox(rect(112, 332, 208, 398), 18.f, body);
    p.strokeRoundedBox(rect(112, 332, 208, 398), 18.f, 3.f, edge);
    // The visor runs to 218, 10 past the head's side at 208. Its ramp ends go through pt() too, so
    // it is brightest on the side the robot faces.
    p.fillRoundedBox(rect(150, 354, 218, 376), 9.f, Paint::linear(pt(150, 365), pt(218, 365), eye.withAlpha(0.5f), eye));
    p.line(pt(130, 398), pt(120, 418), 4.f, edge);
    // The near arm held forward, ready to punch.
    p.fillRoundedBox(rect(170, 290, 240, 344), 18.f, body);
    p.strokeRoundedBox(rect(170, 290, 240, 344), 18.f, 3.f, edge);
    p.line(pt(206, 300), pt(222, 236), 28.f, body);
    p.line(pt(222, 236), pt(262, 250), 24.f, body);
    p.fillRoundedBox(rect(250, 224, 294, 274), 12.f, body);
    p.strokeRoundedBox(rect(250, 224, 294, 274), 12.f, 3.f, edge);
    return finish(p);
}

Picture paintChevron(bool left) {
    ShapePainter p(64, 64);
    // a is the x of the two open ends and b that of the tip. The two directions mirror each other
    // about the middle: 64 - 24 = 40 and 64 - 42 = 22.
    const float a = left ? 40.f : 24.f, b = left ? 22.f : 42.f;
    p.strokePolygon({{a, 52.f}, {b, 32.f}, {a, 12.f}}, 9.f, kWhite, false);
    return finish(p);
}

Picture paintGear() {
    ShapePainter p(96, 96);
    const Vec2 c{48.f, 48.f};
    for (int i = 0; i < 8; ++i) {
        // One tooth every 45 degrees: d points outwards and n across it. A tooth narrows from 18
        // wide at radius 26 to 14 at 42, and its root lies under the disc of radius 31 painted
        // next.
        const float t = i * kPi / 4.f;
        const Vec2 d{std::cos(t), std::sin(t)};
        const Vec2 n{-d.y, d.x};
        const Vec2 inner = c + d * 26.f, outer = c + d * 42.f;
        p.fillPolygon({inner + n * 9.f, outer + n * 7.f, outer - n * 7.f, inner - n * 9.f}, kWhite);
    }
    p.fillCircle(c, 31.f, kWhite);
    // Blending a clear colour over white would change nothing, so the hole has to replace the
    // pixels. The mode stays set, so a shape added after the hole would replace pixels as well.
    p.setBlend(ShapePainter::Blend::Replace);
    p.fillCircle(c, 13.f, Color::clear());
    return finish(p);
}

Picture paintStore() {
    ShapePainter p(96, 96);
    // The four pieces meet at (56, 48) and share their outer corners in pairs, so a corner moved
    // in one piece must move in its neighbour too.
    p.fillPolygon({{30, 16}, {30, 80}, {56, 48}}, Color::FromBytes(60, 200, 120));
    p.fillPolygon({{30, 80}, {74, 58}, {56, 48}}, Color::FromBytes(250, 200, 40));
    p.fillPolygon({{30, 16}, {74, 38}, {56, 48}}, Color::FromBytes(60, 150, 245));
    p.fillPolygon({{74, 38}, {80, 48}, {74, 58}, {56, 48}}, Color::FromBytes(240, 70, 70));
    return finish(p);
}

Picture paintTiktok() {
    ShapePainter p(96, 96);
    auto note = [&p](Vec2 off, const Color& c) {
        p.fillCircle(Vec2{36, 30} + off, 13.f, c);
        p.fillRect({46 + off.x, 30 + off.y, 9, 44}, c);
        p.line(Vec2{51, 74} + off, Vec2{68, 62} + off, 8.f, c);
    };
    // The coloured notes are shifted in opposite directions and the white one is painted last, so
    // they show only as fringes beside it.
    note({-3.f, 2.f}, Color::FromBytes(40, 230, 230));
    note({3.f, -2.f}, Color::FromBytes(255, 50, 100));
    note({0.f, 0.f}, kWhite);
    return finish(p);
}

Picture paintYoutube() {
    ShapePainter p(96, 96);
    p.fillRoundedBox({10, 24, 76, 50}, 14.f, Color::FromBytes(235, 40, 40));
    p.fillPolygon({{40, 36}, {40, 62}, {62, 49}}, kWhite);
    return finish(p);
}

Picture paintDisc() {
    ShapePainter p(64, 64);
    p.fillCircle({32, 32}, 30.f, kWhite);
    return finish(p);
}

Picture paintRing() {
    ShapePainter p(64, 64);
    p.strokeCircle({32, 32}, 26.f, 6.f, kWhite);
    p.fillCircle({32, 32}, 12.f, kWhite);
    return finish(p);
}

// The rim of the disc: a thin circle on its edge.
Picture paintCircleEdge() {
    ShapePainter p(64, 64);
    p.strokeCircle({32, 32}, 29.f, 3.f, kWhite);
    return finish(p);
}

Picture paintRoundPart() {
    ShapePainter p(48, 48);
    p.fillRoundedBox({1, 1, 46, 46}, 12.f, kWhite);
    return finish(p);
}

Picture paintFlag() {
    ShapePainter p(64, 64);
    p.fillRect({12, 4, 6, 56}, kWhite);
    p.fillPolygon({{18, 58}, {56, 46}, {18, 32}}, kWhite);
    return finish(p);
}

Picture paintCards() {
    ShapePainter p(64, 64);
    // i % 2 is the column and i / 2 the row. A step of 28 leaves 4 between cards of 24, and the
    // last card starts at (34, 34).
    for (int i = 0; i < 4; ++i) p.fillRoundedBox({6.f + (i % 2) * 28.f, 6.f + (i / 2) * 28.f, 24.f, 24.f}, 6.f, kWhite);
    return finish(p);
}

Picture paintBadge() {
    ShapePainter p(96, 96);
    p.fillPolygon({{48, 90}, {84, 76}, {80, 34}, {48, 6}, {16, 34}, {12, 76}},
                  Paint::linear({48, 90}, {48, 6}, MenuStyle::AccentLight, MenuStyle::Accent));
    p.strokePolygon({{48, 90}, {84, 76}, {80, 34}, {48, 6}, {16, 34}, {12, 76}}, 4.f, MenuStyle::AccentEdge);
    std::vector<Vec2> star;
    // Ten corners, 36 degrees apart from straight up, alternate between the radii 24 and 10.
    // Corner 0 is the top point at (48, 74), and corner 5 the notch at (48, 40).
    for (int i = 0; i < 10; ++i) {
        const float t = kPi / 2.f + i * kPi / 5.f;
        const float r = i % 2 == 0 ? 24.f : 10.f;
        star.push_back({48.f + r * std::cos(t), 50.f + r * std::sin(t)});
    }
    p.fillPolygon(star, kWhite);
    return finish(p);
}

Picture paintMarker() {
    ShapePainter p(32, 64);
    p.fillRoundedBox({13, 2, 6, 60}, 3.f, kWhite);
    p.fillCircle({16, 32}, 13.f, MenuStyle::Accent);
    p.strokeCircle({16, 32}, 13.f, 3.f, kWhite);
    return finish(p);
}

// ---- Character pictures (256 x 256, white to be tinted, dark eyes) --------------------------------

void eye(ShapePainter& p, Vec2 at, float r) {
    p.fillCircle(at, r, kEye);
    // The highlight scales with the eye and stays inside it: at r = 7 its far edge is about 3.5 +
    // 2.1 = 5.6 from the middle.
    p.fillCircle(at + Vec2{r * 0.35f, r * 0.35f}, r * 0.3f, kWhite);
}

void paintRandom(ShapePainter& p) {
    p.fillCircle({128, 128}, 104.f, kShade);
    p.strokeCircle({128, 128}, 104.f, 6.f, kLine);
    p.strokePolygon(MenuArt::questionHook(), 22.f, kEye, false);
    // The dot's top is at 56 + 13 = 69 and the stem's line ends at 88, which leaves a gap even
    // with half the 22 wide stroke below that end.
    p.fillCircle({128, 56}, 13.f, kEye);
}

void paintKaiju(ShapePainter& p) {
    // The tail, the back spines and one leg come before the body, which then covers where they
    // join it. The shade colour sets them further back than the white parts.
    p.fillPolygon({{70, 110}, {14, 70}, {6, 88}, {64, 140}}, kShade);
    for (int i = 0; i < 5; ++i) {
        const float x = 70.f + i * 20.f;
        p.fillPolygon({{x, 150.f - i * 2.f}, {x + 10.f, 186.f - i * 2.f}, {x + 20.f, 152.f - i * 2.f}}, kShade);
    }
    p.fillRoundedBox({86, 20, 30, 56}, 10.f, kShade);
    p.fillEllipse({124, 118}, {64, 46}, kWhite);
    p.fillRoundedBox({130, 20, 34, 60}, 10.f, kWhite);
    p.line({170, 140}, {190, 170}, 34.f, kWhite);
    p.fillEllipse({206, 182}, {42, 28}, kWhite);
    p.fillRoundedBox({196, 146, 50, 18}, 8.f, kShade);
    p.line({162, 108}, {196, 96}, 12.f, kShade);
    eye(p, {214, 192}, 7.f);
    p.fillEllipse({110, 106}, {34, 22}, kShade.withAlpha(0.6f));
}

void paintApe(ShapePainter& p) {
    p.line({82, 160}, {48, 60}, 30.f, kShade);
    p.fillCircle({46, 50}, 20.f, kShade);
    p.fillRoundedBox({90, 20, 30, 60}, 12.f, kWhite);
    p.fillRoundedBox({136, 20, 30, 60}, 12.f, kWhite);
    p.fillEllipse({128, 118}, {62, 70}, kWhite);
    p.fillEllipse({128, 104}, {34, 40}, kShade);
    p.line({176, 162}, {212, 62}, 30.f, kWhite);
    p.fillCircle({212, 52}, 21.f, kWhite);
    p.fillCircle({128, 198}, 36.f, kWhite);
    p.fillEllipse({128, 188}, {24, 18}, kShade);
    eye(p, {116, 206}, 6.f);
    eye(p, {140, 206}, 6.f);
}

void paintSnake(ShapePainter& p) {
    std::vector<Vec2> body;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.f;
        // The body climbs 70 while it runs 150 to the right, with 1.1 sine waves of height 40 laid
        // over it. It goes from (36, 56) to about (186, 149.5), close to the head at (204, 168).
        body.push_back({36.f + 150.f * t, 56.f + 40.f * std::sin(t * kPi * 2.2f) + 70.f * t});
    }
    p.strokePolygon(body, 36.f, kWhite, false);
    // The same line again, a third as wide, leaves 12 of white on either side of the stripe.
    p.strokePolygon(body, 12.f, kShade, false);
    p.fillEllipse({204, 168}, {38, 26}, kWhite);
    p.line({238, 164}, {252, 158}, 4.f, Color::FromBytes(200, 60, 80));
    eye(p, {212, 178}, 7.f);
}

void paintTank(ShapePainter& p) {
    p.fillRoundedBox({26, 26, 204, 52}, 24.f, kShade);
    // The wheels' centres run from 60 to 196, which leaves 34 to each end of the track box.
    for (int i = 0; i < 5; ++i) p.fillCircle({60.f + i * 34.f, 52.f}, 14.f, kLine);
    p.fillRoundedBox({40, 76, 176, 56}, 12.f, kWhite);
    p.fillRoundedBox({82, 128, 96, 50}, 16.f, kWhite);
    p.fillRoundedBox({168, 144, 76, 16}, 6.f, kShade);
    eye(p, {110, 156}, 7.f);
}

void paintStar(ShapePainter& p) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float t = kPi / 2.f + i * kPi / 5.f;
        const float r = i % 2 == 0 ? 112.f : 46.f;
        // The centre sits below the canvas's middle because the top point reaches further than the
        // feet: the star spans y from about 29 to 232.
        star.push_back({128.f + r * std::cos(t), 120.f + r * std::sin(t)});
    }
    p.fillPolygon(star, kWhite);
    p.fillCircle({128, 120}, 30.f, kShade);
    eye(p, {116, 128}, 8.f);
    eye(p, {142, 128}, 8.f);
}

void paintShark(ShapePainter& p) {
    // The tail and the back fin go under the body; the belly's shade and the lower fin go over it.
    p.fillPolygon({{40, 128}, {8, 176}, {22, 128}, {8, 80}}, kShade);
    p.fillPolygon({{112, 156}, {140, 214}, {162, 150}}, kShade);
    p.fillEllipse({136, 124}, {104, 42}, kWhite);
    p.fillEllipse({150, 108}, {80, 18}, kShade.withAlpha(0.7f));
    p.fillPolygon({{120, 96}, {150, 60}, {150, 96}}, kShade);
    for (int i = 0; i < 3; ++i) p.line({176.f + i * 9.f, 136.f}, {172.f + i * 9.f, 112.f}, 3.f, kLine);
    eye(p, {212, 134}, 6.f);
}

}  // namespace

MenuArt::SpritePtr MenuArt::cached(const std::string& key, Picture (*paint)()) {
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    // Reached once per key in this object. The paint itself runs only if the store has no picture
    // under the key, so another MenuArt makes its own texture from pixels already painted.
    SpritePtr s = spriteOf(stored(key, paint));
    sprites_[key] = s;
    return s;
}

MenuArt::SpritePtr MenuArt::backdrop() { return cached("backdrop", paintBackdrop); }
MenuArt::SpritePtr MenuArt::mainSky() { return cached("sky", paintMainSky); }
MenuArt::SpritePtr MenuArt::skyline() { return cached("skyline", paintSkyline); }
MenuArt::SpritePtr MenuArt::mecha(bool facingLeft) {
    // These lambdas capture nothing, so they convert to the plain function pointer cached() takes.
    // Each direction needs its own key, because the lookup ignores the pointer.
    return facingLeft ? cached("mechaL", [] { return paintMecha(true); }) : cached("mechaR", [] { return paintMecha(false); });
}
MenuArt::SpritePtr MenuArt::chevron(bool left) {
    return left ? cached("chevronL", [] { return paintChevron(true); }) : cached("chevronR", [] { return paintChevron(false); });
}
MenuArt::SpritePtr MenuArt::gear() { return cached("gear", paintGear); }
MenuArt::SpritePtr MenuArt::storeIcon() { return cached("store", paintStore); }
MenuArt::SpritePtr MenuArt::tiktokIcon() { return cached("tiktok", paintTiktok); }
MenuArt::SpritePtr MenuArt::youtubeIcon() { return cached("youtube", paintYoutube); }
MenuArt::SpritePtr MenuArt::disc() { return cached("disc", paintDisc); }
MenuArt::SpritePtr MenuArt::ring() { return cached("ring", paintRing); }
MenuArt::SpritePtr MenuArt::circleEdge() { return cached("circle edge", paintCircleEdge); }
MenuArt::SpritePtr MenuArt::roundPart() { return cached("part", paintRoundPart); }
MenuArt::SpritePtr MenuArt::flag() { return cached("flag", paintFlag); }
MenuArt::SpritePtr MenuArt::cards() { return cached("cards", paintCards); }
MenuArt::SpritePtr MenuArt::badge() { return cached("badge", paintBadge); }
MenuArt::SpritePtr MenuArt::marker() { return cached("marker", paintMarker); }

MenuArt::SpritePtr MenuArt::box(eng::Vec2 size, float radius, const Color& top, const Color& bottom, const Color& edge,
                                float edgeWidth) {
    char key[160];
    const eng::Color32 t = eng::Color32::From(top), b = eng::Color32::From(bottom), e = eng::Color32::From(edge);
    // The key holds the size and radius to whole units, the colours as bytes and the edge width to
    // a tenth. Requests that agree to that precision get the same sprite.
    std::snprintf(key, sizeof key, "box %.0fx%.0f r%.0f %02x%02x%02x%02x %02x%02x%02x%02x %02x%02x%02x%02x w%.1f", size.x,
                  size.y, radius, t.r, t.g, t.b, t.a, b.r, b.g, b.b, b.a, e.r, e.g, e.b, e.a, edgeWidth);
    // The lookup is done here and not in cached(), because the paint below captures values and
    // can't be a plain function pointer.
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    // Painted when first drawn: screens built with the match (the pause, the end, the pop-ups)
    // cost nothing until they show.
    const int w = std::max(4, static_cast<int>(std::lround(size.x * kPaintScale)));
    // Sizes shrink to two thirds, so 240 x 80 is painted as 160 x 53. The floor of 4 keeps a tiny
    // or zero size from giving an empty canvas.
    const int h = std::max(4, static_cast<int>(std::lround(size.y * kPaintScale)));
    // Everything is captured by copy, since the paint runs after this call has returned and the
    // caller's colours may be gone.
    auto paint = [w, h, r = radius * kPaintScale, ew = edgeWidth * kPaintScale, top, bottom, edge] {
        ShapePainter p(w, h);
        // The box is inset by half the outline so the stroke stays on the canvas: an edge of 3
        // scales to 2, so the box starts at 1 and is 2 smaller each way.
        const Rect whole{ew * 0.5f, ew * 0.5f, w - ew, h - ew};
        p.fillRoundedBox(whole, r, Paint::linear({0, float(h)}, {0, 0}, top, bottom));
        if (ew > 0.f) p.strokeRoundedBox(whole, r, ew, edge);
        return finish(p);
    };
    // The texture is given its size now and its pixels later, so the paint must use the same w and
    // h. The callback owns a string copy of the key, as the buffer ends with this call.
    SpritePtr s = eng::render::Sprite::Create(
        eng::render::Texture::Deferred(w, h, [name = std::string(key), paint] { return stored(name, paint)->pixels; }),
        {0.5f, 0.5f}, 100.f);
    sprites_[key] = s;
    return s;
}

std::vector<eng::Vec2> MenuArt::questionHook(eng::Vec2 centre, float scale) {
    const Vec2 c = centre;
    const float s = scale;
    std::vector<Vec2> hook;
    for (int i = 0; i <= 14; ++i) {
        // The angle falls from 189 to -54 degrees in 14 steps, over the top and down the right
        // side. With the default arguments the arc goes from about (86.5, 152) to (152.7, 127.3).
        const float t = kPi * 1.05f - i * (kPi * 1.35f / 14.f);
        hook.push_back({c.x + 42.f * s * std::cos(t), c.y + 30.f * s + 38.f * s * std::sin(t)});
    }
    // The stem returns to the centre line, at y 104 and then 88 by default. The dot isn't in the
    // result, so the caller paints it.
    hook.push_back({c.x, c.y - 24.f * s});
    hook.push_back({c.x, c.y - 40.f * s});
    return hook;
}

MenuArt::SpritePtr MenuArt::character(int kind) {
    // An unknown kind becomes 0 before the key is built, so kind 9 and kind 0 share one stored
    // picture.
    if (kind < 1 || kind > 6) kind = 0;
    return spriteOf(stored("character " + std::to_string(kind), [kind] {
        ShapePainter p(256, 256);
        // The cases and the range check above must agree: a kind added only here would still be
        // turned into 0.
        switch (kind) {
        case 1: paintKaiju(p); break;
        case 2: paintApe(p); break;
        case 3: paintSnake(p); break;
        case 4: paintTank(p); break;
        case 5: paintStar(p); break;
        case 6: paintShark(p); break;
        default: paintRandom(p); break;
        }
        return finish(p);
    }));
}

}  // namespace content
