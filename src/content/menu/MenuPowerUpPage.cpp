// The power-up page that the options panel's POWER-UPS button opens: one on/off button per
// pick-up kind with the kind's picture and name, in a grid inside a scroll view, the all-on/off
// control and BACK, which saves the choices. The buttons of locked kinds start hidden; the grid
// packs the shown ones in kind order each time the page opens, and keys and pads move through it
// by rows and columns, the view following the focus.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/menu/MenuPages.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "content/weapons/WeaponNames.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"
#include "core/askSprite.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/MenuManager.h"
#include "menus/ParamManager.h"

namespace content {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using Align = eng::ui::Text::Alignment;
using Style = MenuWidgets::Style;
using Nav = eng::ui::Selectable::Navigation;

constexpr Vec2 kCentre{0.5f, 0.5f}, kTopLeft{0.f, 1.f}, kTopRight{1.f, 1.f};
constexpr Vec2 kPageSize{1500.f, 900.f};
constexpr Vec2 kViewSize{1400.f, 600.f};
constexpr Vec2 kViewAt{0.f, 10.f};
constexpr int kColumns = 6;
// Space for one button in the grid. The button is smaller, which leaves gaps of 20 between columns
// and 15 between rows.
constexpr Vec2 kCell{225.f, 205.f};
constexpr Vec2 kButton{205.f, 190.f};
// What six columns leave over, split between both sides: (1400 - 6 * 225) / 2 = 25.
constexpr float kGridMargin = (kViewSize.x - kColumns * kCell.x) * 0.5f;
constexpr Vec2 kPicture{80.f, 80.f};
// Heights from the button's centre, whose edges are at 95 and -95. The picture covers 85 to 5, the
// name 5 to -55 and the state -56 to -88, so the three stack without overlapping.
constexpr float kPictureY = 45.f;
constexpr float kNameY = -25.f;
constexpr float kStateY = -72.f;
constexpr float kNameSize = 24.f;

// The page's controls, shared by the handlers that open, close and arrange it.
struct Grid {
    eng::Ref<menus::ParamManager> manager;
    // One entry per kind, at the index of the kind's number, with hidden ones included.
    std::vector<eng::Ref<eng::ui::Button>> buttons;
    eng::Ref<eng::ui::ScrollRect> view;
    eng::Ref<eng::ui::Button> all, back;
};

eng::ui::Selectable* selectableOf(const eng::Ref<eng::ui::Button>& b) { return b.get(); }

// Overwrites all four directions. A null target means the focus stays put for that key, as
// Explicit mode does not look for a neighbour by position.
void link(eng::ui::Selectable* s, eng::ui::Selectable* up, eng::ui::Selectable* down, eng::ui::Selectable* left,
          eng::ui::Selectable* right) {
    Nav& nav = s->navigation;
    nav.mode = Nav::Mode::Explicit;
    nav.selectOnUp = eng::Ref<eng::ui::Selectable>(up);
    nav.selectOnDown = eng::Ref<eng::ui::Selectable>(down);
    nav.selectOnLeft = eng::Ref<eng::ui::Selectable>(left);
    nav.selectOnRight = eng::Ref<eng::ui::Selectable>(right);
}

// Packs the shown buttons into rows in kind order, sizes the content to hold them, and links
// them by rows and columns; up from the first row is the all-on/off control, down from the last
// is BACK.
void arrange(const Grid& g) {
    std::vector<eng::ui::Selectable*> shown;
    // Asks for the button's own flag and not for visibility on screen: the page is still hidden
    // when it is arranged for opening, so a test that counted the parents would find no button at
    // all.
    for (const auto& b : g.buttons)
        if (b && b->gameObject().activeSelf()) shown.push_back(selectableOf(b));
    eng::ui::ScrollRect* view = g.view.get();
    RectTransform* content = view ? RectTransform::Of(view->content.get()) : nullptr;
    const int n = static_cast<int>(shown.size());
    // Division rounded up: 12 buttons give 2 rows, 13 give 3, and none give 0.
    const int rows = (n + kColumns - 1) / kColumns;
    for (int i = 0; i < n; ++i) {
        const int col = i % kColumns, row = i / kColumns;
        // Places the centre of each button from the content's top left corner, with y going down
        // as negative. Button 7 is in column 1 of row 1, so it goes to x = 25 + 1.5 * 225 = 362.5
        // and y = -307.5.
        RectTransform::Of(shown[static_cast<size_t>(i)]->gameObject())
            ->setAnchoredPosition({kGridMargin + (static_cast<float>(col) + 0.5f) * kCell.x,
                                   -(static_cast<float>(row) + 0.5f) * kCell.y});
    }
    // Never lower than the view: two rows need 410 and get 600, three rows get 615 and can scroll.
    if (content) content->setSizeDelta({kViewSize.x, std::max(static_cast<float>(rows) * kCell.y, kViewSize.y)});

    eng::ui::Selectable* all = g.all.get();
    eng::ui::Selectable* back = g.back.get();
    auto at = [&](int row, int col) -> eng::ui::Selectable* {
        // Rows outside the grid give null, which also keeps the index below from being used when
        // no button is shown.
        if (row < 0 || row >= rows) return nullptr;
        // A short last row: the nearest button of it.
        const int i = std::min(row * kColumns + col, n - 1);
        return shown[static_cast<size_t>(i)];
    };
    // Linked in a second pass, once the full list and the number of rows are known. With 13
    // buttons, down from button 11 asks for index 17 and is brought back to 12, the only one in
    // the last row.
    for (int i = 0; i < n; ++i) {
        const int col = i % kColumns, row = i / kColumns;
        eng::ui::Selectable* up = row == 0 ? all : at(row - 1, col);
        eng::ui::Selectable* down = row == rows - 1 ? back : at(row + 1, col);
        eng::ui::Selectable* left = col > 0 ? shown[static_cast<size_t>(i - 1)] : nullptr;
        // Two limits apply: the last column ends a full row, and the end of the list ends a short
        // one. The focus does not run on into the next row.
        eng::ui::Selectable* right = col + 1 < kColumns && i + 1 < n ? shown[static_cast<size_t>(i + 1)] : nullptr;
        link(shown[static_cast<size_t>(i)], up, down, left, right);
    }
    // With no button shown, the all-on/off control and BACK point at each other, so neither
    // becomes a dead end.
    eng::ui::Selectable* first = n > 0 ? shown.front() : back;
    // The first button of the last row. For 13 buttons in 3 rows that is index 12.
    eng::ui::Selectable* lastRow = n > 0 ? shown[static_cast<size_t>((rows - 1) * kColumns)] : all;
    if (all) link(all, nullptr, first, nullptr, nullptr);
    if (back) link(back, lastRow, nullptr, nullptr, nullptr);
}

// Scrolls the view just enough to show the whole of a button's row.
void showInView(eng::ui::ScrollRect* view, eng::GameObject* button) {
    RectTransform* content = view ? RectTransform::Of(view->content.get()) : nullptr;
    RectTransform* viewport = view ? RectTransform::Of(view->viewport.get()) : nullptr;
    if (!content || !viewport) return;
    // The distance the content can travel. Four rows in a view 600 high give 820 - 600 = 220.
    const float spare = content->rect().height - viewport->rect().height;
    // Everything fits already. Leaving here also keeps the division by spare at the end from
    // dividing by zero.
    if (spare <= 0.f) return;
    // Turned into a positive distance from the top of the content down to the button's centre.
    const float y = -RectTransform::Of(button)->anchoredPosition().y;
    const float top = y - kCell.y * 0.5f, bottom = y + kCell.y * 0.5f;
    // The scroll position is 1 at the top and 0 at the bottom, so it is reversed to get the units
    // hidden above the view.
    float offset = (1.f - view->verticalNormalizedPosition()) * spare;
    // Moves only when an edge is cut off. From the top of four rows, a button in the last row has
    // its bottom at 820, which is past 600, so the offset becomes 220 and the position 0. A row
    // already in full view leaves the offset as it was.
    if (top < offset) offset = top;
    if (bottom > offset + viewport->rect().height) offset = bottom - viewport->rect().height;
    // Ends any glide left from a drag, which would otherwise carry the view away from the row just
    // shown.
    view->StopMovement();
    view->setVerticalNormalizedPosition(1.f - std::clamp(offset, 0.f, spare) / spare);
}

// The buttons take the pointer's drags and wheel for the focus frame's trigger: hand them on
// to the scroll view so the grid still scrolls under the mouse.
void passScrollingOn(eng::ui::EventTrigger* trigger, eng::Ref<eng::ui::ScrollRect> view) {
    using T = eng::ui::EventTriggerType;
    using eng::ui::PointerEventData;
    // Makes a trigger handler out of a ScrollRect method. The trigger passes the base event type,
    // so the cast picks out pointer events, and the view is fetched anew on each call and skipped
    // if gone.
    auto pass = [view](void (eng::ui::ScrollRect::*handler)(PointerEventData&)) {
        return [view, handler](eng::ui::BaseEventData& e) {
            if (auto* p = dynamic_cast<PointerEventData*>(&e))
                if (eng::ui::ScrollRect* s = view.get()) (s->*handler)(*p);
        };
    };
    // The whole drag sequence is handed on, not just the movement, because the view records its
    // starting point when the drag begins.
    trigger->add(T::InitializePotentialDrag, pass(&eng::ui::ScrollRect::OnInitializePotentialDrag));
    trigger->add(T::BeginDrag, pass(&eng::ui::ScrollRect::OnBeginDrag));
    trigger->add(T::Drag, pass(&eng::ui::ScrollRect::OnDrag));
    trigger->add(T::EndDrag, pass(&eng::ui::ScrollRect::OnEndDrag));
    trigger->add(T::Scroll, pass(&eng::ui::ScrollRect::OnScroll));
}

eng::GameObject* stretched(eng::Transform* parent, const std::string& name) {
    eng::GameObject* go = MenuWidgets::node(parent, name, {});
    RectTransform::Of(go)->stretchToParent();
    return go;
}

}  // namespace

// Needs buildOptions to have run, as the opening button is read from the controller's parambtn.
// The grid object is shared by the handlers and filled in while the page is built, so handlers
// made early still see the controls added later.
void MenuPages::buildPowerUps(MenuWidgets& w, eng::Transform* root) {
    menus::MenuManager& mm = w.manager();
    menus::MenuManager* m = &mm;
    auto grid = std::make_shared<Grid>();

    // The page's component sits on an object that stays shown, so it loads the flags and
    // reveals the unlocked buttons when the menu opens, not when the page first does.
    eng::GameObject* holder = stretched(root, "ParamManager");
    auto* pm = holder->AddComponent<menus::ParamManager>();
    grid->manager = pm;
    // One flag per kind. The same fresh-install values decide further down which buttons start
    // shown.
    pm->defaultPowerUp = core::PowerUpFile::freshInstallValues(core::WeaponIdCount);

    // Used by BACK and as the back action of every other button here, so each way out saves.
    // Saving comes before the page is closed and the focus returns to the options panel.
    MenuWidgets::Action back = [m, grid] {
        m->btn1SFX();
        if (menus::ParamManager* p = grid->manager.get()) p->savePowerUps();
        m->setParamPage(false);
        m->setParamButton();
    };

    // This child is what gets hidden and shown, while the holder with the component stays active.
    // It fills the screen and takes the pointer, which keeps clicks from the panels behind.
    eng::ui::Image* dim = w.image(&holder->transform(), "paramPage", {}, nullptr, MenuStyle::Dim);
    dim->raycastTarget = true;
    RectTransform::Of(dim->gameObject())->stretchToParent();
    eng::ui::Image* panel = w.panel(&dim->gameObject().transform(), "Panel", {kCentre, {}, kPageSize}, MenuStyle::Panel,
                                    MenuStyle::PanelEdge);
    eng::Transform* p = &panel->gameObject().transform();
    MenuWidgets::label(p, "Heading", "POWER-UPS", {kTopLeft, {330.f, -70.f}, {560.f, 80.f}}, MenuStyle::HeadingSize * 0.8f,
                       MenuStyle::Text, Align::MiddleLeft, true);

    eng::ui::Button* all = w.button(p, "allPowerUps", std::string(menus::Settings::AllPowerUpsOnText),
                                    {kTopRight, {-200.f, -70.f}, {320.f, 84.f}}, Style::Normal, [m, grid] {
                                        m->btn1SFX();
                                        if (menus::ParamManager* p = grid->manager.get()) p->AllOnPowerps();
                                    }, back);
    // Painted in white and light grey so that the image's colour, set next, tints it. Changing
    // that colour is then enough to show another state.
    all->GetComponent<eng::ui::Image>()->sprite =
        w.art().box({320.f, 84.f}, 20.f, eng::Color::white(), eng::Color::FromBytes(205, 205, 215), eng::Color::white(), 3.f);
    all->GetComponent<eng::ui::Image>()->color = pm->colState[0];
    pm->allbtnImage = all->GetComponent<eng::ui::Image>();
    // Relies on the button's label being a child named Text; the result is used without a test.
    pm->allbtnxt = all->gameObject().transform().Find("Text")->gameObject().GetComponent<eng::ui::Text>();
    pm->allbtnxt->color = MenuStyle::City;
    grid->all = all;

    eng::ui::ScrollRect* view = eng::ui::UiFactory::CreateScrollView(p, "Grid", kViewSize, kViewSize);
    RectTransform::Of(view->gameObject())->setAnchoredPosition(kViewAt);
    view->horizontal = false;
    view->vertical = true;
    // Stops the content at its edges, in line with the range that showInView keeps to.
    view->movementType = eng::ui::ScrollRect::MovementType::Clamped;
    if (auto* bg = view->gameObject().GetComponent<eng::ui::Image>()) bg->color = MenuStyle::Track;
    grid->view = view;
    eng::Transform* content = &view->content->transform();

    // One picture painted once for all the buttons of the grid, pale for the same reason as above.
    const eng::render::SpritePtr face =
        w.art().box(kButton, 18.f, eng::Color::white(), eng::Color::FromBytes(190, 190, 205), eng::Color::white(), 3.f);
    const std::vector<bool> startShown = core::PowerUpFile::freshInstallValues(core::WeaponIdCount);
    // Each pass adds one entry to PUbtn, PUTxt and the grid's buttons, so the same index means the
    // same kind in all three and in the call to switchPowerUp. Skipping a kind here would shift
    // those after it; locked ones are therefore hidden, not left out.
    for (int k = 0; k < core::WeaponIdCount; ++k) {
        const auto kind = static_cast<core::WeaponId>(k);
        // Created at the corner with no offset of its own, as arrange sets the position.
        eng::ui::Button* b = w.button(content, "powerUp" + std::to_string(k), "", {kTopLeft, {}, kButton}, Style::Normal,
                                      [m, grid, k] {
                                          m->btn1SFX();
                                          if (menus::ParamManager* p = grid->manager.get()) p->switchPowerUp(k);
                                      }, back);
        auto* im = b->GetComponent<eng::ui::Image>();
        im->sprite = face;
        eng::Transform* bt = &b->gameObject().transform();
        eng::ui::Image* picture = w.image(bt, "Picture", {kCentre, {0.f, kPictureY}, kPicture}, nullptr);
        picture->preserveAspect = true;
        // The picture is made without a sprite; this component is given the image and the kind it
        // has to be filled for.
        auto* ask = picture->gameObject().AddComponent<core::askSprite>();
        ask->im = picture;
        ask->typeSprite = core::AskSpriteKind::weaponSkin;
        ask->skinToAdd = kind;
        MenuWidgets::label(bt, "Name", std::string(weaponDisplayName(kind)), {kCentre, {0.f, kNameY}, {kButton.x - 10.f, 60.f}},
                           kNameSize, MenuStyle::City, Align::MiddleCenter, true);
        eng::ui::Text* state = MenuWidgets::label(bt, "State", "", {kCentre, {0.f, kStateY}, {kButton.x - 10.f, 32.f}},
                                                  kNameSize, MenuStyle::City, Align::MiddleCenter, false);
        pm->PUbtn.emplace_back(im);
        pm->PUTxt.emplace_back(state);
        grid->buttons.emplace_back(b);

        eng::Ref<eng::ui::ScrollRect> viewRef(view);
        eng::Ref<eng::GameObject> self(&b->gameObject());
        auto* trigger = b->GetComponent<eng::ui::EventTrigger>();
        // Runs whenever the button gains the focus, so moving with keys or a pad scrolls the grid
        // along. The handler keeps references and not plain pointers.
        trigger->add(eng::ui::EventTriggerType::Select, [viewRef, self](eng::ui::BaseEventData&) {
            showInView(viewRef.get(), self.get());
        });
        passScrollingOn(trigger, viewRef);
        // Locked kinds start hidden; the reward track reveals them.
        b->gameObject().SetActive(startShown[static_cast<size_t>(k)]);
    }

    eng::ui::Button* ret = w.button(p, "returnParamBtn", "BACK", {{0.5f, 0.f}, {0.f, 70.f}, {300.f, 84.f}}, Style::Normal, back, back);
    grid->back = ret;
    mm.returnParamBtn = &ret->gameObject();
    mm.paramPage = &dim->gameObject();
    // Gives the buttons a first position and links, so the page is complete before it has ever
    // been opened.
    arrange(*grid);
    dim->gameObject().SetActive(false);

    eng::ui::Button* open = mm.parambtn ? mm.parambtn->GetComponent<eng::ui::Button>() : nullptr;
    if (!open) {
        eng::Log::Error("menu: no power-up button in the options panel; the power-up page cannot be opened");
        return;
    }
    // The grid is packed anew because kinds may have been revealed since the last time. Then the
    // page is shown, the view goes back to the top for the new content height, and the focus is
    // set last, when its target is active.
    open->onClick.add(m, [m, grid] {
        m->btn1SFX();
        arrange(*grid);
        m->setParamPage(true);
        if (eng::ui::ScrollRect* v = grid->view.get()) v->setVerticalNormalizedPosition(1.f);
        m->setbackFromParamButton();
    });
}

}  // namespace content
