/*
 * Draws a small stick figure and assembles the object that flies with it. The picture is painted
 * anew on each build, then goes into a renderer that the flight component also refers to. The
 * object is created without a parent, so no creature's transform carries it along.
 */
#include "content/creature/PilotFigure.h"

#include "characters/common/pilot.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"

namespace content::creature {

namespace {

// Pixels per world unit of the figure, as of the creatures' body pictures.
constexpr float kPixelsPerUnit = 40.f;
// The pilot flies over every fighter.
constexpr int kPilotOrder = 100;

}  // namespace

eng::render::SpritePtr pilotFigurePicture() {
    const eng::Color white{1.f, 1.f, 1.f, 1.f};
    // Twelve by twenty pixels make a figure 0.3 by 0.5 units; y grows upwards, so the head at 16
    // sits above the legs, which end at 1.
    eng::render::ShapePainter p(12, 20);
    p.fillCircle({6.f, 16.f}, 3.2f, white);
    p.line({6.f, 13.f}, {6.f, 6.f}, 2.f, white);
    p.line({6.f, 11.f}, {1.5f, 8.f}, 1.6f, white);
    p.line({6.f, 11.f}, {10.5f, 8.f}, 1.6f, white);
    p.line({6.f, 6.f}, {2.5f, 1.f}, 1.6f, white);
    p.line({6.f, 6.f}, {9.5f, 1.f}, 1.6f, white);
    return p.toSprite(kPixelsPerUnit);
}

eng::GameObject* buildPilotFigure(const std::string& name) {
    eng::GameObject* go = eng::GameObject::Create(name);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(pilotFigurePicture());
    r->setSortingOrder(kPilotOrder);
    auto* p = go->AddComponent<characters::pilot>();
    // The flight component needs the renderer itself, so this follows the renderer's creation.
    p->sp = {eng::Ref<eng::render::SpriteRenderer>(r)};
    // The keys run from 0.6 at time 0 up to 1.2 at 1, then down to 0.8 at 3.
    p->size = eng::render::AnimationCurve({{0.f, 0.6f}, {1.f, 1.2f}, {3.f, 0.8f}});
    p->sizeMax = 10.f;
    p->speed = 6.f;
    p->rotSpeed = 300.f;
    return go;
}

}  // namespace content::creature
