// The tank's polygon atlas laid out by the atlas builder and drawn headless: every part has its
// child, named after it, showing an outlined picture from the one atlas texture.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "characters/parts/AtlasCharacterBuilder.h"
#include "characters/parts/PartSpriteGenerator.h"
#include "content/ContentAddresses.h"
#include "content/tank/TankAtlas.h"
#include "engine/assets/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CoreFixture.h"
#include "support/KeepPng.h"

namespace {

using characters::parts::partIdName;

// Builds the tank from its atlas, draws it with the software backend and inspects both the
// finished frame and the atlas texture behind it. The frame shows that each part is visible, the
// texture that it has a dark outline, and the children's names that the set of parts is complete.
// The second test takes the other way in, registering the atlas with the engine and loading it by
// address.
class TankAtlas : public CoreTest {};

TEST_F(TankAtlas, TheBuilderShowsEveryPartOutlinedFromOneTexture) {
    eng::render::RenderOptions o;
    o.backend = eng::render::RenderOptions::Backend::Software;
    o.size = {960, 400};
    auto* rs = &eng::render::install(*engine, o);
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<eng::render::Camera>();
    // The view is 5 units high and, at 960 by 400 pixels, 5 * 2.4 = 12 wide. That puts the root,
    // at (-5.8, 2.2), just inside the top left corner of a view centred on the origin.
    camera->setOrthographicSize(2.5f);
    const eng::Color background{0.1f, 0.1f, 0.3f, 1.f};
    camera->setBackgroundColor(background);

    const auto atlas = content::tankAtlas();
    EXPECT_EQ(atlas->address, content::ContentAddresses::kTankAtlas);
    eng::GameObject* root = characters::parts::AtlasCharacterBuilder::Build(*atlas);
    root->transform().setPosition({-5.8f, 2.2f});
    engine->runFrames(1, 1.f / 60.f);
    rs->renderFrame();
    eng::render::Image frame;
    rs->backend().readPixels(frame);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(eng::render::WritePng(file("tank-atlas.png").string(), frame));
    keepPng(file("tank-atlas.png"));

    std::set<std::string> names;
    eng::render::TexturePtr texture;
    for (eng::Transform* child : root->transform().children()) {
        const std::string name = child->gameObject().name();
        names.insert(name);
        auto* renderer = child->gameObject().GetComponent<eng::render::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite() && renderer->sprite()->isValid()) << name;
        // The first child's texture becomes the reference the others must share.
        if (!texture) texture = renderer->sprite()->texture();
        EXPECT_EQ(renderer->sprite()->texture(), texture) << name;
        // Drawn on screen, and outlined in the atlas's dark colour.
        const eng::Vec2 at = camera->WorldToScreenPoint(renderer->bounds().center());
        // Screen points count y up from the bottom, image rows down from the top: screen y 0 is
        // row 399 in a frame 400 high.
        const eng::Color32 centre = frame.at(static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y));
        EXPECT_NE(centre, eng::Color32::From(background)) << name;
        const eng::render::Rect r = renderer->sprite()->rect();
        int outline = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                // Read from the texture rather than the frame, so the camera's scale has no effect
                // on the count.
                const eng::Color32 c = texture->GetPixel(x, y);
                if (c.a == 255 && c.r + c.g + c.b < 100) ++outline;
            }
        // The bound is half the perimeter of the part's rectangle: a part 40 by 20 pixels needs
        // more than 60 dark ones.
        EXPECT_GT(outline, static_cast<int>(r.width + r.height)) << name;
    }
    std::set<std::string> want;
    for (const auto& part : atlas->parts) want.insert(std::string(partIdName(part.partId)));
    // Equal sets rule out both a missing part and a child that belongs to none.
    EXPECT_EQ(names, want);
    EXPECT_EQ(want.size(), 5u);
}

TEST_F(TankAtlas, IsLoadedByItsAddress) {
    content::registerTankAtlas(*engine);
    std::shared_ptr<characters::parts::AtlasDefinition> loaded;
    eng::Assets::Load<characters::parts::AtlasDefinition>(
        content::ContentAddresses::kTankAtlas,
        [&loaded](const eng::AssetResult<characters::parts::AtlasDefinition>& r) { loaded = r.asset; });
    // The result is delivered through the callback, which writes to a local of this test, so the
    // frames have to run before it is looked at.
    engine->runFrames(2, 1.f / 60.f);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->address, content::ContentAddresses::kTankAtlas);
    EXPECT_EQ(loaded->parts.size(), content::tankAtlas()->parts.size());
}

}  // namespace
