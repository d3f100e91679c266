#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace characters {
class jetCreatureCont;
}

namespace eng {
class Transform;
namespace render {
class ParticleSystem;
}
}  // namespace eng

namespace content::creature {

struct Piece;

// How a fighter's jet flames look: particle lifetime, speed and size ranges, the two start
// colours, the cone, and the colours the particles fade between.
struct JetFlameLook {
    float lifeMin, lifeMax;
    float speedMin, speedMax;
    float sizeMin, sizeMax;
    eng::Color startA, startB;
    float coneAngle, coneRadius;
    eng::Color fadeFrom, fadeTo;
};

// The fuel gauges' pictures, how far above its jet block each gauge sits, and how far the bar
// is drawn above its foot (the back is drawn one above the foot).
struct JetGaugeLook {
    eng::render::SpritePtr back, bar;
    float lift;
    int barOrder;
};

// A jet flame pointing down at a place in its parent: a looping particle system that waits for
// the controller to play it.
eng::render::ParticleSystem* jetFlame(eng::Transform* parent, eng::Vec2 at, int order, const JetFlameLook& look);

// The three jets of each foot (a foot `footSize` wide and tall): a gauge back with its bar over
// each jet block and a flame under it, handed to the controller's gauge and flame slots.
void fitJets(characters::jetCreatureCont& cont, const Piece& foot1, const Piece& foot2, eng::Vec2 footSize, const JetGaugeLook& gauges,
             const JetFlameLook& flames);

}  // namespace content::creature
