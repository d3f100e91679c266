// The cache of generated body-part pictures: one drawing per atlas, kept across scene changes,
// emptied by ClearCache (through the match core's hook too) with the old pictures destroyed at the
// next scene change, stale entries drawn again; and the PartController that shows a picture on
// a sprite renderer, a UI image or a block part's piece.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "body/BlockPartFixture.h"
#include "characters/parts/PartController.h"
#include "characters/parts/PartSpriteCache.h"
#include "core/SpriteCacheHook.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using characters::parts::AtlasDefinition;
using characters::parts::PartController;
using characters::parts::PartDefinition;
using characters::parts::PartId;
using characters::parts::PartSpriteCache;
using eng::render::SpritePtr;

constexpr float kFrame = 1.f / 60.f;

PartDefinition rect(PartId id, float w, float h) {
    PartDefinition def;
    def.partId = id;
    def.vertices = {{0.f, 0.f}, {w, 0.f}, {w, h}, {0.f, h}};
    def.outlineThickness = 2;
    def.shadeWidth = 2;
    def.pixelsPerUnit = 16;
    return def;
}

std::shared_ptr<AtlasDefinition> testAtlas() {
    auto atlas = std::make_shared<AtlasDefinition>();
    atlas->address = "atlases/test";
    atlas->parts = {rect(PartId::Tank_Body, 64.f, 48.f), rect(PartId::Tank_Head, 32.f, 16.f)};
    return atlas;
}

class PartCache : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->logger().setSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Warning) warnings.push_back(line);
            if (level == eng::LogLevel::Error) errors.push_back(line);
        });
        engine->scenes().registerScene(1, "next", [] {});
    }
    PartSpriteCache& cache() { return PartSpriteCache::current(); }
    SpritePtr get(PartId id) { return PartSpriteCache::GetSprite(id, atlas.get()); }
    void changeScene() {
        engine->scenes().LoadScene(1);
        engine->runFrames(1, kFrame);
    }

    std::shared_ptr<AtlasDefinition> atlas = testAtlas();
    std::vector<std::string> warnings, errors;
};

TEST_F(PartCache, TheFirstRequestDrawsTheWholeAtlasOnceAndItsPartsShareOneTexture) {
    const SpritePtr body = get(PartId::Tank_Body);
    ASSERT_TRUE(body);
    EXPECT_EQ(cache().spriteCount(), 2u);
    EXPECT_EQ(cache().textureCount(), 1u);
    const SpritePtr head = get(PartId::Tank_Head);
    EXPECT_EQ(head->texture(), body->texture());
    EXPECT_EQ(get(PartId::Tank_Body), body);
    // Keyed by address: a second copy of the atlas (as a reload would make) finds the same pictures.
    auto copy = testAtlas();
    EXPECT_EQ(PartSpriteCache::GetSprite(PartId::Tank_Body, copy.get()), body);
    // Kept across a scene change.
    changeScene();
    EXPECT_TRUE(body->isValid());
    EXPECT_EQ(get(PartId::Tank_Body), body);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PartCache, ClearingDrawsAfreshAndDestroysTheOldPicturesAtTheNextSceneChange) {
    PartSpriteCache::install(*engine);
    const SpritePtr before = get(PartId::Tank_Body);
    core::SpriteCacheHook::ClearCache();  // as Home and Replay call it
    EXPECT_EQ(cache().spriteCount(), 0u);
    EXPECT_EQ(cache().textureCount(), 0u);
    // The leaving scene still shows them until it is replaced.
    EXPECT_TRUE(before->isValid());
    const SpritePtr after = get(PartId::Tank_Body);
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    EXPECT_NE(after->texture(), before->texture());
    changeScene();
    EXPECT_FALSE(before->isValid());
    EXPECT_TRUE(before->texture()->isDestroyed());
    EXPECT_TRUE(after->isValid());
    EXPECT_EQ(get(PartId::Tank_Body), after);
}

TEST_F(PartCache, ADestroyedSpriteOrTextureIsDroppedWithAWarningAndItsAtlasDrawnAgain) {
    for (bool destroyTexture : {false, true}) {
        warnings.clear();
        const SpritePtr old = get(PartId::Tank_Head);
        const SpritePtr sibling = get(PartId::Tank_Body);
        if (destroyTexture) old->texture()->Destroy();
        else old->Destroy();
        const SpritePtr fresh = get(PartId::Tank_Head);
        ASSERT_TRUE(fresh && fresh->isValid()) << destroyTexture;
        EXPECT_NE(fresh, old);
        EXPECT_NE(fresh->texture(), old->texture());
        // The whole atlas was drawn again: its other part now shows the new texture too.
        EXPECT_EQ(get(PartId::Tank_Body)->texture(), fresh->texture());
        ASSERT_EQ(warnings.size(), 1u) << destroyTexture;
        EXPECT_NE(warnings[0].find("Tank_Head"), std::string::npos) << warnings[0];
        EXPECT_TRUE(sibling->isValid() || destroyTexture);
    }
}

TEST_F(PartCache, NoAtlasOrAPartNotInItGivesNoSprite) {
    EXPECT_FALSE(PartSpriteCache::GetSprite(PartId::Tank_Body, nullptr));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tank_Body"), std::string::npos);

    const SpritePtr body = get(PartId::Tank_Body);
    EXPECT_FALSE(get(PartId::Tank_Neck));
    EXPECT_FALSE(PartSpriteCache::FindPartDefinition(PartId::Tank_Neck, atlas.get()));
    EXPECT_EQ(PartSpriteCache::FindPartDefinition(PartId::Tank_Head, atlas.get()), &atlas->parts[1]);
    // Asking for a missing part does not draw the atlas again.
    EXPECT_EQ(get(PartId::Tank_Body), body);

    // An atlas without an address cannot be told from another: drawn, but not kept.
    auto unnamed = testAtlas();
    unnamed->address.clear();
    const SpritePtr loose = PartSpriteCache::GetSprite(PartId::Tank_Body, unnamed.get());
    ASSERT_TRUE(loose);
    EXPECT_NE(loose->texture(), body->texture());
    EXPECT_EQ(cache().spriteCount(), 2u);
    EXPECT_FALSE(warnings.empty());
}

// ---- PartController -------------------------------------------------------------------------------

PartController* controlled(eng::GameObject* go, PartId id, std::shared_ptr<const AtlasDefinition> atlas) {
    auto* c = go->AddComponent<PartController>();
    c->partIdentity = id;
    c->atlasDef = std::move(atlas);
    return c;
}

TEST_F(PartCache, AControllerPutsItsPictureOnTheSpriteRendererOrElseTheUiImage) {
    eng::GameObject* piece = eng::GameObject::Create("piece");
    auto* renderer = piece->AddComponent<eng::render::SpriteRenderer>();
    controlled(piece, PartId::Tank_Body, atlas);
    eng::GameObject* picture = eng::GameObject::Create("picture");
    auto* image = picture->AddComponent<eng::ui::Image>();
    controlled(picture, PartId::Tank_Head, atlas);
    EXPECT_FALSE(renderer->sprite());
    engine->runFrames(1, kFrame);
    EXPECT_EQ(renderer->sprite(), get(PartId::Tank_Body));
    EXPECT_EQ(image->sprite, get(PartId::Tank_Head));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PartCache, AControllerWithoutAPictureLeavesItsRendererAsItWasAndWarnsOnce) {
    auto placeholder = eng::render::ShapePainter(8, 8, eng::Color::white()).toSprite(16.f);
    eng::GameObject* piece = eng::GameObject::Create("piece");
    auto* renderer = piece->AddComponent<eng::render::SpriteRenderer>(placeholder);
    controlled(piece, PartId::Tank_Neck, atlas);
    engine->runFrames(3, kFrame);
    EXPECT_EQ(renderer->sprite(), placeholder);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Tank_Neck"), std::string::npos);
    EXPECT_NE(warnings[0].find("piece"), std::string::npos);
}

// A block part on a generated piece: the controller's picture is on the renderer before the grid
// is cut, so every block shows a rectangle of the atlas texture inside the part's block.
class GeneratedBlockPart : public blocktest::BlockPartTest {};

TEST_F(GeneratedBlockPart, CutsItsGridFromTheGeneratedPicture) {
    auto atlas = testAtlas();
    body::partRobot* part = makePart("hull", {0.f, 0.f}, 4, 3);
    auto* renderer = part->GetComponent<eng::render::SpriteRenderer>();
    renderer->setSprite(nullptr);
    controlled(&part->gameObject(), PartId::Tank_Body, atlas);
    settle();
    ASSERT_TRUE(part->initialised());
    const SpritePtr generated = PartSpriteCache::GetSprite(PartId::Tank_Body, atlas.get());
    ASSERT_EQ(renderer->sprite(), generated);
    ASSERT_EQ(part->bloc.size(), 12u);
    const eng::render::Rect whole = generated->rect();
    for (int i = 0; i < 12; ++i) {
        const SpritePtr cut = block(part, i)->sp->sprite();
        ASSERT_TRUE(cut) << i;
        EXPECT_EQ(cut->texture(), generated->texture()) << i;
        EXPECT_EQ(cut->rect().width, whole.width / 4.f) << i;
        EXPECT_GE(cut->rect().x, whole.x) << i;
        EXPECT_LE(cut->rect().y + cut->rect().height, whole.y + whole.height) << i;
        EXPECT_EQ(cut->pixelsPerUnit(), 16.f);
    }
}

}  // namespace
