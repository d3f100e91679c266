#pragma once
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

// The pictures of the city's knock-about props, painted in code. Each stands on its bottom
// centre (its pivot), so that a prop's position is its feet.
struct CityPropPictures {
    static constexpr float PixelsPerUnit = 20.f;

    // A small car in one of `CarLooks` colours and shapes.
    static constexpr int CarLooks = 4;
    static eng::render::SpritePtr car(int look);
    static eng::render::SpritePtr helicopter(int look);
    static eng::render::SpritePtr smokePuff();
    // A stick person in white, to be tinted: two walking frames and the knocked pose.
    static std::vector<eng::render::SpritePtr> stickWalk();
    static eng::render::SpritePtr stickKnocked();
    static eng::render::SpritePtr treeTrunk();
    static eng::render::SpritePtr treeCrown(int look);
    static eng::render::SpritePtr planter();
    // Pedestrians in coats of `PedestrianLooks` colours, a lamp post and a bin.
    static constexpr int PedestrianLooks = 4;
    static eng::render::SpritePtr pedestrian(int look);
    static eng::render::SpritePtr lampPost();
    static eng::render::SpritePtr bin();
};

}  // namespace content
