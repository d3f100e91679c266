// The reward track window: a sheet that slides up over every page with the track's cards in a
// horizontal scroll view, the progress bar and marker under them, the experience and a close
// button. The main page's pass badge opens it; the close button and the back key close it and
// give the focus back to the badge.
#include <string>

#include "content/menu/MenuPages.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/RewardCardTemplate.h"
#include "content/menu/XpLabel.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/MenuManager.h"
#include "menus/progressPanel.h"

namespace content {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using Align = eng::ui::Text::Alignment;
using Style = MenuWidgets::Style;

constexpr Vec2 kTopLeft{0.f, 1.f}, kTopRight{1.f, 1.f}, kCentre{0.5f, 0.5f};

constexpr Vec2 kBoxSize{1800.f, 650.f};
constexpr Vec2 kBoxAt{0.f, -50.f};
constexpr Vec2 kTrackSize{1720.f, 470.f};
constexpr float kTrackBottom = 30.f;
// Cards: units a point of experience (the track's neighbours are at least four points apart,
// a card's width and a gap), and the free space at each end of the bar: wide enough that the
// card left of the marker and the one right of it are in full view wherever the view scrolls.
constexpr float kXpSpacing = 56.f;
constexpr float kBarEnds = 420.f;
constexpr float kCardTop = -24.f;
// The bar under the cards, and the marker across it.
constexpr float kBarY = -405.f;
constexpr float kBarHeight = 26.f;
constexpr Vec2 kMarkerSize{48.f, 96.f};
constexpr eng::Color kSheet = eng::Color::FromBytes(6, 8, 20, 200);
constexpr eng::Color kTrackBack = eng::Color::FromBytes(12, 14, 34, 150);

eng::GameObject* stretched(eng::Transform* parent, const std::string& name) {
    eng::GameObject* go = MenuWidgets::node(parent, name, {});
    RectTransform::Of(go)->stretchToParent();
    return go;
}

// A flat strip in the content, hung from its top-left corner; the panel sets x and width.
eng::GameObject* strip(eng::Transform* content, const std::string& name, const eng::Color& colour) {
    eng::GameObject* go = eng::GameObject::Create(name, content, true);
    RectTransform* rt = RectTransform::Of(go);
    rt->setAnchors(kTopLeft, kTopLeft);
    rt->setPivot({0.f, 0.5f});
    rt->setSizeDelta({0.f, kBarHeight});
    rt->setAnchoredPosition({0.f, kBarY});
    auto* im = go->AddComponent<eng::ui::Image>();
    im->color = colour;
    im->raycastTarget = false;
    return go;
}

}  // namespace

void MenuPages::buildRewardWindow(MenuWidgets& w, eng::Transform* root) {
    menus::MenuManager* mm = &w.manager();

    // The panel sits on an object that stays shown; the sheet under it is shown and hidden.
    eng::GameObject* holder = stretched(root, "progressPanel");
    eng::GameObject* sheet = stretched(&holder->transform(), "RewardPanel");
    eng::GameObject* window = stretched(&sheet->transform(), "RewardWindow");
    eng::Transform* wt = &window->transform();
    eng::ui::Image* dim = w.image(wt, "Sheet", {}, nullptr, kSheet);
    RectTransform::Of(dim->gameObject())->stretchToParent();
    dim->raycastTarget = true;  // the pages behind take no clicks while it is open

    // The box's picture is painted at half its size (large textures draw wrongly on SDL's
    // software renderer) and drawn stretched.
    eng::ui::Image* box = w.image(wt, "Box", {kCentre, kBoxAt, kBoxSize},
                                  w.art().box(kBoxSize * 0.5f, 15.f, MenuStyle::Panel, MenuStyle::Panel, MenuStyle::AccentLight, 2.f));
    box->raycastTarget = true;
    eng::Transform* bt = &box->gameObject().transform();
    MenuWidgets::label(bt, "Title", "MECHA PASS", {kTopLeft, {300.f, -58.f}, {520.f, 80.f}}, MenuStyle::HeadingSize,
                       MenuStyle::AccentLight, Align::MiddleLeft, true);
    eng::ui::Text* xp = MenuWidgets::label(bt, "Xp", "XP", {kTopLeft, {820.f, -58.f}, {440.f, 60.f}},
                                           MenuStyle::LabelSize, MenuStyle::Text, Align::MiddleLeft, true);
    xp->gameObject().AddComponent<XpLabel>();

    eng::ui::ScrollRect* view = eng::ui::UiFactory::CreateScrollView(bt, "Track", kTrackSize, kTrackSize);
    RectTransform* vr = RectTransform::Of(view->gameObject());
    vr->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
    vr->setAnchoredPosition({0.f, kTrackBottom + kTrackSize.y * 0.5f});
    view->horizontal = true;
    view->vertical = false;
    view->movementType = eng::ui::ScrollRect::MovementType::Clamped;
    if (auto* back = view->gameObject().GetComponent<eng::ui::Image>()) back->color = kTrackBack;
    eng::GameObject* content = view->content.get();
    eng::Transform* ct = &content->transform();

    auto* panel = holder->AddComponent<menus::progressPanel>();
    panel->panel = sheet;
    panel->window = window;
    panel->scrollRect = view;
    panel->contentGO = content;
    panel->prefabItem = RewardCardTemplate::make(w.art());
    panel->xpSpacing = kXpSpacing;
    panel->cardY = kCardTop;
    panel->markerPadding = kBarEnds;
    panel->progressBarBackground = strip(ct, "BarBackground", MenuStyle::Track);
    panel->progressBarFill = strip(ct, "BarFill", MenuStyle::Fill);
    eng::ui::Image* marker = w.image(ct, "Marker", {kTopLeft, {0.f, kBarY}, kMarkerSize}, w.art().marker());
    panel->currentXPMarker = &marker->gameObject();

    // The pass badge opens the window with the focus on its close button; the close button
    // and the back key close it and give the focus back to the badge.
    RectTransform* pass = RectTransform::Of(mm->mechaPassRt.get());
    eng::Transform* badgeT = pass ? pass->Find(std::string(PassButtonName)) : nullptr;
    eng::ui::Button* badge = badgeT ? badgeT->gameObject().GetComponent<eng::ui::Button>() : nullptr;
    eng::Ref<menus::progressPanel> panelRef(panel);
    eng::Ref<eng::GameObject> badgeRef(badge ? &badge->gameObject() : nullptr);
    auto close = [mm, panelRef, badgeRef] {
        menus::progressPanel* p = panelRef.get();
        if (!p || !p->isOpening) return;
        mm->btn1SFX();
        p->CloseWindow();
        mm->selectControl(badgeRef.get());
    };
    eng::ui::Button* closeBtn = w.button(bt, "closeBtn", "CLOSE", {kTopRight, {-170.f, -60.f}, {260.f, 84.f}},
                                         Style::Accent, close, close);
    // Keys and the pad stay on the close button while the window is open.
    closeBtn->navigation.mode = eng::ui::Selectable::Navigation::Mode::None;
    eng::Ref<eng::GameObject> closeRef(&closeBtn->gameObject());
    if (!badge) {
        eng::Log::Error("menu: no pass badge button; the reward track window cannot be opened");
        return;
    }
    badge->onClick.add(mm, [mm, panelRef, closeRef] {
        menus::progressPanel* p = panelRef.get();
        if (!p) return;
        mm->btn1SFX();
        p->OpenWindow();
        mm->selectControl(closeRef.get());
    });
}

}  // namespace content
