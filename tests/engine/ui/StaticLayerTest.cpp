// Static layers: drawn as one picture of the screen while what they show holds still, with the
// same pixels as drawing their graphics one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayerPicture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"
#include "support/EngineFixture.h"

using namespace eng;
using namespace eng::ui;

namespace {

// A sixth of the 1920 x 1080 reference size, so a 300-unit picture is 50 pixels wide on screen.
constexpr int kWidth = 320, kHeight = 180;

// A soft-edged translucent disc, so the layer holds every strength of coverage.
render::SpritePtr softDisc() {
    // A radius of 30 in a 64-pixel square leaves a clear margin of 2 pixels, while alpha falls
    // from 0.9 at the centre to 0.1 at the rim.
    render::ShapePainter p(64, 64);
    p.fillCircle({32, 32}, 30.f, render::Paint::radial({32, 32}, 30.f, Color(1.f, 0.9f, 0.2f, 0.9f), Color(0.2f, 0.4f, 1.f, 0.1f)));
    return p.toSprite(100.f);
}

class StaticLayerTest : public EngineTest {
protected:
    // The software back end is chosen because the tests compare pixels read back from it. The
    // camera's green background is what shows wherever the canvas is translucent or empty.
    void SetUp() override {
        EngineTest::SetUp();
        render::RenderOptions o;
        o.backend = render::RenderOptions::Backend::Software;
        o.size = {kWidth, kHeight};
        rs = &render::install(*engine, o);
        ui = &ui::install(*engine);
        GameObject::Create("camera")->AddComponent<render::Camera>()->setBackgroundColor(Color(0.1f, 0.5f, 0.3f, 1.f));
        canvas = UiFactory::CreateCanvas("Canvas");
    }

    // A null sprite gives a plain rectangle in the tint colour. The position is an offset from the
    // canvas centre in canvas units.
    Image* picture(const char* name, render::SpritePtr sprite, Vec2 at, Vec2 size, Color tint = Color::white()) {
        GameObject* go = UiFactory::CreateImage(&canvas->transform(), name, size, tint);
        auto* img = go->GetComponent<Image>();
        img->sprite = std::move(sprite);
        RectTransform::Of(*go)->setAnchoredPosition(at);
        return img;
    }

    // Advances the engine by one frame and returns what was drawn, so each call also counts as a
    // frame in which the layer held still or changed.
    render::Image frame() {
        engine->frame(1.f / 60.f);
        render::Image out;
        EXPECT_TRUE(rs->backend().readPixels(out));
        return out;
    }

    // The largest difference of any channel of any pixel.
    static int largestDifference(const render::Image& a, const render::Image& b) {
        // No 8-bit channel can differ by more than 255, so 1000 makes images of unequal size fail
        // whatever tolerance the caller uses.
        if (a.width != b.width || a.height != b.height) return 1000;
        int worst = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            const Color32 p = a.pixels[i], q = b.pixels[i];
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
        return worst;
    }

    // Null when there are no pictures or several, so a non-null result also proves that the marked
    // graphics share one. The module owns the picture; the tests ask again after each frame
    // instead of keeping the pointer.
    LayerPicture* onlyPicture() const { return ui->layerPictures().size() == 1 ? ui->layerPictures()[0].get() : nullptr; }

    render::RenderSystem* rs = nullptr;
    UiModule* ui = nullptr;
    GameObject* canvas = nullptr;
};

}  // namespace

// Draws the same scene through the layer picture and then directly, and compares the two. The
// translucent case matters because the picture must then keep the right coverage to blend with the
// world's colour behind it.
TEST_F(StaticLayerTest, APictureOfTheLayerDrawsWhatItsGraphicsDraw) {
    struct Case {
        const char* what;
        bool backdrop;  // an opaque picture under the translucent one, or the world's colour
    } cases[] = {{"over an opaque backdrop", true}, {"translucent over the world", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<StaticLayer*> marks;
        std::vector<GameObject*> made;
        if (c.backdrop) {
            // 2000 units a side covers the whole 1920 x 1080 canvas, so no world colour shows
            // through in this case.
            Image* back = picture("back", nullptr, {0.f, 0.f}, {2000.f, 2000.f}, Color(0.5f, 0.2f, 0.6f, 1.f));
            marks.push_back(back->gameObject().AddComponent<StaticLayer>());
            made.push_back(&back->gameObject());
        }
        Image* disc = picture("disc", softDisc(), {-100.f, 0.f}, {500.f, 400.f});
        marks.push_back(disc->gameObject().AddComponent<StaticLayer>());
        made.push_back(&disc->gameObject());
        // A control over the layer stays drawn on its own.
        Image* button = picture("button", nullptr, {300.f, -100.f}, {300.f, 120.f}, Color(0.9f, 0.9f, 0.9f, 0.6f));
        made.push_back(&button->gameObject());

        frame();  // drawn as it is: it has just appeared
        ASSERT_NE(onlyPicture(), nullptr);
        EXPECT_FALSE(onlyPicture()->showedPicture());
        // Nothing changed since the first frame, so this one paints the picture and shows it.
        const render::Image cached = frame();
        EXPECT_TRUE(onlyPicture()->showedPicture());
        EXPECT_EQ(onlyPicture()->paints(), 1);

        // With the marks off, the next frame drops the picture and draws each graphic itself,
        // which gives the image to compare against.
        for (StaticLayer* m : marks) m->setEnabled(false);
        const render::Image direct = frame();
        EXPECT_TRUE(ui->layerPictures().empty());
        // Blending through a picture may round differently from drawing directly, so each channel
        // may be off by up to 2 steps of 255.
        EXPECT_LE(largestDifference(cached, direct), 2);
        // The next case must start without these objects, or the opaque backdrop would still hide
        // the world's colour.
        for (GameObject* go : made) engine->destroy(go);
        frame();
    }
}

TEST_F(StaticLayerTest, TheLayerIsPaintedAgainOnlyWhenWhatItShowsChanges) {
    Image* back = picture("back", nullptr, {0.f, 0.f}, {2000.f, 2000.f}, Color(0.5f, 0.2f, 0.6f, 1.f));
    back->gameObject().AddComponent<StaticLayer>();
    GameObject* group = UiFactory::CreatePanel(&canvas->transform(), "group", Color::clear());
    group->AddComponent<StaticLayer>();
    Image* disc = picture("disc", softDisc(), {0.f, 0.f}, {300.f, 300.f});
    // The mark on the group also covers its children, so the disc needs no mark of its own.
    // Passing false keeps its anchored layout under the new parent.
    disc->transform().SetParent(&group->transform(), false);
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_NE(onlyPicture(), nullptr);  // the backdrop and the group in one picture
    // Ten unchanged frames cost one painting: the first frame draws directly, the second paints,
    // and the rest reuse the picture.
    EXPECT_EQ(onlyPicture()->paints(), 1);

    // A graphic below a marked object changes: drawn directly for the frame of the change, then
    // painted once more and shown.
    disc->color = Color(1.f, 0.f, 0.f, 1.f);
    frame();
    EXPECT_FALSE(onlyPicture()->showedPicture());
    const render::Image cached = frame();
    EXPECT_TRUE(onlyPicture()->showedPicture());
    EXPECT_EQ(onlyPicture()->paints(), 2);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(onlyPicture()->paints(), 2);

    group->GetComponent<StaticLayer>()->setEnabled(false);
    back->gameObject().GetComponent<StaticLayer>()->setEnabled(false);
    // The cached image was taken after the colour change, so this also shows that the second
    // painting picked up the new red.
    EXPECT_LE(largestDifference(cached, frame()), 2);

    // Hiding a part is a change too.
    group->GetComponent<StaticLayer>()->setEnabled(true);
    back->gameObject().GetComponent<StaticLayer>()->setEnabled(true);
    // Two frames again: one drawn directly because the layer has just come back, and one that
    // paints the picture.
    frame();
    frame();
    // Taken as a baseline, so the check below does not depend on how the count went on while the
    // marks were off.
    const int paints = onlyPicture()->paints();
    disc->gameObject().SetActive(false);
    // The first frame after the change draws directly and the second paints, which adds exactly
    // one to the count.
    frame();
    frame();
    EXPECT_EQ(onlyPicture()->paints(), paints + 1);
    EXPECT_TRUE(onlyPicture()->showedPicture());
}

TEST(StaticLayerWhereFramesAreNotDrawn, GraphicsAreDrawnAsTheyAre) {
    for (bool recordOnly : {true, false}) {
        // A fresh engine for each setting, since the back end is chosen when the renderer is
        // installed.
        Engine engine;
        render::RenderOptions o;
        o.size = {kWidth, kHeight};
        if (recordOnly) {
            o.backend = render::RenderOptions::Backend::Null;
        } else {
            o.backend = render::RenderOptions::Backend::Software;
            o.rasterizeEveryFrame = false;  // only the last frame is looked at
        }
        render::install(engine, o);
        UiModule& ui = ui::install(engine);
        GameObject* canvas = UiFactory::CreateCanvas("Canvas");
        GameObject* go = UiFactory::CreateImage(&canvas->transform(), "back", {100.f, 100.f}, Color::white());
        go->AddComponent<StaticLayer>();
        // Three still frames are more than enough for a picture to appear where frames are drawn;
        // the other tests have one by the second.
        for (int i = 0; i < 3; ++i) engine.frame(1.f / 60.f);
        EXPECT_TRUE(ui.layerPictures().empty()) << recordOnly;
    }
}

// A part marked as not holding still, inside a static layer, is drawn as it is each frame
// between the pictures of what lies under and over it; those pictures are painted once.
TEST_F(StaticLayerTest, APartThatMovesEveryFrameIsDrawnBetweenPicturesOfTheRest) {
    GameObject* group = UiFactory::CreatePanel(&canvas->transform(), "group", Color::clear());
    StaticLayer* mark = group->AddComponent<StaticLayer>();
    Image* back = picture("back", nullptr, {0.f, 0.f}, {2000.f, 2000.f}, Color(0.5f, 0.2f, 0.6f, 1.f));
    back->transform().SetParent(&group->transform(), false);
    Image* moving = picture("moving", softDisc(), {0.f, 0.f}, {200.f, 200.f});
    moving->transform().SetParent(&group->transform(), false);
    StaticLayer* live = moving->gameObject().AddComponent<StaticLayer>();
    // This inner mark takes the disc out of the group's still content and splits the rest into
    // what lies under it and what lies over it.
    live->holdsStill = false;
    Image* front = picture("front", nullptr, {100.f, 0.f}, {150.f, 60.f}, Color(0.9f, 0.9f, 0.2f, 0.7f));
    front->transform().SetParent(&group->transform(), false);
    render::Image cached;
    for (int i = 0; i < 8; ++i) {
        // Moves from -100 to -30 in steps of 10, so no two frames match. From the fourth frame on,
        // its rectangle reaches under the front picture, whose left edge is at 25, so a wrong
        // drawing order would show in the final comparison.
        RectTransform::Of(moving->gameObject())->setAnchoredPosition({-100.f + 10.f * static_cast<float>(i), 0.f});
        cached = frame();
    }
    // One picture holds the backdrop and the other the front rectangle. Neither changes, so the
    // movement between them must not cause another painting.
    ASSERT_EQ(ui->layerPictures().size(), 2u);
    for (const auto& p : ui->layerPictures()) {
        EXPECT_TRUE(p->showedPicture());
        EXPECT_EQ(p->paints(), 1);
    }
    // The disc is not moved again, so the direct frame shows the same scene as the last one from
    // the loop.
    mark->setEnabled(false);
    live->setEnabled(false);
    EXPECT_LE(largestDifference(cached, frame()), 2);
}
