#include "content/world/SpaceGravityRoom.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/gravityRoom.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::ShapePainter;

// The hall the room governs: from the deck up to the ceiling girders, between the walls.
constexpr float kHallFloor = 0.f;
constexpr float kHallTop = 29.5f;
constexpr float kHallHalf = 24.f;
// The signs: on the inner face of each wall, low and high, and on the back wall over the deck.
constexpr Vec2 kSignSpots[] = {{-22.6f, 6.f}, {22.6f, 6.f}, {-22.6f, 20.f}, {22.6f, 20.f},
                               {0.f, 7.5f},   {-11.f, 7.5f}, {11.f, 7.5f}};
constexpr float kSignSize = 2.f;
constexpr int kSignPixels = 40;
constexpr int kBackgroundOrder = -97;
constexpr int kPanelOrder = -11;

// Colours: the sign with gravity on and off, and the background's end colour with it on and
// off. The first two entries are not used.
const Color kUnused = Color::FromBytes(0, 0, 0);
const Color kSignOn = Color::FromBytes(255, 176, 64);
const Color kSignOff = Color::FromBytes(96, 224, 255);
const Color kBgOn = Color::FromBytes(74, 40, 46);
const Color kBgOff = Color::FromBytes(22, 46, 104);
const Color kBgStart = Color::FromBytes(28, 30, 52);
const Color kPanel = Color::FromBytes(24, 26, 36);
const Color kPanelEdge = Color::FromBytes(110, 118, 136);

// Gravity on: a weight over the floor with an arrow pulling it down. Painted white, the room
// tints it.
eng::render::SpritePtr gravityPicture() {
    constexpr float n = static_cast<float>(kSignPixels);
    ShapePainter p(kSignPixels, kSignPixels);
    p.fillRect({6.f, 4.f, n - 12.f, 3.f}, Color::white());
    p.fillRect({n * 0.5f - 2.5f, 16.f, 5.f, 18.f}, Color::white());
    p.fillPolygon({{n * 0.5f - 9.f, 18.f}, {n * 0.5f + 9.f, 18.f}, {n * 0.5f, 9.f}}, Color::white());
    return p.toSprite(n / kSignSize);
}

// Gravity off: a body floating in a ring, arrows pointing every way.
eng::render::SpritePtr noGravityPicture() {
    constexpr float n = static_cast<float>(kSignPixels);
    const Vec2 c{n * 0.5f, n * 0.5f};
    ShapePainter p(kSignPixels, kSignPixels);
    p.strokeCircle(c, n * 0.4f, 3.f, Color::white());
    p.fillCircle(c, 5.f, Color::white());
    for (Vec2 d : {Vec2{1.f, 0.f}, Vec2{-1.f, 0.f}, Vec2{0.f, 1.f}, Vec2{0.f, -1.f}})
        p.line(c + d * 8.f, c + d * 13.f, 2.5f, Color::white());
    return p.toSprite(n / kSignSize);
}

eng::render::SpritePtr panelPicture() {
    ShapePainter p(kSignPixels + 8, kSignPixels + 8, kPanel);
    p.strokeRoundedBox({1.f, 1.f, kSignPixels + 6.f, kSignPixels + 6.f}, 4.f, 2.f, kPanelEdge);
    return p.toSprite(static_cast<float>(kSignPixels) / kSignSize);
}

}  // namespace

void buildSpaceGravityRoom(eng::Transform& parent) {
    eng::GameObject* go = eng::GameObject::Create("gravityRoom", &parent);
    auto* room = go->AddComponent<world::gravityRoom>();
    room->gravitySp = gravityPicture();
    room->noGravitySp = noGravityPicture();
    room->gravityCol = {kUnused, kUnused, kSignOn, kSignOff, kBgOn, kBgOff};

    // The background line spans the hall, as tall as it is.
    auto* bg = go->AddComponent<eng::render::LineRenderer>();
    const float midY = (kHallFloor + kHallTop) * 0.5f;
    bg->SetPositions({{-kHallHalf, midY}, {kHallHalf, midY}});
    bg->setUseWorldSpace(false);
    bg->setWidth(kHallTop - kHallFloor, kHallTop - kHallFloor);
    bg->setColors(kBgStart, kBgOff);
    bg->setSortingOrder(kBackgroundOrder);
    room->bg = bg;

    const auto panel = panelPicture();
    int k = 0;
    for (Vec2 at : kSignSpots) {
        eng::GameObject* back = eng::GameObject::Create("gravitySignPanel " + std::to_string(++k), &go->transform());
        back->transform().setLocalPosition(at);
        back->AddComponent<eng::render::SpriteRenderer>(panel)->setSortingOrder(kPanelOrder);
        eng::GameObject* sign = eng::GameObject::Create("gravitySign", &back->transform());
        auto* r = sign->AddComponent<eng::render::SpriteRenderer>(room->noGravitySp);
        r->setSortingOrder(kPanelOrder + 1);
        room->gravitySign.push_back(r);
    }
}

}  // namespace content
