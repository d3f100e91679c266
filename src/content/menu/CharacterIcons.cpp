/*
 * Paints the character icons and registers them as sprites under the kinds' icon addresses.
 * registerIcons stores a callback per address; when it runs, picture chooses the drawing for that
 * kind and trimmed cuts the clear border away. The kinds listed in picture go through the
 * painted-picture cache to paintKind, which draws on a 256 by 256 field with y pointing up; others
 * use the menu's own picture. Later shapes cover earlier ones, so the order of calls in a painter
 * matters.
 */
#include "content/menu/CharacterIcons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/menu/MenuArt.h"
#include "core/CharacterKind.h"
#include "core/KindAddresses.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Texture.h"

namespace content::CharacterIcons {

namespace {

using core::CharacterKind;
using eng::Color;
using eng::Vec2;
using eng::render::ShapePainter;
using Picture = eng::render::PaintedPictures::Picture;

constexpr float kPi = 3.14159265f;
constexpr int kPixels = 256;
// Clear pixels kept round an icon's picture.
constexpr int kIconMargin = 6;

// The same inks as the menu's other character pictures.
const Color kWhite = Color::white();
const Color kShade = Color::FromBytes(206, 210, 222);
const Color kLine = Color::FromBytes(120, 126, 146);
const Color kEye = Color::FromBytes(24, 20, 36);

void eye(ShapePainter& p, Vec2 at, float r) {
    p.fillCircle(at, r, kEye);
    p.fillCircle(at + Vec2{r * 0.35f, r * 0.35f}, r * 0.3f, kWhite);
}

// A tentacle hanging from `root`, swinging out to one side and curling at its tip.
std::vector<Vec2> tentacle(Vec2 root, float side, float length) {
    std::vector<Vec2> line;
    for (int i = 0; i <= 16; ++i) {
        const float t = i / 16.f;
        // The sine swings the line out and partly back while 14 * t keeps pushing outward: with
        // side 1 the offset is about 37 halfway down and 23 at the tip.
        line.push_back({root.x + side * (30.f * std::sin(t * kPi * 0.9f) + 14.f * t), root.y - length * t});
    }
    return line;
}

void paintSquid(ShapePainter& p) {
    const float roots[6] = {-46.f, -28.f, -10.f, 10.f, 28.f, 46.f};
    for (int i = 0; i < 6; ++i) {
        const float side = roots[i] < 0.f ? -1.f : 1.f;
        // Roots further from the middle swing wider: 46 gives a factor of 0.4 + 46 / 60 = 1.17, 10
        // gives 0.57. The two middle tentacles are 112 long, the rest 92.
        const float length = 92.f + (i == 2 || i == 3 ? 20.f : 0.f);
        p.strokePolygon(tentacle({128.f + roots[i], 112.f}, side * (0.4f + std::fabs(roots[i]) / 60.f), length), 15.f,
                        i % 2 == 0 ? kShade : kWhite, false);
    }
    // The mantle, pointed at the top, with its fins.
    p.fillPolygon({{82, 150}, {128, 250}, {174, 150}}, kWhite);
    p.fillPolygon({{86, 210}, {58, 176}, {94, 180}}, kShade);
    p.fillPolygon({{170, 210}, {198, 176}, {162, 180}}, kShade);
    // Drawn after the tentacles, because it covers the points at y 112 where they begin.
    p.fillEllipse({128, 136}, {56, 46}, kWhite);
    eye(p, {106, 132}, 10.f);
    eye(p, {150, 132}, 10.f);
}

void paintHumanoid(ShapePainter& p) {
    // Legs, arms, then the body over them.
    p.fillRoundedBox({92, 10, 28, 84}, 10.f, kShade);
    p.fillRoundedBox({136, 10, 28, 84}, 10.f, kShade);
    p.fillRoundedBox({84, 6, 42, 16}, 6.f, kLine);
    p.fillRoundedBox({130, 6, 42, 16}, 6.f, kLine);
    p.line({72, 178}, {46, 108}, 22.f, kShade);
    p.line({184, 178}, {212, 110}, 22.f, kShade);
    p.fillCircle({44, 100}, 15.f, kWhite);
    p.fillCircle({214, 102}, 15.f, kWhite);
    p.fillRoundedBox({96, 86, 64, 28}, 10.f, kWhite);
    p.fillPolygon({{70, 192}, {186, 192}, {170, 112}, {86, 112}}, kWhite);
    p.fillCircle({66, 182}, 20.f, kWhite);
    p.fillCircle({190, 182}, 20.f, kWhite);
    p.fillRoundedBox({112, 136, 32, 30}, 8.f, kShade);
    // The head with its visor.
    p.fillRoundedBox({98, 198, 60, 50}, 16.f, kWhite);
    p.fillRoundedBox({106, 216, 48, 16}, 8.f, kEye);
    p.fillRoundedBox({136, 220, 12, 7}, 3.f, Color::FromBytes(120, 230, 255));
}

void paintElephant(ShapePainter& p) {
    for (float x : {62.f, 100.f, 150.f, 186.f}) p.fillRoundedBox({x - 17.f, 18.f, 34.f, 70.f}, 12.f, x < 120.f ? kShade : kWhite);
    p.line({42, 124}, {20, 96}, 8.f, kShade);
    p.fillEllipse({120, 118}, {86, 58}, kWhite);
    // The ear behind the head, the head, the trunk and a tusk.
    p.fillEllipse({176, 150}, {38, 50}, kShade);
    p.fillCircle({198, 150}, 40.f, kWhite);
    std::vector<Vec2> trunk;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f;
        // The cubic term slows the fall near the end: the trunk drops from y 136 to 66, not to 40,
        // while its sideways bulge grows from 0 to 14 and returns to about 8.
        trunk.push_back({226.f + 14.f * std::sin(t * kPi * 0.8f), 136.f - 96.f * t + 26.f * t * t * t});
    }
    p.strokePolygon(trunk, 22.f, kWhite, false);
    p.line({218, 116}, {242, 100}, 8.f, kShade);
    eye(p, {210, 166}, 7.f);
}

void paintRobot(ShapePainter& p) {
    // A squat robot on treads-like feet, with claw arms and one big eye under an antenna.
    p.fillRoundedBox({70, 12, 48, 26}, 10.f, kLine);
    p.fillRoundedBox({138, 12, 48, 26}, 10.f, kLine);
    p.fillRoundedBox({84, 30, 24, 40}, 8.f, kShade);
    p.fillRoundedBox({148, 30, 24, 40}, 8.f, kShade);
    p.line({64, 130}, {30, 92}, 20.f, kShade);
    p.line({192, 130}, {226, 92}, 20.f, kShade);
    // The fourth point of each claw, at y 84, lies below its two tips at 96 and cuts the notch.
    p.fillPolygon({{14, 96}, {30, 70}, {46, 96}, {30, 84}}, kWhite);
    p.fillPolygon({{210, 96}, {226, 70}, {242, 96}, {226, 84}}, kWhite);
    p.fillRoundedBox({56, 62, 144, 112}, 26.f, kWhite);
    p.fillRoundedBox({84, 84, 88, 22}, 8.f, kShade);
    p.line({128, 174}, {128, 226}, 8.f, kLine);
    p.fillCircle({128, 232}, 12.f, kWhite);
    p.fillCircle({128, 140}, 24.f, kEye);
    p.fillCircle({136, 148}, 8.f, Color::FromBytes(255, 120, 60));
}

// The random choice as an icon: a question mark in a ring, drawn in lines only, so a dark tint
// still shows its shape.
void paintRandomMark(ShapePainter& p) {
    p.strokeCircle({128, 128}, 108.f, 14.f, kWhite);
    p.strokePolygon(MenuArt::questionHook(), 24.f, kWhite, false);
    p.fillCircle({128, 56}, 15.f, kWhite);
}

Picture paintKind(int kind) {
    ShapePainter p(kPixels, kPixels);
    switch (kind) {
    case static_cast<int>(CharacterKind::mechas):
    case static_cast<int>(CharacterKind::none): paintRandomMark(p); break;
    case static_cast<int>(CharacterKind::squid): paintSquid(p); break;
    case static_cast<int>(CharacterKind::humanoid): paintHumanoid(p); break;
    case static_cast<int>(CharacterKind::elephant): paintElephant(p); break;
    // picture passes in only the six kinds it lists, so the default here means the robot.
    default: paintRobot(p); break;
    }
    return Picture{p.width(), p.height(), p.pixels()};
}

}  // namespace

// Cuts a square round the visible pixels. It scans the whole texture, so it expects a sprite that
// covers its texture. Without a texture, or with nothing visible, it hands `full` back.
eng::render::SpritePtr trimmed(const eng::render::SpritePtr& full) {
    const eng::render::TexturePtr& tex = full ? full->texture() : nullptr;
    if (!tex) return full;
    int x0 = tex->width(), y0 = tex->height(), x1 = -1, y1 = -1;
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x)
            if (tex->GetPixel(x, y).a > 8) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // x1 starts at -1 and x0 at the width, so this is true only if no pixel passed the alpha test.
    if (x1 < x0) return full;
    // The square keeps to the picture: no larger than it, moved in where it would stick out.
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    // Example for 256 by 256 with visible x 58 to 198 and y 30 to 253: side = 223 + 1 + 12 = 236,
    // the middle is (128.5, 142), and y = 142 - 118 = 24 is moved to 20 so that the square ends at
    // 256. Capping side at w and h also keeps the upper limits below from going under 0, which
    // std::clamp does not allow.
    const float side = std::min({static_cast<float>(std::max(x1 - x0, y1 - y0) + 1 + 2 * kIconMargin), w, h});
    const float cx = (x0 + x1 + 1) * 0.5f, cy = (y0 + y1 + 1) * 0.5f;
    const float x = std::clamp(cx - side * 0.5f, 0.f, w - side), y = std::clamp(cy - side * 0.5f, 0.f, h - side);
    return eng::render::Sprite::Create(tex, {x, y, side, side}, {0.5f, 0.5f}, 100.f);
}

eng::render::SpritePtr picture(int kind) {
    switch (kind) {
    case static_cast<int>(CharacterKind::mechas):
    case static_cast<int>(CharacterKind::none):
    case static_cast<int>(CharacterKind::squid):
    case static_cast<int>(CharacterKind::humanoid):
    case static_cast<int>(CharacterKind::elephant):
    case static_cast<int>(CharacterKind::robot): {
        // The key holds the kind's number, since a shared key would give one kind another's
        // picture. The cached entry is pixels only; each call makes a new texture and sprite from
        // them.
        const auto pic = eng::render::PaintedPictures::get("character icon " + std::to_string(kind), [kind] { return paintKind(kind); });
        return eng::render::Sprite::Create(eng::render::Texture::FromPixels(pic->width, pic->height, pic->pixels), {0.5f, 0.5f}, 100.f);
    }
    default: return MenuArt::character(kind);
    }
}

void registerIcons(eng::AssetRegistry& assets) {
    const auto addresses = core::KindAddresses::charIcons();
    for (int kind = 0; kind < static_cast<int>(addresses.size()); ++kind) {
        const std::string& address = addresses[static_cast<size_t>(kind)];
        // An address that already has an asset keeps it, so icons registered before this call win.
        // The index in the list serves as the kind number, so the list's order must match
        // CharacterKind.
        if (assets.isRegistered(address)) continue;
        assets.registerAsset<eng::render::Sprite>(address, [kind] { return trimmed(picture(kind)); });
    }
}

}  // namespace content::CharacterIcons
