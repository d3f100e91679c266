#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class RigidBody2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace body {
class partRobot;
}

namespace content::creature {

// One block-part piece of a creature built by hand: its object, body, picture and block part.
struct Piece {
    eng::GameObject* go;
    eng::RigidBody2D* rb;
    eng::render::SpriteRenderer* sprite;
    body::partRobot* part;
};

// The plan of one piece of a hand-built ragdoll (world units, kg): its box, its centre relative
// to the pelvis, its mass, its drawing order and its grid of blocks.
struct PieceSpec {
    eng::Vec2 size;
    eng::Vec2 at;
    float mass;
    int order;
    int columns, rows;
};

}  // namespace content::creature
