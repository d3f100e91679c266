/*
 * Builds small scenes of sprites, lines, meshes, text and colliders and checks what the render
 * system makes of them. The Null back end serves tests that count triangles or compare the order
 * of draw calls; the Software one serves those that read pixels. installRender or install has to
 * run first, since it provides rs, and drawFrame then leaves the picture in frame. In the 160 x
 * 120 pictures the origin is at pixel (80, 60), one unit is 12 pixels and rows count downwards,
 * which is where the expected coordinates come from.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/DrawMatrix.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/RenderTestFixture.h"

using namespace eng;
using namespace eng::render;

namespace {
// The size in units is px / ppu, so the defaults give 8 / 4 = 2 units a side. Each call makes a
// new texture, which lets tests identify a sprite by its texture pointer.
SpritePtr solidSprite(const Color& c, int px = 8, float ppu = 4.f) {
    ShapePainter p(px, px, c);
    return p.toSprite(ppu, {0.5f, 0.5f}, FilterMode::Point);
}

// Returns the renderer rather than the object; tests reach the object through gameObject() when
// they need to switch it off or destroy it.
SpriteRenderer* spriteAt(Vec2 pos, const SpritePtr& s, const std::string& layer = "Default", int order = 0) {
    GameObject* go = GameObject::Create("sprite");
    go->transform().setPosition(pos);
    auto* r = go->AddComponent<SpriteRenderer>(s);
    r->setSortingLayerName(layer);
    r->setSortingOrder(order);
    return r;
}

// What a pixel shows where nothing is drawn; blended colours are worked out against it.
const Color32 kBackground{0, 0, 128, 255};
const Color32 kRed{255, 0, 0, 255};
}  // namespace

TEST_F(RenderTest, HeadlessFrameOfARedBoxAtTheOrigin) {
    installRender(RenderOptions::Backend::Software);
    spriteAt({0, 0}, solidSprite(Color::red()));  // 2 x 2 units
    drawFrame();
    ASSERT_EQ(frame.width, 160);
    EXPECT_EQ(frame.at(80, 60), kRed);
    EXPECT_EQ(frame.at(70, 50), kRed);
    // The box covers 24 pixels a side, about x 68 to 92 and y 48 to 72. The points are two corners
    // of the picture and spots just left of, right of and above the box.
    for (auto [x, y] : {std::pair{2, 2}, {157, 117}, {60, 60}, {100, 60}, {80, 40}}) {
        EXPECT_EQ(frame.at(x, y), kBackground) << x << "," << y;
    }
}

TEST_F(RenderTest, SpritesSortByLayerThenOrderThenSubmission) {
    installRender(RenderOptions::Backend::Null);
    rs->sortingLayers().define({"Back", "Default", "Front"});
    auto a = solidSprite(Color::red()), b = solidSprite(Color::green()), c = solidSprite(Color::blue());
    auto d = solidSprite(Color::white());
    // The orders work against the layers on purpose: -5 in Front must still come last and 100 in
    // Back first, so order counts only within a layer.
    spriteAt({0, 0}, a, "Front", -5);
    spriteAt({0, 0}, b, "Default", 10);
    spriteAt({0, 0}, c, "Default", 2);
    spriteAt({0, 0}, d, "Back", 100);
    rs->renderFrame();
    // A reference to the back end's own list, so after the next renderFrame it shows that frame's
    // calls without being fetched again.
    auto& calls = static_cast<NullBackend&>(rs->backend()).calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].texture, d->texture().get());
    EXPECT_EQ(calls[1].texture, c->texture().get());
    EXPECT_EQ(calls[2].texture, b->texture().get());
    EXPECT_EQ(calls[3].texture, a->texture().get());
    // Reordering the layers re-sorts at the next frame.
    rs->sortingLayers().define({"Front", "Default", "Back"});
    rs->renderFrame();
    // Front is now the lowest layer, so its sprite moves from last to first.
    EXPECT_EQ(calls[0].texture, a->texture().get());
}

TEST_F(RenderTest, SpritesFollowTheFullTransformFlipAndTint) {
    installRender(RenderOptions::Backend::Software);
    // Left half red, right half green.
    ShapePainter p(8, 8, Color::red());
    // Without smoothing the border between red and green stays sharp, and the sampled pixels hold
    // pure colours.
    p.setAntialias(false);
    p.fillRect(Rect{4, 0, 4, 8}, Color::green());
    auto s = p.toSprite(4.f, {0.5f, 0.5f}, FilterMode::Point);
    GameObject* parent = GameObject::Create("parent");
    parent->transform().setLocalScale({2.f, 1.f});
    auto* r = spriteAt({0, 0}, s);
    // Passing false keeps the child's local transform, so the parent's scale of 2 widens the
    // sprite instead of being cancelled out.
    r->transform().SetParent(&parent->transform(), false);
    drawFrame();
    // 2 units wide doubled by the parent: x from -2 to 2, 12 px a unit.
    EXPECT_EQ(frame.at(60, 60), kRed);
    EXPECT_EQ(frame.at(100, 60), (Color32{0, 255, 0, 255}));
    // The left edge is at 80 - 2 * 12 = 56, so pixel 54 lies just outside.
    EXPECT_EQ(frame.at(54, 60), kBackground);

    r->setFlipX(true);
    r->setColor(Color(1, 1, 1, 1));
    drawFrame();
    EXPECT_EQ(frame.at(60, 60), (Color32{0, 255, 0, 255}));

    // Yaw 60 degrees halves the width.
    parent->transform().setLocalYaw(60.f);
    Affine2 m = DrawMatrix(r->transform());
    // The parent's scale of 2 times cos 60 = 0.5 takes local x = 1 to 1.
    EXPECT_NEAR(m.apply({1.f, 0.f}).x, 1.f, 1e-4f);
    drawFrame();
    // The sprite now reaches from -1 to 1, pixels 68 to 92, so 60 is uncovered while 70 is still
    // inside.
    EXPECT_EQ(frame.at(60, 60), kBackground);
    EXPECT_NE(frame.at(70, 60), kBackground);

    r->setColor(Color(1, 1, 1, 0.5f));
    r->setFlipX(false);
    parent->transform().setLocalYaw(0.f);
    drawFrame();
    Color32 half = frame.at(60, 60);
    // Unflipped and unturned, this pixel is red again. At half alpha it mixes evenly with the
    // background: red 255 / 2 is about 128 and blue 128 / 2 is 64.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 64, 2);
}

TEST_F(RenderTest, TiledAndSlicedSpritesSplitIntoQuads) {
    installRender(RenderOptions::Backend::Null);
    auto tex = Texture::Create(10, 10);
    // Borders of 2 pixels at 10 pixels a unit are 0.2 units wide and leave a 6 pixel middle.
    auto s = Sprite::Create(tex, Rect{0, 0, 10, 10}, {0.5f, 0.5f}, 10.f, Border{2, 2, 2, 2});
    auto* r = spriteAt({0, 0}, s);
    r->setDrawMode(SpriteDrawMode::Tiled);
    // Middle tile is 0.6 units; 3 x 1 units of middle need 5 (last partial) x 2 tiles, plus the borders.
    r->setSize({3.4f, 1.4f});
    rs->renderFrame();
    auto& nb = static_cast<NullBackend&>(rs->backend());
    // The borders take 0.4 units from each side length, leaving 3 x 1. That needs 3 / 0.6 = 5
    // columns and 1 / 0.6, rounded up to 2, rows; with borders 7 * 4 = 28 quads, or 56 triangles.
    EXPECT_EQ(nb.trianglesThisFrame(), (1 + 5 + 1) * (1 + 2 + 1) * 2);
    r->setDrawMode(SpriteDrawMode::Sliced);
    rs->renderFrame();
    // Sliced stretches the middle and edges instead of repeating them, so it is 3 x 3 quads
    // whatever the size.
    EXPECT_EQ(nb.trianglesThisFrame(), 9 * 2);
    Bounds b = r->bounds();
    EXPECT_NEAR(b.size().x, 3.4f, 1e-4f);
    // Simple ignores the drawn size.
    r->setDrawMode(SpriteDrawMode::Simple);
    // Back to the sprite's own size, 10 pixels at 10 a unit, although the size set above is still
    // stored.
    EXPECT_NEAR(r->bounds().size().x, 1.f, 1e-4f);
}

TEST_F(RenderTest, CameraMapsScreenAndWorldThroughTheBackEndSize) {
    installRender(RenderOptions::Backend::Null, {1280, 720});
    EXPECT_EQ(Camera::main(), camera);
    camera->transform().setPosition({10.f, 2.f});
    for (float size : {5.f, 9.f}) {
        camera->setOrthographicSize(size);
        Vec2 w{13.f, -1.f};
        Vec2 s = camera->WorldToScreenPoint(w);
        Vec2 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, w.x, 1e-4f);
        EXPECT_NEAR(back.y, w.y, 1e-4f);
        // Screen y counts upwards here, so 720 is the top edge, which lies the orthographic size
        // above the camera's y of 2.
        EXPECT_NEAR(camera->ScreenToWorldPoint({640, 720}).y, 2.f + size, 1e-4f);
    }
    camera->setEnabled(false);
    // A disabled camera does not count as the main one, so callers have to expect null.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, DisabledOrInactiveRenderersAreNotDrawn) {
    installRender(RenderOptions::Backend::Null);
    auto* r = spriteAt({0, 0}, solidSprite(Color::red()));
    auto& nb = static_cast<NullBackend&>(rs->backend());
    rs->renderFrame();
    EXPECT_EQ(nb.trianglesThisFrame(), 2);
    r->setEnabled(false);
    rs->renderFrame();
    EXPECT_EQ(nb.trianglesThisFrame(), 0);
    r->setEnabled(true);
    r->gameObject().SetActive(false);
    rs->renderFrame();
    EXPECT_EQ(nb.trianglesThisFrame(), 0);
    r->gameObject().SetActive(true);
    // Off screen: culled.
    r->transform().setPosition({50.f, 0.f});
    rs->renderFrame();
    EXPECT_EQ(nb.trianglesThisFrame(), 0);
    // A destroyed texture draws nothing and breaks nothing.
    r->transform().setPosition({0.f, 0.f});
    // The renderer and sprite stay alive and still refer to the texture, so drawing has to notice
    // that it was destroyed.
    r->sprite()->texture()->Destroy();
    rs->renderFrame();
    EXPECT_EQ(nb.trianglesThisFrame(), 0);
    engine->destroy(&r->gameObject());
    // Gives the destruction a frame to take effect before the last render runs without the object.
    engine->runFrames(1, 0.02f);
    rs->renderFrame();
}

TEST_F(RenderTest, LinesMeshesAndTextDrawWhereTheySay) {
    installRender(RenderOptions::Backend::Software);
    GameObject* lineObj = GameObject::Create("line");
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->SetPositions({{-6.f, 3.f}, {6.f, 3.f}});
    // 0.5 units make a band 6 pixels high around row 24, so the pixel checked below sits in its
    // middle.
    line->setWidth(0.5f, 0.5f);
    line->setColors(Color::green(), Color::green());

    GameObject* meshObj = GameObject::Create("mesh");
    meshObj->transform().setPosition({0.f, -2.f});
    auto* mr = meshObj->AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    mesh->colors = {Color32{255, 0, 0, 255}, Color32{255, 0, 0, 255}, Color32{255, 0, 0, 255}, Color32{255, 0, 0, 255}};
    mesh->triangles = {0, 1, 2, 0, 2, 3, 0, 2, 99};  // the last triangle is bad and skipped
    mr->setMesh(mesh);

    GameObject* textObj = GameObject::Create("label");
    textObj->transform().setPosition({-4.f, 0.f});
    auto* text = textObj->AddComponent<TextMesh>();
    text->setText("88");
    text->setCharacterSize(2.f);

    drawFrame();
    EXPECT_EQ(frame.at(80, 24), (Color32{0, 255, 0, 255}));  // y = 3 is 36 px above the centre
    EXPECT_EQ(frame.at(80, 84), kRed);                        // the mesh at y = -2
    EXPECT_EQ(frame.at(80, 60), kBackground);
    int lit = 0;
    // Looks around the label's position, x = 80 - 4 * 12 = 32 on row 60. Stopping before row 72
    // keeps out the red mesh, which starts there; the line and background have no red, so bright
    // red can only be text.
    for (int y = 48; y < 72; ++y)
        for (int x = 20; x < 76; ++x) lit += frame.at(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(lit, 20) << "the label drew nothing";
    EXPECT_GT(text->localSize().x, 0.5f);
    EXPECT_EQ(rs->textCache().size(), 1u);
}

TEST_F(RenderTest, ScreenshotWritesThePngOfTheLastFrame) {
    RenderOptions o;
    o.backend = RenderOptions::Backend::Software;
    o.size = {64, 48};
    auto path = std::filesystem::temp_directory_path() / "stompfield-shot-test.png";
    // A file left by an earlier run would otherwise satisfy the size check at the end.
    std::filesystem::remove(path);
    o.screenshotPath = path.string();
    rs = &install(*engine, o);
    // This test calls install itself to pass its own options, so it also has to add a camera.
    GameObject::Create("cam")->AddComponent<Camera>();
    engine->runFrames(3, 1.f / 60.f);
    ASSERT_FALSE(rs->lastFrame().empty());
    EXPECT_TRUE(rs->writeScreenshot());
    EXPECT_GT(std::filesystem::file_size(path), 50u);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, FramesGatheredWithoutPixelsAreDrawnWhenAskedFor) {
    RenderOptions o = RenderOptions::ForRun(true, "unused.png", false);
    // The test means something only if ForRun picks the Software back end and leaves pixels
    // undrawn, so it stops here if either changes.
    ASSERT_EQ(o.backend, RenderOptions::Backend::Software);
    ASSERT_FALSE(o.rasterizeEveryFrame);
    o.size = {160, 120};
    o.screenshotPath.clear();
    rs = &install(*engine, o);
    GameObject::Create("cam")->AddComponent<Camera>();
    SpriteRenderer* r = spriteAt({0, 0}, solidSprite(Color::red()));
    engine->runFrames(2, 1.f / 60.f);
    // What the last frame showed stays drawable after its sprite is gone.
    std::weak_ptr<Texture> tex = r->sprite()->texture();
    engine->destroy(&r->gameObject());
    // Destroys the object at once without running a frame, so the last gathered frame is still the
    // one that showed the sprite. r must not be used after this.
    engine->flushDestroyed();
    // The test holds only a weak pointer, so the texture is alive because the gathered frame still
    // needs it.
    EXPECT_FALSE(tex.expired());
    // The pixels are drawn only here, on request, from what was gathered.
    EXPECT_EQ(rs->lastFrame().at(80, 60), kRed);
}

TEST_F(RenderTest, PhysicsDebugViewOutlinesCollidersWhenTurnedOn) {
    physics::install(*engine);
    installRender(RenderOptions::Backend::Software);
    GameObject* ground = GameObject::Create("ground");
    // 6 x 2 units centred on the origin put the top edge at y = 1, which is row 60 - 12 = 48.
    ground->AddComponent<BoxCollider2D>()->setSize({6.f, 2.f});
    GameObject* ball = GameObject::Create("ball");
    ball->transform().setPosition({0.f, 3.f});
    ball->AddComponent<RigidBody2D>();
    ball->AddComponent<CircleCollider2D>();
    engine->runFixedSteps(1);

    drawFrame();
    EXPECT_EQ(frame.at(80, 48), kBackground);  // the ground's top edge, y = 1: not drawn
    rs->setDebugPhysics(true);
    drawFrame();
    int edge = 0;  // the 1.5 pixel outline lands on one of the rows around y = 48
    // Takes the strongest green of four rows, so the check does not depend on the exact row the
    // outline falls on; the background has no green.
    for (int y = 46; y <= 49; ++y) edge = std::max(edge, static_cast<int>(frame.at(80, y).g));
    EXPECT_GT(edge, 150) << "the static box's outline";
    EXPECT_NE(frame.at(80, 60), kBackground);  // filled faintly inside
    EXPECT_NE(frame.at(80, 24), kBackground);  // the ball around y = 3
    EXPECT_EQ(frame.at(5, 5), kBackground);
}
