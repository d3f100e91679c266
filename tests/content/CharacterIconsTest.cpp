// The character icons are cut to a square around what each picture paints, and the square keeps
// inside its picture, however near its edges the painting comes.
#include <gtest/gtest.h>

#include "content/menu/CharacterIcons.h"
#include "core/KindAddresses.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace {

class CharacterIconsTest : public EngineTest {};

TEST_F(CharacterIconsTest, EveryIconIsASquareInsideItsPictureAroundAllThatIsPainted) {
    const int kinds = static_cast<int>(core::KindAddresses::charIcons().size());
    ASSERT_GT(kinds, 10);
    for (int kind = 0; kind < kinds; ++kind) {
        SCOPED_TRACE(kind);
        const auto icon = content::CharacterIcons::trimmed(content::CharacterIcons::picture(kind));
        ASSERT_TRUE(icon && icon->texture());
        const auto& tex = *icon->texture();
        const auto r = icon->rect();
        EXPECT_EQ(r.width, r.height);
        EXPECT_GE(r.x, 0.f);
        EXPECT_GE(r.y, 0.f);
        EXPECT_LE(r.x + r.width, static_cast<float>(tex.width()));
        EXPECT_LE(r.y + r.height, static_cast<float>(tex.height()));
        int outside = 0;
        for (int y = 0; y < tex.height(); ++y)
            for (int x = 0; x < tex.width(); ++x)
                if (tex.GetPixel(x, y).a > 8 && !(x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)) ++outside;
        EXPECT_EQ(outside, 0) << "painted pixels left out of the icon";
    }
}

}  // namespace
