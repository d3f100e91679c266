/*
 * Builds the moving parts of the ruins, each a ground-tagged object with a box collider, a body, a
 * picture painted on the spot and a component that moves or times it. A slab's body is kinematic
 * and is carried by its loop component, while a stone's keeps the default body type and gets a
 * mass and a drag. Nothing is kept between calls: what is made hangs under the parent passed in.
 */
#include "content/world/RuinsMechanisms.h"

#include <string>

#include "body/BodySettings.h"
#include "content/world/MapKit.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/moveLoop.h"
#include "world/timeActivator.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::ShapePainter;

// Pictures are painted and turned into sprites at this same scale, so sizes in world units carry
// over: 0.8 units of slab are 16 pixels.
constexpr float kPixelsPerUnit = 20.f;
// The slabs: this thick, hung on two chains from far above the screen.
constexpr float kSlabThickness = 0.8f;
constexpr float kChainLength = 40.f;
constexpr float kChainWidth = 0.14f;
constexpr float kChainInset = 0.4f;
// A fallen stone's weight for each square unit of its face, and the drag that settles it.
constexpr float kStoneMassPerArea = 12.f;
constexpr float kStoneAngularDrag = 0.5f;
constexpr int kSlabOrder = MapKit::GroundOrder + 2;
constexpr int kChainOrder = MapKit::GroundOrder + 1;
constexpr int kStoneOrder = MapKit::GroundOrder + 3;

const Color kSlabLight = Color::FromBytes(214, 190, 148);
const Color kSlabDark = Color::FromBytes(158, 132, 96);
const Color kSlabLine = Color::FromBytes(120, 98, 70);
const Color kChain = Color::FromBytes(70, 62, 58);
const Color kStoneLight[2] = {Color::FromBytes(200, 178, 140), Color::FromBytes(178, 164, 140)};
const Color kStoneDark[2] = {Color::FromBytes(140, 118, 88), Color::FromBytes(120, 108, 92)};

eng::render::SpritePtr slabPicture(float width) {
    // The cast drops any part of a pixel, so the picture can be up to a pixel smaller than the
    // collider: a width of 3.33 gives 66 pixels, or 3.3 units.
    const int w = static_cast<int>(width * kPixelsPerUnit), h = static_cast<int>(kSlabThickness * kPixelsPerUnit);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    ShapePainter p(w, h);
    p.fillRoundedBox({0.f, 0.f, fw, fh}, 3.f, Paint::linear({0.f, 0.f}, {0.f, fh}, kSlabLight, kSlabDark));
    // A carved band along it and a few cracks.
    p.fillRect({4.f, fh * 0.35f, fw - 8.f, 1.5f}, kSlabLine);
    p.line({fw * 0.3f, 0.f}, {fw * 0.34f, fh * 0.35f}, 1.f, kSlabLine);
    p.line({fw * 0.72f, fh}, {fw * 0.68f, fh * 0.5f}, 1.f, kSlabLine);
    return p.toSprite(kPixelsPerUnit);
}

eng::render::SpritePtr stonePicture(Vec2 size, int look) {
    const int w = static_cast<int>(size.x * kPixelsPerUnit), h = static_cast<int>(size.y * kPixelsPerUnit);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Even looks take the first pair of colours and odd ones the second, so 3 paints the same
    // stone as 1.
    const int k = look % 2;
    ShapePainter p(w, h);
    p.fillRoundedBox({0.f, 0.f, fw, fh}, 4.f, Paint::linear({0.f, 0.f}, {0.f, fh}, kStoneLight[k], kStoneDark[k]));
    p.line({fw * (0.2f + 0.3f * static_cast<float>(k)), 0.f}, {fw * 0.5f, fh * 0.6f}, 1.f, kStoneDark[k]);
    p.fillEllipse({fw * 0.7f, fh * 0.3f}, {fw * 0.08f, fh * 0.1f}, kStoneDark[k]);
    return p.toSprite(kPixelsPerUnit);
}

// Four pixels at four to the unit make a square one unit wide, so an object's scale is its size in
// units; white leaves the colour to the renderer.
eng::render::SpritePtr plainPicture() {
    ShapePainter p(4, 4, Color::white());
    return p.toSprite(4.f);
}

}  // namespace

void RuinsMechanisms::swingingSlab(eng::Transform& parent, Vec2 from, Vec2 reach, float leg, float width) {
    // The slab swings from its track's place: its far end is set off from there.
    eng::GameObject* track = eng::GameObject::Create("slabTrack", &parent);
    track->transform().setLocalPosition(from);
    eng::GameObject* slab = eng::GameObject::Create("swingingSlab", &track->transform());
    slab->setTag(std::string(body::BodySettings::GroundTag));
    slab->AddComponent<eng::BoxCollider2D>()->setSize({width, kSlabThickness});
    // Kinematic, so neither gravity nor a fighter's weight pulls the slab off its path.
    slab->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
    slab->AddComponent<eng::render::SpriteRenderer>(slabPicture(width))->setSortingOrder(kSlabOrder);
    const auto chainPicture = plainPicture();
    for (float side : {-1.f, 1.f}) {
        eng::GameObject* chain = eng::GameObject::Create("chain", &slab->transform());
        // Half the length up puts the chain's lower end at the slab's centre, behind the slab's
        // picture. With a width of 4 the two hang at x -1.6 and 1.6; at 0.8 they would meet in the
        // middle.
        chain->transform().setLocalPosition({side * (width * 0.5f - kChainInset), kChainLength * 0.5f});
        chain->transform().setLocalScale({kChainWidth, kChainLength});
        auto* r = chain->AddComponent<eng::render::SpriteRenderer>(chainPicture);
        r->setColor(kChain);
        r->setSortingOrder(kChainOrder);
    }
    auto* swing = slab->AddComponent<world::moveLoop>();
    swing->pos = reach;
    swing->time = leg;
}

void RuinsMechanisms::fallingStone(eng::Transform& parent, Vec2 at, Vec2 size, float minDelay, float maxDelay, int look) {
    eng::GameObject* stone = eng::GameObject::Create("fallenStone", &parent);
    stone->setTag(std::string(body::BodySettings::GroundTag));
    stone->transform().setLocalPosition(at);
    stone->AddComponent<eng::BoxCollider2D>()->setSize(size);
    auto* rb = stone->AddComponent<eng::RigidBody2D>();
    // Weight follows the face, so a 2 by 1 stone weighs 24 and a 2 by 2 one 48.
    rb->setMass(kStoneMassPerArea * size.x * size.y);
    rb->setAngularDrag(kStoneAngularDrag);
    stone->AddComponent<eng::render::SpriteRenderer>(stonePicture(size, look))->setSortingOrder(kStoneOrder);
    auto* timer = stone->AddComponent<world::timeActivator>();
    timer->minTime = minDelay;
    timer->maxTime = maxDelay;
}

}  // namespace content
