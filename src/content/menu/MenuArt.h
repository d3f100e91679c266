#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/Sprite.h"

namespace content {

// The menu's pictures, painted in code. The pixels are painted once a process (see
// PaintedPictures); one painter serves one build of the menu scene and keeps the sprites it has
// made, so controls of one size share one texture.
class MenuArt {
public:
    using SpritePtr = eng::render::SpritePtr;

    // The night sky behind every page, and the main page's sky with the moon and the city.
    SpritePtr backdrop();
    SpritePtr mainSky();
    SpritePtr skyline();
    // A giant robot seen from the side, facing right or left.
    SpritePtr mecha(bool facingLeft);

    // A rounded box of a size in canvas units, filled with a top-to-bottom ramp and outlined.
    SpritePtr box(eng::Vec2 size, float radius, const eng::Color& top, const eng::Color& bottom, const eng::Color& edge,
                  float edgeWidth = 3.f);

    // Icons, white unless said otherwise (an image's colour tints them).
    SpritePtr chevron(bool left);
    SpritePtr gear();
    SpritePtr storeIcon();
    SpritePtr tiktokIcon();
    SpritePtr youtubeIcon();
    SpritePtr disc();
    SpritePtr ring();
    // A thin circle on the edge of the disc, to outline it.
    SpritePtr circleEdge();
    SpritePtr roundPart();
    SpritePtr flag();
    // Four small cards in a square: the button that opens the character chooser.
    SpritePtr cards();
    SpritePtr badge();
    // The progress marker: a knob on a stem, to sit across a bar.
    SpritePtr marker();
    // A plain picture of a character kind (0 the random choice), white with dark eyes.
    static SpritePtr character(int kind);
    // The random choice's question mark on a 256 canvas: the open line of its hook and stem, down
    // to above the dot (which sits at 128, 56). Drawn elsewhere, the canvas's middle stands at
    // `centre` and `scale` of its units make one.
    static std::vector<eng::Vec2> questionHook(eng::Vec2 centre = {128.f, 128.f}, float scale = 1.f);

private:
    SpritePtr cached(const std::string& key, eng::render::PaintedPictures::Picture (*paint)());
    std::map<std::string, SpritePtr> sprites_;
};

}  // namespace content
