#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"
#include "support/EngineFixture.h"

using namespace eng;
using namespace eng::ui;

namespace {
constexpr Color kRedButton{0.9f, 0.2f, 0.2f, 1.f};
constexpr Color kGreenButton{0.2f, 0.8f, 0.3f, 1.f};
constexpr Color kYellow{1.f, 1.f, 0.f, 1.f};
constexpr Color kCyan{0.f, 1.f, 1.f, 1.f};
constexpr Color kMagenta{1.f, 0.f, 1.f, 1.f};

bool near(Color32 a, Color c, int tol = 12) {
    Color32 b = Color32::From(c);
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
}  // namespace

// A small menu drawn headless by the software back end at half the reference resolution: the
// pixels show each control, and each label, inside the rectangle its layout gives it.
class UiRenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        render::RenderOptions o;
        o.backend = render::RenderOptions::Backend::Software;
        o.size = {960, 540};
        rs = &render::install(*engine, o);
        ui = &ui::install(*engine);
        canvas = UiFactory::CreateCanvas("Canvas");
    }
    // A UI world rectangle in device pixels (y down), shrunk by `inset` pixels.
    struct Box {
        int x0, y0, x1, y1;
    };
    Box device(const Rect& r, int inset = 0) const {
        const float h = 540.f;
        return {static_cast<int>(r.x) + inset, static_cast<int>(h - r.yMax()) + inset, static_cast<int>(r.xMax()) - inset,
                static_cast<int>(h - r.y) - inset};
    }
    static Rect worldRectOf(GameObject* go) { return RectTransform::Of(*go)->worldRect(); }
    Color32 at(Vec2 uiPoint) const {
        int x = static_cast<int>(uiPoint.x), y = static_cast<int>(540.f - uiPoint.y);
        if (x < 0 || y < 0 || x >= frame->width || y >= frame->height) {
            ADD_FAILURE() << "point off the screen: " << x << ", " << y;
            return {};
        }
        return frame->at(x, y);
    }

    // Dark pixels (a label) inside a box, and their bounds.
    int darkIn(const Box& b, Box& bounds) const {
        int n = 0;
        bounds = {b.x1, b.y1, b.x0, b.y0};
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                Color32 c = frame->at(x, y);
                if (c.r < 80 && c.g < 80 && c.b < 80) {
                    ++n;
                    bounds = {std::min(bounds.x0, x), std::min(bounds.y0, y), std::max(bounds.x1, x), std::max(bounds.y1, y)};
                }
            }
        return n;
    }

    render::RenderSystem* rs = nullptr;
    UiModule* ui = nullptr;
    GameObject* canvas = nullptr;
    render::Image pixels;
    const render::Image* frame = nullptr;
};

TEST_F(UiRenderTest, ControlsAndTheirTextAreDrawnWhereTheirRectsSay) {
    Transform* root = &canvas->transform();
    Button* play = UiFactory::CreateButton(root, "Play", "Play", {300.f, 100.f});
    RectTransform::Of(play->gameObject())->setAnchoredPosition({-300.f, 300.f});
    play->GetComponent<Image>()->color = kRedButton;
    Button* quit = UiFactory::CreateButton(root, "Quit", "Quit", {300.f, 100.f});
    RectTransform::Of(quit->gameObject())->setAnchoredPosition({300.f, 300.f});
    quit->GetComponent<Image>()->color = kGreenButton;

    Slider* slider = UiFactory::CreateSlider(root, "Volume", {600.f, 60.f}, 0.f, 1.f);
    slider->setValue(0.5f);

    ScrollRect* view = UiFactory::CreateScrollView(root, "List", {600.f, 300.f}, {600.f, 900.f});
    RectTransform::Of(view->gameObject())->setAnchoredPosition({0.f, -330.f});
    view->horizontal = false;
    const Color items[] = {kYellow, kCyan, kMagenta};
    for (int i = 0; i < 3; ++i) {
        GameObject* item = UiFactory::CreateImage(&view->content->transform(), "item", {600.f, 300.f}, items[i]);
        RectTransform* ir = RectTransform::Of(*item);
        ir->setAnchorsAndPivot({0.f, 1.f}, {0.f, 1.f});
        ir->setAnchoredPosition({0.f, -300.f * i});
    }
    view->setVerticalNormalizedPosition(0.5f);  // the middle item fills the viewport

    engine->frame(1.f / 60.f);
    ASSERT_TRUE(rs->backend().readPixels(pixels));
    frame = &pixels;
    ASSERT_EQ(frame->width, 960);
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f, 1e-5f);

    // Buttons: their colour at the inner edges of their rectangles, their labels dark and
    // centred inside them.
    for (Button* b : {play, quit}) {
        SCOPED_TRACE(b->gameObject().name());
        Rect r = worldRectOf(&b->gameObject());
        Color want = b->GetComponent<Image>()->color;
        EXPECT_TRUE(near(at({r.x + 3.f, r.center().y}), want));
        EXPECT_TRUE(near(at({r.xMax() - 3.f, r.y + 3.f}), want));
        EXPECT_FALSE(near(at({r.x - 3.f, r.center().y}), want));
        EXPECT_FALSE(near(at({r.center().x, r.yMax() + 3.f}), want));
        Box label;
        int dark = darkIn(device(r), label);
        EXPECT_GT(dark, 40) << "no label drawn";
        Box outer = device(r, 4);
        EXPECT_GE(label.x0, outer.x0);
        EXPECT_LE(label.x1, outer.x1);
        EXPECT_GE(label.y0, outer.y0);
        EXPECT_LE(label.y1, outer.y1);
        EXPECT_NEAR((label.x0 + label.x1) / 2.f, r.center().x, 8.f);
        EXPECT_NEAR((label.y0 + label.y1) / 2.f, 540.f - r.center().y, 8.f);
    }

    // Slider at one half: the fill left of the handle, the bare track right of it.
    Rect fillArea = RectTransform::Of(*slider->fillRect)->parentRect()->worldRect();
    float cy = fillArea.center().y;
    EXPECT_TRUE(near(at({fillArea.x + fillArea.width * 0.25f, cy}), Color::FromBytes(70, 150, 235)));
    EXPECT_TRUE(near(at({fillArea.x + fillArea.width * 0.75f, cy}), Color::FromBytes(90, 90, 100)));
    Rect handle = worldRectOf(slider->handleRect.get());
    EXPECT_NEAR(handle.center().x, fillArea.center().x, 1.f);
    EXPECT_TRUE(near(at(handle.center()), Color::FromBytes(235, 235, 235)));

    // Scroll view: the middle item shows through the viewport; the others are clipped away.
    Rect vp = worldRectOf(view->viewport.get());
    EXPECT_TRUE(near(at(vp.center()), kCyan));
    EXPECT_TRUE(near(at({vp.x + 2.f, vp.yMax() - 2.f}), kCyan));
    EXPECT_FALSE(near(at({vp.center().x, vp.yMax() + 4.f}), kYellow));
    EXPECT_FALSE(near(at({vp.center().x, vp.y - 4.f}), kMagenta));

    const char* base = std::getenv("STOMPFIELD_DATA_DIR");
    auto path = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "ui-render.png";
    ASSERT_TRUE(rs->writeScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    if (const char* keep = std::getenv("STOMPFIELD_KEEP_UI_PNG")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

// Filled, tiled and raw images, and a faded group, drawn at 0.5 canvas scale.
TEST_F(UiRenderTest, FillsTilesScrollingTexturesAndFadedGroups) {
    Transform* root = &canvas->transform();
    auto place = [&](GameObject* go, Vec2 pos) { RectTransform::Of(*go)->setAnchoredPosition(pos); };
    // Half filled from the left.
    GameObject* bar = UiFactory::CreateImage(root, "bar", {200.f, 60.f}, kYellow);
    bar->GetComponent<Image>()->type = Image::Type::Filled;
    bar->GetComponent<Image>()->fillAmount = 0.5f;
    place(bar, {-600.f, 300.f});
    // A quarter of a radial wipe from the bottom, clockwise: the lower-left quarter.
    GameObject* dial = UiFactory::CreateImage(root, "dial", {200.f, 200.f}, kCyan);
    Image* di = dial->GetComponent<Image>();
    di->type = Image::Type::Filled;
    di->fillMethod = Image::FillMethod::Radial360;
    di->fillAmount = 0.25f;
    place(dial, {-200.f, 300.f});
    // A red | green texture tiled four times across.
    std::vector<Color32> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) px.push_back(Color32::From(x < 8 ? Color::red() : Color::green()));
    auto tex = render::Texture::FromPixels(16, 4, px, render::FilterMode::Point);
    GameObject* tiles = UiFactory::CreateImage(root, "tiles", {160.f, 40.f}, Color::white());
    Image* ti = tiles->GetComponent<Image>();
    ti->sprite = render::Sprite::Create(tex);
    ti->type = Image::Type::Tiled;
    ti->pixelsPerUnitMultiplier = 0.4f;  // a 16-pixel sprite makes 40-unit tiles
    place(tiles, {200.f, 300.f});
    // The same texture through a window moved by half: green then red.
    GameObject* raw = GameObject::Create("raw", root, true);
    RectTransform::Of(*raw)->setSizeDelta({200.f, 60.f});
    RawImage* ri = raw->AddComponent<RawImage>();
    ri->texture = tex;
    ri->uvRect = {0.5f, 0.f, 1.f, 1.f};
    place(raw, {600.f, 300.f});
    // A group at alpha 0 hides its picture but still takes pointers.
    GameObject* hidden = UiFactory::CreateImage(root, "hidden", {200.f, 200.f}, kMagenta);
    hidden->AddComponent<CanvasGroup>()->alpha = 0.f;
    place(hidden, {0.f, -200.f});

    engine->frame(1.f / 60.f);
    ASSERT_TRUE(rs->backend().readPixels(pixels));
    frame = &pixels;
    // Laid out for the 960 x 540 screen the first frame brought.
    Rect barR = worldRectOf(bar), dialR = worldRectOf(dial), tilesR = worldRectOf(tiles), rawR = worldRectOf(raw),
         hiddenR = worldRectOf(hidden);

    EXPECT_TRUE(near(at({barR.x + barR.width * 0.25f, barR.center().y}), kYellow));
    EXPECT_FALSE(near(at({barR.x + barR.width * 0.75f, barR.center().y}), kYellow));

    Vec2 c = dialR.center();
    float q = dialR.width * 0.25f;
    EXPECT_TRUE(near(at({c.x - q, c.y - q}), kCyan));
    EXPECT_FALSE(near(at({c.x + q, c.y - q}), kCyan));
    EXPECT_FALSE(near(at({c.x - q, c.y + q}), kCyan));
    EXPECT_FALSE(near(at({c.x + q, c.y + q}), kCyan));

    const float tile = tilesR.width / 4.f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(at({tilesR.x + tile * i + tile * 0.25f, tilesR.center().y}), Color::red()));
        EXPECT_TRUE(near(at({tilesR.x + tile * i + tile * 0.75f, tilesR.center().y}), Color::green()));
    }

    EXPECT_TRUE(near(at({rawR.x + rawR.width * 0.25f, rawR.center().y}), Color::green()));
    EXPECT_TRUE(near(at({rawR.x + rawR.width * 0.75f, rawR.center().y}), Color::red()));

    EXPECT_TRUE(near(at(hiddenR.center()), Color::black()));
    EXPECT_EQ(ui->eventSystem().topmostAt(hiddenR.center()), hidden);
}

// A sprite placed inside a canvas is drawn by the canvas, in screen space: at its place among the
// canvas's graphics (over the panel before it, under the one after it), sprites next to each
// other in their own sorting order, and not by a world camera.
TEST_F(UiRenderTest, SpritesInsideACanvasAreDrawnWithItInScreenSpace) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->setTag("MainCamera");
    camObject->AddComponent<render::Camera>()->setOrthographicSize(270.f);
    camObject->transform().setPosition({480.f, 270.f});  // a camera over the same pixels

    GameObject* back = UiFactory::CreateImage(&canvas->transform(), "back", {800.f, 600.f}, kCyan);
    GameObject* holder = GameObject::Create("holder", &canvas->transform(), true);
    GameObject* cover = UiFactory::CreateImage(&canvas->transform(), "cover", {100.f, 100.f}, kMagenta);
    RectTransform::Of(*cover)->setAnchoredPosition({400.f, 0.f});
    render::ShapePainter painter(4, 4, Color::white());
    auto sprite = [&](const char* name, Vec2 at, Color c, int order) {
        GameObject* go = GameObject::Create(name, &holder->transform());
        go->transform().setLocalScale({40.f, 40.f});
        go->transform().setLocalPosition(at);
        auto* r = go->AddComponent<render::SpriteRenderer>(painter.toSprite(4.f));
        r->setColor(c);
        r->setSortingOrder(order);
        return go;
    };
    // The red one comes first in the hierarchy but sorts over the yellow one.
    GameObject* red = sprite("red", {0.f, 0.f}, kRedButton, 5);
    sprite("yellow", {20.f, 0.f}, kYellow, 1);
    GameObject* under = sprite("under", {400.f, 0.f}, kGreenButton, 9);  // under the cover panel

    engine->frame(1.f / 60.f);
    ASSERT_TRUE(rs->backend().readPixels(pixels));
    frame = &pixels;
    // At half the reference resolution each sprite is 20 pixels wide, the yellow one 10 pixels
    // right of the red one.
    const Vec2 c = red->transform().position();
    EXPECT_TRUE(near(at(c + Vec2{-6.f, 0.f}), kRedButton)) << "drawn over the panel before it";
    EXPECT_TRUE(near(at(c + Vec2{6.f, 0.f}), kRedButton)) << "its order puts it over the yellow one";
    EXPECT_TRUE(near(at(c + Vec2{16.f, 0.f}), kYellow));
    EXPECT_TRUE(near(at(under->transform().position()), kMagenta)) << "the panel after it covers it";
    EXPECT_TRUE(near(at(RectTransform::Of(*back)->worldRect().center() + Vec2{-150.f, 150.f}), kCyan));
    EXPECT_TRUE(red->GetComponent<render::SpriteRenderer>()->drawnByCanvas(engine->clock().frameCount));
    // A pointer over a sprite reaches the panel under it: the sprite is no pointer target.
    EXPECT_EQ(ui->eventSystem().topmostAt(c), back);
    // The camera's pass leaves them to the canvas from the next frame on.
    engine->frame(1.f / 60.f);
    EXPECT_EQ(rs->itemsLastFrame(), 0);
    // Taken out of the canvas, a sprite is the camera's again.
    red->transform().SetParent(nullptr, true);
    engine->frame(1.f / 60.f);
    engine->frame(1.f / 60.f);
    EXPECT_EQ(rs->itemsLastFrame(), 1);
}
