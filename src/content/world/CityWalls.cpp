/*
 * Builds a breakable wall as a grid of child objects under one parent that holds the breakBloc.
 * Two cell pictures are painted once per wall, in brick or stone, and dealt out in a checkerboard,
 * so cells share sprites. Each cell is drawn one unit square and scaled to its size, and its
 * blocPart is handed to the breakBloc in grid order.
 */
#include "content/world/CityWalls.h"

#include <string>

#include "body/BodySettings.h"
#include "content/world/CityBuildings.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/blocPart.h"
#include "world/breakBloc.h"

namespace content {

namespace {

using eng::Color;
using eng::render::ShapePainter;

// A cell's picture: one unit square of two courses of bricks, staggered by `shift` half bricks.
// Painted light, so that the cell's state tint shows through (red while standing; a broken cell
// leaves a gap).
constexpr int kCellPixels = 24;
const Color kBrick = Color::FromBytes(248, 236, 226);
const Color kBrickDark = Color::FromBytes(214, 196, 186);
const Color kMortar = Color::FromBytes(150, 140, 136);

eng::render::SpritePtr brickCell(int shift) {
    constexpr float n = static_cast<float>(kCellPixels);
    ShapePainter p(kCellPixels, kCellPixels, kMortar);
    const float course = n * 0.5f, brick = n * 0.5f;
    for (int k = 0; k < 2; ++k) {
        const float y = course * static_cast<float>(k);
        // A staggered course starts half a brick early: with 12 pixel bricks it runs from -6, 6
        // and 18, so halves show at both edges of the 24 pixel cell.
        const float start = ((k + shift) % 2) ? -brick * 0.5f : 0.f;
        for (float x = start; x < n; x += brick) {
            // The one pixel inset on each side leaves the mortar fill showing, two pixels wide
            // between neighbouring bricks.
            const eng::render::Rect face{x + 1.f, y + 1.f, brick - 2.f, course - 2.f};
            p.fillRect(face, eng::render::Paint::linear({0.f, face.y + face.height}, {0.f, face.y}, kBrick, kBrickDark));
        }
    }
    return p.toSprite(n);
}

// One dressed stone a cell, worn at its corners; `shift` moves its chipped corner.
eng::render::SpritePtr stoneCell(int shift) {
    constexpr float n = static_cast<float>(kCellPixels);
    ShapePainter p(kCellPixels, kCellPixels, kMortar);
    const eng::render::Rect face{1.f, 1.f, n - 2.f, n - 2.f};
    p.fillRoundedBox(face, 3.f, eng::render::Paint::linear({0.f, n}, {0.f, 0.f}, kBrick, kBrickDark));
    // The chip is painted over the finished stone in mortar colour: centred at x 4 without shift,
    // at 20 with it.
    const float cx = shift ? n - 4.f : 4.f;
    p.fillPolygon({{cx - 3.f, n}, {cx + 3.f, n}, {cx, n - 4.f}}, kMortar);
    p.line({n * 0.3f, n * 0.55f}, {n * 0.55f, n * 0.62f}, 1.f, kBrickDark);
    return p.toSprite(n);
}

}  // namespace

eng::GameObject* buildBrickWall(eng::Transform& parent, const std::string& name, eng::Vec2 foot, int columns, int rows,
                                eng::Vec2 cell, WallLook look) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    go->setTag(std::string(body::BodySettings::GroundTag));
    go->transform().setLocalPosition(foot);
    auto* wall = go->AddComponent<world::breakBloc>();
    wall->xLenght = columns;
    wall->yLenght = rows;
    const eng::render::SpritePtr looks[2] = {look == WallLook::Stone ? stoneCell(0) : brickCell(0),
                                             look == WallLook::Stone ? stoneCell(1) : brickCell(1)};
    // Centres the columns on the foot: four cells of width 1 have their centres from -1.5 to 1.5.
    const float left = -0.5f * static_cast<float>(columns - 1) * cell.x;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            eng::GameObject* brick = eng::GameObject::Create(name + " brick", &go->transform());
            // Row 0 on top.
            brick->transform().setLocalPosition(
                {left + static_cast<float>(c) * cell.x, (static_cast<float>(rows - 1 - r) + 0.5f) * cell.y});
            brick->transform().setLocalScale(cell);
            auto* sp = brick->AddComponent<eng::render::SpriteRenderer>(looks[(r + c) % 2]);
            sp->setSortingOrder(kBuildingOrder + 1);
            // Cells are appended row by row from the top, so row r, column c lands at r * columns
            // + c, matching the counts set above.
            wall->bloc.emplace_back(brick->AddComponent<world::blocPart>());
        }
    return go;
}

}  // namespace content
