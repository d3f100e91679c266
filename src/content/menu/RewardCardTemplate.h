#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Registries.h"

namespace content {

class MenuArt;

// The reward card template: a rounded card (glow behind, tinted background, dark plate, icon,
// name, outline on top) whose root carries the ItemExp_UI the reward screens fill. The builder
// holds its pictures, so it outlives the painter.
namespace RewardCardTemplate {

inline constexpr eng::Vec2 Size{200.f, 270.f};
// How far the glow reaches past the card.
inline constexpr float GlowMargin = 8.f;

// Where the icon's plate sits: over the name (the reward screens), or under it (the character
// chooser, which moves the name to the other side of the card).
enum class Layout { IconOnTop, IconBelow };

eng::TemplateRegistry::Builder make(MenuArt& art, Layout layout = Layout::IconOnTop);

}  // namespace RewardCardTemplate

}  // namespace content
