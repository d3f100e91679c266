/*
 * Checks the value types that rendering is fed with: curves and gradients evaluated over time, a
 * texture's pixel store, and sprites cut from a texture. Curves and gradients are built from keys
 * in arbitrary order, which they sort, and are then sampled between, on and beyond those keys.
 * Sprites depend on their texture even after creation, so destroying the texture changes what the
 * sprite reports. No engine or window is started; each test builds its own objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace eng;
using namespace eng::render;

TEST(AnimationCurve, HermiteSegmentsHoldEndsAndHonourTangents) {
    AnimationCurve flat{{0.f, 0.75f}, {0.18f, 1.f}, {1.f, 0.f}};
    EXPECT_FLOAT_EQ(flat.Evaluate(-1.f), 0.75f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.18f), 1.f);
    EXPECT_FLOAT_EQ(flat.Evaluate(2.f), 0.f);
    // Flat tangents: the middle of a segment is the mean of its ends.
    EXPECT_NEAR(flat.Evaluate(0.59f), 0.5f, 1e-5f);

    AnimationCurve line = AnimationCurve::Linear(0.f, 2.f, 2.f, 6.f);
    for (float t : {0.25f, 0.5f, 1.3f}) EXPECT_NEAR(line.Evaluate(t), 2.f + 2.f * t, 1e-5f);

    // The infinite tangents are on the two sides that face each other across the segment. They
    // turn it into a step: at 0.99 the first key's 1 still holds, with no blend towards 3.
    AnimationCurve step{{0.f, 1.f, 0.f, INFINITY}, {1.f, 3.f, INFINITY, 0.f}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.f);
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1.f, 1.f), 0);
    // AddKey returns the index the key lands on, so a key at time 0 added after the one at time 1
    // also gets 0.
    EXPECT_EQ(c.AddKey(0.f, 0.f), 0);
    EXPECT_EQ(c.AddKey(1.f, 5.f), -1);
    c.SetLinearTangents();
    // This also shows that the refused key left the old one alone: had the value at time 1 become
    // 5, the line would give 1.25 here.
    EXPECT_NEAR(c.Evaluate(0.25f), 0.25f, 1e-5f);
}

TEST(Gradient, BlendsColourAndAlphaKeysApart) {
    // Colour keys are written as colour then time, alpha keys as alpha then time. Time 0.04 is
    // halfway to the alpha key at 0.08, hence 0.5, while the colour there is still blending over
    // the whole 0 to 1.
    Gradient g({{Color(1, 0, 0), 0.f}, {Color(0, 0, 1), 1.f}}, {{0.f, 0.f}, {1.f, 0.08f}, {0.8f, 0.55f}, {0.f, 1.f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.04f).a, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.55f).a, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(g.Evaluate(2.f).a, 0.f);
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::white());

    Gradient fixed({{Color(1, 0, 0), 0.f}, {Color(0, 1, 0), 0.5f}, {Color(0, 0, 1), 1.f}}, {}, GradientMode::Fixed);
    // Fixed mode takes the colour of the next key, not the previous one: 0.3 lies between red at 0
    // and green at 0.5 and gives green. Without alpha keys the result is opaque.
    EXPECT_EQ(fixed.Evaluate(0.3f), Color(0, 1, 0, 1));
}

TEST(AnimationCurve, ManyKeysStayInTimeOrderThroughCopiesAndEdits) {
    // More keys than a curve holds inside itself, given out of order.
    AnimationCurve c{{0.8f, 8.f}, {0.1f, 1.f}, {0.6f, 6.f}, {0.3f, 3.f}, {0.f, 0.f}, {0.7f, 7.f}, {0.2f, 2.f}, {0.5f, 5.f}};
    ASSERT_GT(c.length(), static_cast<int>(AnimationCurve::kInlineKeys));
    // The copy must own its keys. Each side is edited differently below, and an edit that leaked
    // across would show in the lengths and end values.
    AnimationCurve copy = c;
    EXPECT_EQ(copy.AddKey(0.4f, 4.f), 4);
    copy.RemoveKey(0);
    c.RemoveKey(c.length() - 1);
    float last = -1.f;
    for (const Keyframe& k : copy.keys()) {
        EXPECT_GT(k.time, last);
        EXPECT_FLOAT_EQ(k.value, k.time * 10.f);
        last = k.time;
    }
    EXPECT_EQ(copy.length(), 8);
    EXPECT_EQ(c.length(), 7);
    // Past the last key its value holds: c lost the key at 0.8, so it ends with the 7 at time 0.7.
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 7.f);
    EXPECT_FLOAT_EQ(copy.Evaluate(0.f), 1.f);
}

TEST(Gradient, KeysOfEqualTimeKeepTheirOrderAndManyKeysAreKept) {
    // Sorted by time; of two keys at 0.5 the one given first comes first.
    Gradient g({{Color(1, 0, 0), 0.5f}, {Color(0, 0, 1), 0.2f}, {Color(0, 1, 0), 0.5f}}, {{1.f, 0.f}}, GradientMode::Fixed);
    ASSERT_EQ(g.colorKeys().size(), 3u);
    EXPECT_EQ(g.colorKeys()[0].color, Color(0, 0, 1));
    EXPECT_EQ(g.Evaluate(0.4f), Color(1, 0, 0));
    std::vector<GradientColorKey> many;
    for (int i = 10; i >= 0; --i) many.push_back({Color(static_cast<float>(i) / 10.f, 0, 0), static_cast<float>(i) / 10.f});
    Gradient ramp(many, std::vector<GradientAlphaKey>{{1.f, 0.f}});
    ASSERT_EQ(ramp.colorKeys().size(), many.size());
    EXPECT_NEAR(ramp.Evaluate(0.35f).r, 0.35f, 1e-5f);
    EXPECT_FLOAT_EQ(ramp.colorKeys().front().time, 0.f);
}

TEST(Texture, PixelsRowsFromTheBottomAndSafeOutside) {
    auto t = Texture::Create(4, 2);
    EXPECT_EQ(t->GetPixel(0, 0), (Color32{0, 0, 0, 0}));
    uint64_t v = t->version();
    t->SetPixel(3, 1, Color32{10, 20, 30, 255});
    EXPECT_GT(t->version(), v);
    // Pixels are stored row by row with x running fastest, so (3, 1) in a texture 4 wide is index
    // 7.
    EXPECT_EQ(t->pixels()[1 * 4 + 3], (Color32{10, 20, 30, 255}));
    t->SetPixel(9, 9, Color32{});  // ignored
    EXPECT_EQ(t->GetPixel(-1, 0), (Color32{0, 0, 0, 0}));
    t->SetPixels(std::vector<Color32>(3));  // wrong count: unchanged
    EXPECT_EQ(t->GetPixel(3, 1), (Color32{10, 20, 30, 255}));

    auto q = Texture::Create(1, 1, TextureFormat::RGBA4444);
    q->SetPixel(0, 0, Color32{100, 8, 255, 0});
    // Four bits per channel leave 16 levels, 17 apart, and the loss is visible on reading back:
    // 100 becomes 6 * 17 = 102 and 8 becomes 0.
    EXPECT_EQ(q->GetPixel(0, 0), (Color32{102, 0, 255, 0}));

    t->Destroy();
    EXPECT_TRUE(t->isDestroyed());
    EXPECT_TRUE(t->pixels().empty());
}

TEST(Sprite, BoundsFollowPivotAndPixelsPerUnitAndDieWithTheTexture) {
    auto t = Texture::Create(64, 32);
    auto s = Sprite::Create(t, Rect{0, 0, 50, 20}, Vec2{0.5f, 0.f}, 10.f);
    Bounds b = s->bounds();
    // 50 by 20 pixels at 10 per unit is 5 by 2 units. The pivot is the origin, so at (0.5, 0) the
    // box is centred in x and stands on y = 0.
    EXPECT_FLOAT_EQ(b.min.x, -2.5f);
    EXPECT_FLOAT_EQ(b.max.x, 2.5f);
    EXPECT_FLOAT_EQ(b.min.y, 0.f);
    EXPECT_FLOAT_EQ(b.max.y, 2.f);
    // A rectangle past the texture is clipped; a bad resolution falls back.
    auto c = Sprite::Create(t, Rect{40, 0, 50, 40}, Vec2{0.5f, 0.5f}, -3.f);
    // Only 64 - 40 = 24 columns and 32 rows of the texture lie inside the requested rectangle.
    EXPECT_EQ(c->rect(), (Rect{40, 0, 24, 32}));
    EXPECT_FLOAT_EQ(c->pixelsPerUnit(), 100.f);
    EXPECT_TRUE(s->isValid());
    t->Destroy();
    EXPECT_FALSE(s->isValid());
    // Create hands back an object even for a null texture, so callers test isValid() rather than
    // the pointer.
    EXPECT_FALSE(Sprite::Create(nullptr)->isValid());
}
