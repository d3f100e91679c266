// The weapons' pictures are painted once a look and engine: the same look gives the same picture,
// another look (or a layout drawn from other boxes) its own, and a new engine paints its own.
#include <gtest/gtest.h>

#include <memory>

#include "content/weapons/ThrownArt.h"
#include "content/weapons/WeaponArtCache.h"
#include "content/weapons/WeaponSegments.h"
#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using content::WeaponArtCache;
using eng::Color;

class WeaponArtCacheTest : public EngineTest {};

TEST_F(WeaponArtCacheTest, ALookIsPaintedOncePerEngine) {
    const auto red = content::ThrownArt::bomb(Color(1.f, 0.f, 0.f));
    ASSERT_TRUE(red);
    EXPECT_EQ(content::ThrownArt::bomb(Color(1.f, 0.f, 0.f)), red);
    EXPECT_NE(content::ThrownArt::bomb(Color(0.f, 0.f, 1.f)), red);
    // Another painter with the same values is another picture.
    EXPECT_NE(content::ThrownArt::grenade(Color(1.f, 0.f, 0.f)), red);

    eng::Engine other;  // current while it lives
    const auto again = content::ThrownArt::bomb(Color(1.f, 0.f, 0.f));
    EXPECT_NE(again, red);
    EXPECT_EQ(content::ThrownArt::bomb(Color(1.f, 0.f, 0.f)), again);
}

TEST_F(WeaponArtCacheTest, ALayoutPictureFollowsWhatItIsDrawnFrom) {
    using content::WeaponSegments::Layout;
    auto draw = [](float height, Color colour) {
        // A fresh layout each time, at the same place on the stack: only its boxes tell them apart.
        const Layout layout = {{"handle", {0.f, 0.f}, {0.2f, height}, 30, colour, {}}};
        return content::WeaponSegments::picture(layout);
    };
    const auto tall = draw(1.f, Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(draw(1.f, Color(0.5f, 0.5f, 0.5f)), tall);
    const auto shorter = draw(0.5f, Color(0.5f, 0.5f, 0.5f));
    EXPECT_NE(shorter, tall);
    EXPECT_LT(shorter->rect().height, tall->rect().height);
    EXPECT_NE(draw(1.f, Color(0.9f, 0.2f, 0.2f)), tall);
}

TEST(WeaponArtCacheNoEngine, WithoutAnEngineEachCallPaints) {
    ASSERT_EQ(eng::Engine::currentOrNull(), nullptr);
    const auto a = content::ThrownArt::bomb(Color(1.f, 0.f, 0.f));
    ASSERT_TRUE(a);
    EXPECT_NE(content::ThrownArt::bomb(Color(1.f, 0.f, 0.f)), a);
}

}  // namespace
