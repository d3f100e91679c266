#pragma once
#include <map>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/Sprite.h"

namespace content {

// The pieces of the character previews of the selection page, painted in code in light shades
// with a soft outline, so a colour set tints each piece and its edge together. Sizes are canvas
// units; the pixels are painted once a process (see PaintedPictures), and the painter keeps the
// sprites it has made, so pieces of one shape and size share a sprite.
class PreviewArt {
public:
    using SpritePtr = eng::render::SpritePtr;

    SpritePtr box(eng::Vec2 size, float radius);
    SpritePtr ellipse(eng::Vec2 size);
    // A spike pointing up (a triangle filling the box).
    SpritePtr spike(eng::Vec2 size);
    // An eye: a light ball with a dark pupil looking right.
    SpritePtr eye(float diameter);
    // A wheel with its rim, and a plain hub.
    SpritePtr wheel(float diameter);
    // A snake's head facing right, with its tongue.
    SpritePtr snakeHead(eng::Vec2 size);
    // The random choice: a ball with a question mark.
    SpritePtr question(float diameter);

private:
    using Picture = eng::render::PaintedPictures::Picture;
    SpritePtr cached(const std::string& key, Picture (*paint)(eng::Vec2, float), eng::Vec2 size, float extra = 0.f);
    std::map<std::string, SpritePtr> sprites_;
};

}  // namespace content
