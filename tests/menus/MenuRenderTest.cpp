// The menu drawn headless at 1280 x 720: every label is at least 16 pixels high and fits its
// rectangle on each page, and the pages draw their main controls where the layout puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "content/menu/MenuStyle.h"
#include "core/CharacterKind.h"
#include "core/charManager.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "menus/Abs_UI_Robot.h"
#include "menus/MenuManager.h"
#include "menus/ItemExp_UI.h"
#include "menus/PreviewMenu.h"
#include "menus/RewardCard.h"
#include "menus/UI_Opacity.h"
#include "menus/charPanel.h"
#include "menus/progressPanel.h"
#include "content/SceneIndex.h"
#include "core/SaveManager.h"
#include "support/KeepPng.h"
#include "support/MenuFixture.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMinTextPixels = 16;
// How far a focus frame stands out of its control (canvas units).
constexpr float kFocusFrame = 8.f;

class MenuRender : public MenuTest {
protected:
    void installModules() override {
        eng::render::RenderOptions o;
        o.backend = eng::render::RenderOptions::Backend::Software;
        o.size = {kWidth, kHeight};
        o.rasterizeEveryFrame = false;
        eng::tween::install(*engine);
        render = &eng::render::install(*engine, o);
        MenuTest::installModules();
    }

    // Every label with text, shown or not, at the size a 1280 x 720 window gives it.
    void expectLabelsFit(const std::string& page) {
        eng::ui::FontMetrics metrics;
        int checked = 0;
        for (eng::ui::Text* t : engine->findObjectsOfType<eng::ui::Text>(true)) {
            if (t->text.empty()) continue;
            eng::ui::Canvas* canvas = t->canvas();
            ASSERT_TRUE(canvas);
            const float scale = canvas->scaleFactor();
            const int px = static_cast<int>(std::lround(t->fontSize * scale));
            const std::string where = page + ": \"" + t->text + "\" (" + t->gameObject().name() + ")";
            EXPECT_GE(px, kMinTextPixels) << where;
            const eng::Vec2 box = eng::ui::RectTransform::Of(t->gameObject())->size() * scale;
            const bool bold = t->fontStyle == eng::ui::Text::FontStyle::Bold;
            const auto lines = t->layoutLines(px, box.x);
            for (const std::string& line : lines) EXPECT_LE(metrics.width(line, px, bold), box.x + 1.f) << where;
            EXPECT_LE(static_cast<float>(lines.size()) * px * 1.15f, box.y + 2.f) << where << ": " << lines.size() << " lines";
            ++checked;
        }
        EXPECT_GT(checked, 20) << page;
    }

    // Every shown label keeps a margin of a quarter of its letter height to the edges of the
    // button it sits in, and keeps clear of every other control and the focus frame around it.
    // What an opaque card or panel drawn over others hides is not seen and not checked.
    bool covered(eng::GameObject& go) {
        std::vector<eng::GameObject*> covers{menu().musicPage.get()};
        for (const auto& card : menu().robotUI) covers.push_back(card.get());
        eng::ui::RectTransform* rt = eng::ui::RectTransform::Of(go);
        const eng::Vec2 centre = rt->TransformPoint(rt->rect().center());
        for (eng::GameObject* c : covers)
            if (c && c->activeInHierarchy() && !go.transform().IsChildOf(&c->transform()) &&
                eng::ui::RectTransform::Of(*c)->worldRect().Contains(centre))
                return true;
        return false;
    }

    void expectLabelsClear(const std::string& page) {
        eng::ui::FontMetrics metrics;
        std::vector<eng::ui::Selectable*> controls;
        for (eng::ui::Selectable* s : engine->findObjectsOfType<eng::ui::Selectable>(false))
            if (s->gameObject().activeInHierarchy() && s->enabled() && !covered(s->gameObject())) controls.push_back(s);
        const eng::Vec2 screen = eng::ui::UiModule::of(*engine)->screenSize();
        int checked = 0;
        for (eng::ui::Text* t : engine->findObjectsOfType<eng::ui::Text>(false)) {
            if (t->text.empty() || !t->gameObject().activeInHierarchy() || covered(t->gameObject())) continue;
            eng::ui::RectTransform* rt = eng::ui::RectTransform::Of(t->gameObject());
            const eng::Vec2 scale{std::fabs(rt->lossyScale().x), std::fabs(rt->lossyScale().y)};
            const int px = static_cast<int>(std::lround(t->fontSize * scale.y));
            const bool bold = t->fontStyle == eng::ui::Text::FontStyle::Bold;
            const auto lines = t->layoutLines(px, rt->rect().width * scale.x);
            int widest = 0;
            for (const std::string& line : lines) widest = std::max(widest, metrics.width(line, px, bold));
            // The ink's box on screen, placed as the label aligns it.
            const eng::ui::Rect r = rt->rect();
            const float w = static_cast<float>(widest) / scale.x, h = static_cast<float>(px * lines.size()) / scale.y;
            const int col = static_cast<int>(t->alignment) % 3;
            const float x0 = col == 0 ? r.x : (col == 1 ? r.center().x - w / 2.f : r.xMax() - w);
            const eng::Vec2 lo = rt->TransformPoint({x0, r.center().y - h / 2.f});
            const eng::Vec2 hi = rt->TransformPoint({x0 + w, r.center().y + h / 2.f});
            const float margin = 0.25f * static_cast<float>(px);
            const std::string where = page + ": \"" + t->text + "\" (" + t->gameObject().name() + ")";
            const eng::Vec2 centre = rt->TransformPoint(r.center());
            const eng::ui::Selectable* owner = nullptr;
            for (eng::Transform* a = rt->parent(); a && !owner; a = a->parent())
                if (auto* s = a->gameObject().GetComponent<eng::ui::Selectable>(); s && s->rectTransform() &&
                                                                                   s->rectTransform()->worldRect().Contains(centre))
                    owner = s;
            for (eng::ui::Selectable* s : controls) {
                const eng::ui::Rect b = s->rectTransform()->worldRect();
                // A focused control grows about its centre, and its frame with it.
                const float grow = s->transition == eng::ui::Selectable::Transition::Scale
                                       ? std::max(s->scales.selectedScale, s->scales.highlightedScale)
                                       : 1.f;
                const bool carried = t->transform().IsChildOf(&s->transform());
                const bool onScreen = lo.x >= 0.f && lo.y >= 0.f && hi.x <= screen.x && hi.y <= screen.y;
                if (carried && onScreen) {
                    // A label the control carries grows with it and stays on the screen.
                    const eng::Vec2 c = b.center();
                    const eng::Vec2 glo = c + (lo - c) * grow, ghi = c + (hi - c) * grow;
                    EXPECT_TRUE(glo.x >= margin && glo.y >= 0.f && ghi.x <= screen.x - margin && ghi.y <= screen.y)
                        << where << " leaves the screen while " << s->gameObject().name() << " has the focus";
                }
                if (s == owner) {
                    EXPECT_GE(lo.x, b.x + margin) << where << " touches the left of its button";
                    EXPECT_LE(hi.x, b.xMax() - margin) << where << " touches the right of its button";
                    EXPECT_LE(hi.y - lo.y, b.height) << where << " is taller than its button";
                    continue;
                }
                if (carried && b.Contains(centre)) continue;
                const float ring = kFocusFrame * scale.x * grow;
                const float gx = b.width * (grow - 1.f) * 0.5f, gy = b.height * (grow - 1.f) * 0.5f;
                const bool apart = hi.x + margin <= b.x - gx - ring || lo.x - margin >= b.xMax() + gx + ring ||
                                   hi.y <= b.y - gy - ring || lo.y >= b.yMax() + gy + ring;
                EXPECT_TRUE(apart) << where << " runs into " << s->gameObject().name() << " or its focus frame";
            }
            ++checked;
        }
        EXPECT_GT(checked, 10) << page;
    }

    // Labels clear at the window shapes a player may have: 16:9, 4:3 and a phone's 20:9.
    void expectLabelsClearAtEachSize(const std::string& page) {
        for (eng::Vec2 size : {eng::Vec2{1280.f, 720.f}, eng::Vec2{800.f, 600.f}, eng::Vec2{1280.f, 576.f}}) {
            eng::ui::UiModule::of(*engine)->setScreenSize(size);
            expectLabelsClear(page + " at " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        }
        eng::ui::UiModule::of(*engine)->setScreenSize({float(kWidth), float(kHeight)});
        frames(1);
    }

    // The pixel at a fraction of an object's on-screen box (0.5, 0.5 its centre).
    eng::Color32 pixelAt(eng::GameObject* go, eng::Vec2 fraction = {0.5f, 0.5f}) {
        const auto box = eng::ui::RectTransform::Of(go)->worldRect();
        const eng::Vec2 c{box.x + box.width * fraction.x, box.y + box.height * fraction.y};
        const auto& frame = render->lastFrame();
        return frame.at(static_cast<int>(c.x), static_cast<int>(kHeight - c.y));
    }

    int slotColour(int slot) { return state().mechas[static_cast<size_t>(slot)]->color; }

    eng::render::RenderSystem* render = nullptr;
};

TEST_F(MenuRender, EveryPageIsReadableAt1280x720) {
    engine->runSeconds(1.f, kFrame);
    expectLabelsFit("main page");
    expectLabelsClearAtEachSize("main page");

    menu().setNumPlayer(2);
    menu().cpuChange(2);
    menu().setMainPage(false);
    menu().setSelectionPage(true);
    menu().setTeamMode(0);
    menu().setTeamMechData();
    // The widest map name, between its arrows.
    {
        eng::ui::FontMetrics metrics;
        const auto& names = menu().listMap->mapNames;
        ASSERT_FALSE(names.empty());
        int widest = 0;
        for (size_t i = 1; i < names.size(); ++i)
            if (metrics.width(names[i], 32, true) > metrics.width(names[static_cast<size_t>(widest)], 32, true))
                widest = static_cast<int>(i);
        state().map = widest;
    }
    menu().showMapName();
    engine->runSeconds(0.5f, kFrame);
    expectLabelsFit("selection page");
    expectLabelsClearAtEachSize("selection page");

    // The fight button is orange, and each card's strip shows its slot's colour.
    const eng::Color32 fight = pixelAt(menu().fightBtn.get());
    EXPECT_GT(fight.r, 200);
    EXPECT_LT(fight.b, 120);
    eng::Transform* strip = menu().robotUI[0]->transform().Find("Strip");
    ASSERT_TRUE(strip);
    const eng::Color32 first = pixelAt(&strip->gameObject(), {0.06f, 0.5f});
    EXPECT_GT(first.r, 150);
    EXPECT_LT(first.g, 120);

    menu().setNumPlayer(1);
    menu().setSelectionPage(false);
    menu().setMainPage(true);
    menu().setOptionPage(true);
    menu().setMusicPage(true);
    engine->runSeconds(0.3f, kFrame);
    expectLabelsFit("options");
    expectLabelsClearAtEachSize("options");

    // One player: the computer count between its arrows and the handedness row.
    menu().setMusicPage(false);
    menu().setOptionPage(false);
    menu().setMainPage(false);
    menu().setNumPlayer(1);
    menu().setSelectionPage(true);
    state().difficultySetting = 1;
    menu().setSelectionPage(true);
    engine->runSeconds(0.3f, kFrame);
    expectLabelsClearAtEachSize("one player's selection page");
}

// The menu is laid out on a 1920 x 1080 frame, and the whole frame is on the screen at every
// window shape: a phone-wide window gives extra width, a squarer one extra height, never less.
TEST_F(MenuRender, TheWholeLayoutFrameFitsEveryWindowShape) {
    for (eng::Vec2 size : {eng::Vec2{1280.f, 720.f}, eng::Vec2{1280.f, 576.f}, eng::Vec2{2560.f, 1080.f},
                           eng::Vec2{800.f, 600.f}}) {
        // Checked before the next frame, which takes the size of the test's fixed picture again.
        eng::ui::UiModule::of(*engine)->setScreenSize(size);
        int roots = 0;
        for (eng::ui::Canvas* c : engine->findObjectsOfType<eng::ui::Canvas>(false)) {
            if (!c->isRootCanvas()) continue;
            ++roots;
            const eng::Vec2 units = c->rectTransform()->size();
            EXPECT_GE(units.x, 1920.f - 0.5f) << c->gameObject().name() << " at " << size.x << "x" << size.y;
            EXPECT_GE(units.y, 1080.f - 0.5f) << c->gameObject().name() << " at " << size.x << "x" << size.y;
        }
        EXPECT_GE(roots, 2);
    }
}

// Four slots with four characters: each card shows its swaying, coloured picture, the right-hand
// two mirrored, with the slot's buttons under it; an open parameter panel is drawn over the picture.
TEST_F(MenuRender, TheSelectionPageShowsFourColouredPreviews) {
    menu().setNumPlayer(2);
    menu().cpuChange(2);
    menu().setMainPage(false);
    menu().setSelectionPage(true);
    const int kinds[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) menu().setCharacter(i, kinds[i]);
    engine->runSeconds(0.5f, kFrame);
    menu().setColorPl(1, 2);
    menu().paramBtn[3]->Press();
    engine->runSeconds(0.5f, kFrame);
    expectLabelsFit("selection page with previews");
    const bool written = eng::render::WritePng(file("selection.png").string(), render->lastFrame());
    EXPECT_TRUE(written);
    keepPng(file("selection.png"));

    auto* loader = core::charManager::Instance.get();
    ASSERT_TRUE(loader);
    for (int i = 0; i < 3; ++i) {
        auto* preview = dynamic_cast<menus::PreviewMenu*>(loader->robot_menu[static_cast<size_t>(i)].get());
        ASSERT_TRUE(preview) << i;
        // The body wears the set's head colour (the snake's coil too).
        eng::Transform* piece = preview->robot->transform().FindDeep(i == 2 ? "Coil" : "Body");
        eng::GameObject* body = piece ? &piece->gameObject() : nullptr;
        ASSERT_TRUE(body) << i;
        const eng::Color32 seen = pixelAt(body, {0.5f, 0.85f});
        const eng::Color32 want = eng::Color32::From(preview->colSets[static_cast<size_t>(slotColour(i))].Tete);
        EXPECT_NEAR(seen.r, want.r, 40) << "slot " << i;
        EXPECT_NEAR(seen.g, want.g, 40) << "slot " << i;
        EXPECT_NEAR(seen.b, want.b, 40) << "slot " << i;
    }
    // Each swatch of an open colour panel is ringed in a light outline, however dark its colour.
    menu().colorBtn[0]->Press();
    engine->runSeconds(0.2f, kFrame);
    auto luminance = [](const eng::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const float panelLight = luminance(content::MenuStyle::Panel);
    int swatches = 0;
    for (eng::ui::Button* b : menu().colorPanel[0]->GetComponentsInChildren<eng::ui::Button>(false)) {
        eng::Transform* outline = b->transform().Find("Outline");
        ASSERT_TRUE(outline) << b->gameObject().name();
        auto* ring = outline->gameObject().GetComponent<eng::ui::Image>();
        EXPECT_TRUE(outline->gameObject().activeInHierarchy() && ring && ring->sprite) << b->gameObject().name();
        EXPECT_GT(luminance(ring->color) - panelLight, 0.5f) << b->gameObject().name();
        ++swatches;
    }
    EXPECT_GE(swatches, 8);

    // The fourth slot's parameter panel covers its picture.
    const eng::Color32 panel = pixelAt(menu().paramPanel[3].get(), {0.5f, 0.9f});
    EXPECT_LT(panel.r, 80);
    EXPECT_LT(panel.g, 80);
}

// The tank's preview is drawn from its polygon atlas: the hull wears the set's body colour inside
// a dark outline, and every piece shows one texture, the atlas's.
TEST_F(MenuRender, TheTankPreviewShowsItsGeneratedPieces) {
    menu().setNumPlayer(2);
    menu().cpuChange(0);
    menu().setMainPage(false);
    menu().setSelectionPage(true);
    menu().setCharacter(0, static_cast<int>(core::CharacterKind::tank));
    // Past the menu's opening cover, which clears in 1.5 s.
    engine->runSeconds(menus::UI_Opacity::ClearTime, kFrame);
    const bool written = eng::render::WritePng(file("tank.png").string(), render->lastFrame());
    EXPECT_TRUE(written);
    keepPng(file("tank.png"));

    auto* preview = dynamic_cast<menus::PreviewMenu*>(core::charManager::Instance->robot_menu[0].get());
    ASSERT_TRUE(preview);
    eng::render::TexturePtr atlas;
    for (const char* name : {"Hull", "Turret", "Cannon", "Ring", "Wheel0"}) {
        eng::Transform* t = preview->robot->transform().FindDeep(name);
        ASSERT_TRUE(t) << name;
        auto* image = t->gameObject().GetComponent<eng::ui::Image>();
        ASSERT_TRUE(image && image->sprite && image->sprite->isValid()) << name;
        if (!atlas) atlas = image->sprite->texture();
        EXPECT_EQ(image->sprite->texture(), atlas) << name;
    }
    eng::GameObject* hull = &preview->robot->transform().FindDeep("Hull")->gameObject();
    const eng::Color32 inside = pixelAt(hull, {0.5f, 0.75f});
    const eng::Color32 want = eng::Color32::From(preview->colSets[static_cast<size_t>(slotColour(0))].corps);
    EXPECT_NEAR(inside.r, want.r, 50);
    EXPECT_NEAR(inside.g, want.g, 50);
    EXPECT_NEAR(inside.b, want.b, 50);
    const eng::Color32 edge = pixelAt(hull, {0.5f, 0.99f});
    EXPECT_LT(edge.r + edge.g + edge.b, 120) << "the outline along the top";
}

// The humanoid robot's preview is its own fighter template turned into a picture of sprites
// inside the selection page's canvas: its generated pieces show in the slot in the slot's
// colours, and they sway.
TEST_F(MenuRender, TheHumanoidPreviewShowsItsPiecesInTheSlot) {
    menu().setNumPlayer(2);
    menu().cpuChange(0);
    menu().setMainPage(false);
    menu().setSelectionPage(true);
    menu().setColorPl(1, 3);
    menu().setCharacter(1, static_cast<int>(core::CharacterKind::humanoid));
    // Past the menu's opening cover, which clears in 1.5 s.
    engine->runSeconds(menus::UI_Opacity::ClearTime, kFrame);
    const bool written = eng::render::WritePng(file("humanoid.png").string(), render->lastFrame());
    EXPECT_TRUE(written);
    keepPng(file("humanoid.png"));

    auto* preview = dynamic_cast<menus::Abs_UI_Robot*>(core::charManager::Instance->robot_menu[1].get());
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->enabled());
    const core::ROBOT_COLOR& set = preview->colSets.at(static_cast<size_t>(slotColour(1)));
    // A piece's centre on screen (UI space is screen pixels, y up) wears its region's colour,
    // shaded by the metal's light.
    auto seen = [&](const char* name, eng::Vec2 offset) {
        eng::Transform* t = preview->gameObject().transform().FindDeep(name);
        EXPECT_TRUE(t) << name;
        const eng::Vec2 at = t ? t->position() + offset * t->lossyScale().x : eng::Vec2{};
        return render->lastFrame().at(static_cast<int>(at.x), static_cast<int>(kHeight - at.y));
    };
    auto tinted = [](eng::Color32 got, const eng::Color& want) {
        const eng::Color32 w = eng::Color32::From(want);
        const float k = static_cast<float>(got.r + got.g + got.b) / static_cast<float>(w.r + w.g + w.b);
        auto ok = [k](int g, int c) { return std::abs(static_cast<float>(g) - k * static_cast<float>(c)) <= 14.f; };
        return k > 0.5f && k < 1.05f && ok(got.r, w.r) && ok(got.g, w.g) && ok(got.b, w.b);
    };
    // The chest's back half (the front arm hangs over its middle), the shin above the boot.
    const eng::Color32 chest = seen("corps", {-0.25f, 0.1f});
    EXPECT_TRUE(tinted(chest, set.corps)) << int(chest.r) << "," << int(chest.g) << "," << int(chest.b);
    const eng::Color32 shin = seen("pied1", {-0.05f, 0.1f});
    EXPECT_TRUE(tinted(shin, set.pied)) << int(shin.r) << "," << int(shin.g) << "," << int(shin.b);
    // Inside the slot's rectangle.
    const auto slotBox = eng::ui::RectTransform::Of(menu().previewHolder[1].get())->worldRect();
    const eng::Vec2 chestAt = preview->gameObject().transform().FindDeep("corps")->position();
    EXPECT_GT(chestAt.x, slotBox.x);
    EXPECT_LT(chestAt.x, slotBox.x + slotBox.width);
    // Headed by its name, as every fighter's preview is, clear of its head.
    eng::GameObject* shown = core::charManager::Instance->charactBotGameObj[1].get();
    ASSERT_TRUE(shown);
    eng::Transform* name = shown->transform().FindDeep("Name");
    ASSERT_TRUE(name);
    auto* label = name->gameObject().GetComponent<eng::ui::Text>();
    ASSERT_TRUE(label);
    EXPECT_TRUE(name->gameObject().activeInHierarchy());
    EXPECT_EQ(label->text, "HUMANOID");
    const auto labelBox = eng::ui::RectTransform::Of(&name->gameObject())->worldRect();
    EXPECT_GT(labelBox.y, preview->gameObject().transform().FindDeep("antenna")->position().y);

    // Half a second later the limbs have swung.
    const auto before = render->lastFrame().pixels;
    engine->runSeconds(0.5f, kFrame);
    int changed = 0;
    const auto& after = render->lastFrame().pixels;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) changed += before[i] == after[i] ? 0 : 1;
    EXPECT_GT(changed, 100);
}

// The shark's preview: its pieces drawn from its atlas in the slot, its head and middle in the
// slot's colours, between the slot's edges and under its name.
TEST_F(MenuRender, TheSharkPreviewShowsItsPiecesInTheSlot) {
    menu().setNumPlayer(2);
    menu().cpuChange(0);
    menu().setMainPage(false);
    menu().setSelectionPage(true);
    menu().setColorPl(1, 1);
    menu().setCharacter(1, static_cast<int>(core::CharacterKind::shark));
    engine->runSeconds(menus::UI_Opacity::ClearTime, kFrame);
    const bool written = eng::render::WritePng(file("shark.png").string(), render->lastFrame());
    EXPECT_TRUE(written);
    keepPng(file("shark.png"));

    auto* preview = dynamic_cast<menus::Abs_UI_Robot*>(core::charManager::Instance->robot_menu[1].get());
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->enabled());
    const core::ROBOT_COLOR& set = preview->colSets.at(static_cast<size_t>(slotColour(1)));
    for (const char* piece : {"tete", "corps"}) {
        eng::Transform* t = preview->gameObject().transform().FindDeep(piece);
        ASSERT_TRUE(t) << piece;
        const eng::Color32 got = render->lastFrame().at(static_cast<int>(t->position().x), static_cast<int>(kHeight - t->position().y));
        const eng::Color32 want = eng::Color32::From(std::string(piece) == "tete" ? set.Tete : set.corps);
        const float k = static_cast<float>(got.r + got.g + got.b) / static_cast<float>(want.r + want.g + want.b);
        EXPECT_GT(k, 0.6f) << piece;
        EXPECT_LT(k, 1.1f) << piece;
        EXPECT_NEAR(got.r, k * want.r, 20.f) << piece;
        EXPECT_NEAR(got.b, k * want.b, 20.f) << piece;
    }
    const auto slotBox = eng::ui::RectTransform::Of(menu().previewHolder[1].get())->worldRect();
    for (const char* end : {"tailTop", "jawBot"}) {
        const float x = preview->gameObject().transform().FindDeep(end)->position().x;
        EXPECT_GT(x, slotBox.x) << end;
        EXPECT_LT(x, slotBox.x + slotBox.width) << end;
    }
    eng::Transform* name = core::charManager::Instance->charactBotGameObj[1]->transform().FindDeep("Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->gameObject().GetComponent<eng::ui::Text>()->text, "SHARK");
}

// The reward track window open over the main page with a save at 30 XP: the cards reached are
// left of the marker, the greyed ones right of it, and the view is scrolled to show the marker.
TEST_F(MenuRender, TheRewardWindowGreysOnlyTheCardsRightOfTheMarker) {
    core::SaveManager& save = *core::SaveManager::Instance;
    save.Data.progression.xp = 30.f;
    ASSERT_TRUE(save.SaveGame());
    engine->scenes().LoadScene(content::kMenuScene);
    engine->runSeconds(1.2f, kFrame);
    auto* panel = engine->findObjectOfType<menus::progressPanel>(true);
    ASSERT_TRUE(panel);
    eng::ui::Button* badge = control("passBtn");
    ASSERT_TRUE(badge);
    badge->Press();
    engine->runSeconds(1.f, kFrame);
    expectLabelsFit("reward window");
    EXPECT_TRUE(eng::render::WritePng(file("reward_window.png").string(), render->lastFrame()));
    keepPng(file("reward_window.png"));

    const float marker = eng::ui::RectTransform::Of(panel->currentXPMarker.get())->worldRect().center().x;
    EXPECT_GT(marker, 0.f);
    EXPECT_LT(marker, static_cast<float>(kWidth)) << "the view shows the marker";
    int greyed = 0, reached = 0;
    for (eng::Transform* t : panel->contentGO->transform().children()) {
        auto* card = t->gameObject().GetComponent<menus::ItemExp_UI>();
        if (!card) continue;
        const float x = eng::ui::RectTransform::Of(t->gameObject())->worldRect().center().x;
        const eng::Color c = card->contour->color;
        if (c == menus::RewardCard::LockedContour) {
            ++greyed;
            EXPECT_GT(x, marker) << card->rewardName->text;
        } else {
            ++reached;
            EXPECT_LT(x, marker) << card->rewardName->text;
        }
    }
    EXPECT_GT(reached, 3);
    EXPECT_GT(greyed, 30);
}

// The character chooser open over the selection page with a save at 50 XP: the fighters every
// game owns and the ones reached are in colour with their icons, the others grey with dark icons.
TEST_F(MenuRender, TheChooserShowsLockedAndUnlockedCardsWithTheirIcons) {
    core::SaveManager& save = *core::SaveManager::Instance;
    save.Data.progression.xp = 50.f;
    ASSERT_TRUE(save.SaveGame());
    engine->scenes().LoadScene(content::kMenuScene);
    engine->runSeconds(1.6f, kFrame);
    menu().setNumPlayer(2);
    menu().setMainPage(false);
    menu().setSelectionPage(true);
    engine->runSeconds(0.3f, kFrame);
    eng::Transform* opener = menu().robotUI[1]->transform().Find("chooserBtn");
    ASSERT_TRUE(opener);
    opener->gameObject().GetComponent<eng::ui::Button>()->Press();
    engine->runSeconds(0.6f, kFrame);
    auto* panel = engine->findObjectOfType<menus::charPanel>(true);
    ASSERT_TRUE(panel && panel->panelShown());
    expectLabelsFit("character chooser");
    EXPECT_TRUE(eng::render::WritePng(file("chooser.png").string(), render->lastFrame()));
    keepPng(file("chooser.png"));

    int locked = 0, open = 0;
    const auto& list = panel->characterList.rewards;
    for (size_t i = 0; i < list.size(); ++i) {
        menus::ItemExp_UI* card = panel->cards()[i].get();
        if (!card) continue;
        ASSERT_TRUE(card->iconImage->sprite) << list[i].displayName << " has its icon";
        const eng::Color32 bg = pixelAt(&card->backgroundImage->gameObject(), {0.1f, 0.9f});
        const eng::Color32 icon = pixelAt(&card->iconImage->gameObject());
        if (list[i].requiredXp > 50) {
            ++locked;
            EXPECT_LT(std::abs(int(bg.r) - int(bg.b)), 20) << list[i].displayName << " is grey";
            EXPECT_LT(int(icon.r) + icon.g + icon.b, 3 * 110) << list[i].displayName << "'s icon is dark";
        } else {
            ++open;
            EXPECT_GT(bg.r, 200) << list[i].displayName << " is orange";
            EXPECT_LT(bg.b, 90) << list[i].displayName;
        }
    }
    EXPECT_GE(open, 3);
    EXPECT_GE(locked, 2);
}

}  // namespace
