#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace content {

// The kinds of city building, each with its own picture and tuning.
enum class BuildingKind { OfficeTower, BrickHouse, Shop, WaterTower };

// The colours of one façade.
struct FacadePalette {
    eng::Color wall;
    eng::Color trim;
    eng::Color glassTop;
    eng::Color glassBottom;
    eng::Color accent;
};

// Façades painted in code, one grid cell of CellPixels a side per block, so that every block
// shows a whole window (or a piece of the shop front, the tank or its legs).
namespace CityFacades {

inline constexpr int CellPixels = 30;
inline constexpr float PixelsPerUnit = 20.f;

// Palettes by kind; `variant` picks one (wrapping).
FacadePalette palette(BuildingKind kind, int variant);
// The whole façade of a building of columns x rows cells.
eng::render::SpritePtr paint(BuildingKind kind, int columns, int rows, const FacadePalette& colours);
// A glowing outline around a façade of that size (world units), for the tall buildings.
eng::render::SpritePtr neonOutline(int columns, int rows, const eng::Color& glow);

}  // namespace CityFacades

}  // namespace content
