// The main page: the night city with two giant robots, the title, the player-count buttons, the
// pass badge, the options button, the outgoing links and the quit button.
#include <string>

#include "content/menu/MenuPages.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/SaveWarningLabel.h"
#include "content/menu/XpLabel.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/Text.h"
#include "menus/MenuManager.h"

namespace content {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using Align = eng::ui::Text::Alignment;
using Style = MenuWidgets::Style;

// Anchors are fractions of the parent, with y growing upwards: {0, 1} is its top left corner.
// Offsets are added to the anchor, so an item hung from the top needs a negative y to move into
// the page.
constexpr Vec2 kTop{0.5f, 1.f}, kCentre{0.5f, 0.5f}, kTopLeft{0.f, 1.f}, kTopRight{1.f, 1.f};
constexpr Vec2 kBottomLeft{0.f, 0.f}, kBottomRight{1.f, 0.f}, kBottom{0.5f, 0.f};

constexpr Vec2 kPlayerButton{540.f, 100.f};
constexpr float kPlayerButtonsTop = 80.f;
// Distance between the centres of neighbouring buttons. With buttons 100 high it leaves a gap of
// 22.
constexpr float kPlayerButtonStep = 122.f;
constexpr Vec2 kMechaSize{500.f, 700.f};
constexpr Vec2 kPassSize{420.f, 130.f};
constexpr float kSkylineHeight = 460.f;

// An empty node that fills its parent, so children can anchor to the parent's edges and corners
// through it.
eng::GameObject* stretched(eng::Transform* parent, const std::string& name) {
    eng::GameObject* go = MenuWidgets::node(parent, name, {});
    RectTransform::Of(go)->stretchToParent();
    return go;
}

const char* playerLabel(int n) {
    switch (n) {
    case 1: return "1 PLAYER";
    case 2: return "2 PLAYERS";
    case 3: return "3 PLAYERS";
    default: return "4 PLAYERS";
    }
}

}  // namespace

// Builds from back to front: the backdrop, then the sky and city, then the two robots. The pieces
// the menu controller handles later are stored in its fields as they are made.
void MenuPages::buildBackground(MenuWidgets& w, eng::Transform* root) {
    menus::MenuManager& mm = w.manager();
    eng::ui::Image* backdrop = w.image(root, "Backdrop", {}, w.art().backdrop());
    RectTransform::Of(backdrop->gameObject())->stretchToParent();

    // The sky and the city share one parent so that they can be shown or hidden together through
    // mainBackground. The backdrop stays outside it and does not follow that switch.
    eng::GameObject* background = stretched(root, "mainBackground");
    eng::ui::Image* sky = w.image(&background->transform(), "Sky", {}, w.art().mainSky());
    RectTransform::Of(sky->gameObject())->stretchToParent();
    eng::ui::Image* city = w.image(&background->transform(), "City", {}, w.art().skyline());
    RectTransform* cr = RectTransform::Of(city->gameObject());
    // Anchored to both bottom corners, the strip takes its width from the parent: a size delta of
    // 0 in x means exactly as wide. In y the two anchors coincide, so the delta there is the real
    // height.
    cr->setAnchors({0.f, 0.f}, {1.f, 0.f});
    cr->setPivot({0.5f, 0.f});
    cr->setSizeDelta({0.f, kSkylineHeight});
    cr->setAnchoredPosition({});
    mm.mainBackground = background;

    // The centre sits at 700 * 0.5 - 20 = 330 above the bottom edge, which pushes the lowest 20
    // units of the picture below the screen. The second robot mirrors the offset from the right
    // corner.
    eng::ui::Image* left = w.image(root, "bgRob1", {kBottomLeft, {300.f, kMechaSize.y * 0.5f - 20.f}, kMechaSize},
                                   w.art().mecha(false));
    eng::ui::Image* right = w.image(root, "bgRob2", {kBottomRight, {-300.f, kMechaSize.y * 0.5f - 20.f}, kMechaSize},
                                    w.art().mecha(true));
    mm.bgRob1 = &left->gameObject();
    mm.bgRob2 = &right->gameObject();
    // The backdrop, the city and the robots behind every page change only with the page: they
    // are drawn as one picture.
    for (eng::GameObject* go : {&backdrop->gameObject(), background, &left->gameObject(), &right->gameObject()})
        go->AddComponent<eng::ui::StaticLayer>();
}

// Creates the page under root and fills in the controller's fields for it. The click handlers keep
// the raw pointer m, so the controller must still exist whenever one of these buttons is pressed.
void MenuPages::buildMain(MenuWidgets& w, eng::Transform* root) {
    menus::MenuManager& mm = w.manager();
    menus::MenuManager* m = &mm;
    eng::GameObject* page = stretched(root, "mainPage");
    eng::Transform* p = &page->transform();
    mm.mainPage = page;

    // The text handed back is a child of the node that groups the title, which is why its parent,
    // and not the text itself, gets the static layer below.
    eng::ui::Text* title = MenuWidgets::shadowedLabel(p, "Title", "STOMPFIELD", {kTop, {0.f, -200.f}, {1300.f, 190.f}},
                                                      MenuStyle::TitleSize, MenuStyle::AccentLight, 8.f);
    eng::ui::Text* subtitle =
        MenuWidgets::label(p, "Subtitle", "GIANT FIGHTERS  -  SMASHABLE MAPS  -  UP TO FOUR PLAYERS", {kTop, {0.f, -318.f}, {1400.f, 50.f}},
                           MenuStyle::CaptionSize + 4.f, MenuStyle::Caption, Align::MiddleCenter, true);
    // The title and its line still, drawn right after the backdrop: part of its picture.
    title->transform().parent()->gameObject().AddComponent<eng::ui::StaticLayer>();
    subtitle->gameObject().AddComponent<eng::ui::StaticLayer>();

    // One button per head count: each chooses the players and opens the selection page.
    for (int n = 1; n <= 4; ++n) {
        // The centres come out at 80, -42, -164 and -286 for one to four players.
        const Vec2 at{0.f, kPlayerButtonsTop - (n - 1) * kPlayerButtonStep};
        // The handler copies n, so each button keeps its own head count. The count is set before
        // the pictures are matched to the slots, and the focus is chosen last, once the selection
        // page has been switched on.
        eng::ui::Button* b = w.button(p, "player" + std::to_string(n) + "Btn", playerLabel(n), {kCentre, at, kPlayerButton},
                                      Style::Normal, [m, n] {
                                          m->btn1SFX();
                                          m->setNumPlayer(n);
                                          m->matchFlatPicturesToSlots();
                                          m->setMainPage(false);
                                          m->setSelectionPage(true);
                                          m->showMapObj(true);
                                          m->setSelectionFocus();
                                      });
        // The controller is handed the one-player button alone; the other three are reached
        // through their own handlers.
        if (n == 1) mm.player1Btn = &b->gameObject();
    }

    // The first press only asks; the second quits.
    eng::ui::Button* quit = w.button(p, "Quit", "QUIT", {kCentre, {0.f, kPlayerButtonsTop - 4 * kPlayerButtonStep - 10.f}, {300.f, 80.f}},
                                     Style::Quiet, {});
    // The button is made with no action because its handler has to change the label, and the label
    // exists only after the button does. The handler keeps a reference that it tests before use.
    eng::ui::Text* quitText = quit->gameObject().GetComponentInChildren<eng::ui::Text>();
    eng::Ref<eng::ui::Text> quitLabel(quitText);
    // QuitOption is called on both presses and does the counting itself; here the label is simply
    // rewritten each time.
    quit->onClick.add(m, [m, quitLabel] {
        m->btn1SFX();
        m->QuitOption();
        if (eng::ui::Text* t = quitLabel.get()) t->text = "PRESS AGAIN";
    });

    // The pass badge with the player's experience: a button (it opens the reward track window)
    // inside the holder whose rectangle the attention animation moves.
    eng::GameObject* passHolder = MenuWidgets::node(p, "mechaPass", {kTopLeft, {250.f, -110.f}, kPassSize});
    // No action is given here. The button carries the shared name PassButtonName, by which the
    // code for the reward window can find it.
    eng::ui::Button* pass = w.button(&passHolder->transform(), std::string(MenuPages::PassButtonName), "", {kCentre, {}, kPassSize},
                                     Style::Quiet, {});
    // Replaces the picture the button style supplied with a box painted at the badge's own size,
    // so the corners and the border are not stretched.
    pass->GetComponent<eng::ui::Image>()->sprite =
        w.art().box(kPassSize, 24.f, MenuStyle::Panel, MenuStyle::Panel, MenuStyle::AccentLight, 3.f);
    eng::Transform* pt = &pass->gameObject().transform();
    w.image(pt, "Badge", {{0.f, 0.5f}, {70.f, 0.f}, {96.f, 96.f}}, w.art().badge());
    // Measured from the badge's left edge: the icon covers 22 to 118 and the texts 125 to 405,
    // inside a width of 420.
    MenuWidgets::label(pt, "Name", "MECHA PASS", {{0.f, 0.5f}, {265.f, 22.f}, {280.f, 50.f}}, MenuStyle::LabelSize,
                       MenuStyle::Text, Align::MiddleLeft, true);
    eng::ui::Text* xp = MenuWidgets::label(pt, "Xp", "XP", {{0.f, 0.5f}, {265.f, -26.f}, {280.f, 44.f}},
                                           MenuStyle::CaptionSize, MenuStyle::AccentLight, Align::MiddleLeft, true);
    xp->gameObject().AddComponent<XpLabel>();
    // The holder is stored, not the button, so that moving it carries the button, the icon and
    // both texts along.
    mm.mechaPassRt = passHolder;
    // Starts empty and takes no room from other items. The component added to it is what has the
    // text to show.
    eng::ui::Text* unsaved = MenuWidgets::label(p, "SaveWarning", "", {kTop, {0.f, -366.f}, {1400.f, 40.f}},
                                                MenuStyle::SmallSize, MenuStyle::Accent, Align::MiddleCenter, true);
    unsaved->gameObject().AddComponent<SaveWarningLabel>();
#ifdef STOMPFIELD_DEV
    // Exists only in builds that define STOMPFIELD_DEV. It sits under the pass badge: the badge
    // ends 175 below the top and this button starts at 198.
    w.button(p, "DevXp", "+100 XP", {kTopLeft, {250.f, -230.f}, {220.f, 64.f}}, Style::Quiet, [m] {
        m->btn1SFX();
        m->setXP();
    });
#endif

    // Opening the options also moves the focus, after the panel has been switched on, so keys and
    // pads act on the panel and not on the page behind it.
    eng::ui::Button* options = w.iconButton(p, "optionbtn", w.art().gear(), {kTopRight, {-100.f, -100.f}, {120.f, 120.f}},
                                            Style::Quiet, [m] {
                                                m->btn1SFX();
                                                m->setOptionPage(true);
                                                m->selectMusicOption();
                                            });
    mm.optionbtn = &options->gameObject();

    // Links: the tiktok button takes the store-page button's place when the menu starts.
    const Vec2 linkSize{104.f, 104.f};
    // The links stand in a row measured from the bottom right corner, with centres at -340, -220
    // and -90. At 104 wide, neighbours keep 16 and 26 units between them.
    eng::ui::Button* store = w.iconButton(p, "googlePlaybtn", w.art().storeIcon(), {kBottomRight, {-220.f, 84.f}, linkSize},
                                          Style::Quiet, [m] {
                                              m->btn1SFX();
                                              m->googleplay();
                                          });
    eng::ui::Button* tik = w.iconButton(p, "tiktokbtn", w.art().tiktokIcon(), {kBottomRight, {-340.f, 84.f}, linkSize},
                                        Style::Quiet, [m] {
                                            m->btn1SFX();
                                            m->tiktok();
                                        });
    eng::ui::Button* tube = w.iconButton(p, "youtubebtn", w.art().youtubeIcon(), {kBottomRight, {-90.f, 84.f}, linkSize},
                                         Style::Quiet, [m] {
                                             m->btn1SFX();
                                             m->youtube();
                                         });
    // Hidden but still linked below, so the controller can show it later without having to search
    // for an inactive object.
    tik->gameObject().SetActive(false);
    mm.googlePlaybtn = &store->gameObject();
    mm.tiktokbtn = &tik->gameObject();
    mm.youtubebtn = &tube->gameObject();

    MenuWidgets::label(p, "Hint", "ARROWS OR D-PAD: MOVE     ENTER OR (A): CHOOSE     ESC OR (B): BACK",
                       {kBottom, {0.f, 36.f}, {1200.f, 40.f}}, MenuStyle::SmallSize, MenuStyle::Caption,
                       Align::MiddleCenter);
}

}  // namespace content
