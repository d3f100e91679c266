#pragma once
// Breakable weapon bodies for weapon templates: a layout of boxes along the weapon, each a
// segment with its picture, its hit points and the segments it hangs on, and the weapon body
// that wears them down (with the shared debris material, the fire where a segment breaks off
// and the impact sounds).
//
//     const WeaponSegments::Layout layout = {
//         {"handle", {0.f, 0.3f}, {0.16f, 0.5f}, 60, wood, {}},
//         {"head", {0.f, -0.4f}, {0.4f, 0.6f}, 36, iron, {0}},  // hangs on the handle
//     };
//     WeaponSegments::build(*weapon, layout, sortingOrder, damageTag);
//     WeaponSegments::addBody(*weapon, effector, damageRes, pushForce);
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Registries.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
}
namespace body {
class hitEffector;
}
namespace weapons {
class weapComp;
class weaponPart;
}  // namespace weapons

namespace content::WeaponSegments {

// How a segment's box is drawn: a rounded block, a point narrowing toward the weapon's -y (a
// blade's tip) or its +y (a drill's), or a block with teeth along both sides.
enum class Shape { Block, Point, PointUp, Toothed };

struct Segment {
    std::string name;
    // The box's centre and size in the weapon's own space.
    eng::Vec2 centre;
    eng::Vec2 size;
    int16_t hp = 30;
    eng::Color colour;
    // Indices (in the layout) of the segments this one hangs on; none for the root.
    std::vector<int> hangsOn;
    Shape shape = Shape::Block;
};
using Layout = std::vector<Segment>;

// The segments as children of `weapon`, in layout order: each with its box collider, its picture
// and its weapComp linked as the layout says, carrying `tag` (the weapon's striking tag).
std::vector<weapons::weapComp*> build(eng::GameObject& weapon, const Layout& layout, int sortingOrder, std::string_view tag);
// The whole weapon as one picture (for its pick-up and the menus), its pivot at the weapon's origin,
// drawn at `scale` of the layout's size (the scale the weapon's object is built at).
eng::render::SpritePtr picture(const Layout& layout, float scale = 1.f);
// The weapon body on `weapon` (which holds the rigid body): the debris material, the fire where a
// segment breaks off, the impact sounds, and the weapon's knock-back effector.
weapons::weaponPart* addBody(eng::GameObject& weapon, body::hitEffector* effect, float damageRes, float pushForce);
// The fire and smoke puff left where a segment breaks off; it clears itself away.
eng::TemplateRegistry::Builder fireEffect();

}  // namespace content::WeaponSegments
