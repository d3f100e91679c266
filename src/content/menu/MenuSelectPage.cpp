// The selection page: a card per player slot (who plays it, the character with its arrows, the
// colour with the slot's flat robot picture, the team flag) and the match settings under the
// cards: players, computer opponents and their level, handedness, map, teams, practice and the
// fight button.
#include <memory>
#include <string>
#include <vector>

#include "content/menu/ChosenCountMark.h"
#include "content/menu/GridNavigator.h"
#include "content/menu/MenuPages.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/NavigationGrid.h"
#include "core/GAME_STATE.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/MenuManager.h"
#include "menus/PreviewRules.h"
#include "menus/paramSettings.h"

namespace content {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using Align = eng::ui::Text::Alignment;
using Style = MenuWidgets::Style;
using menus::MenuManager;

// Anchors are fractions of the parent with y pointing up, so 1 is the top edge. Offsets from a top
// anchor are therefore negative, as with the back button's -80.
constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1.f}, kTopLeft{0.f, 1.f}, kBottom{0.5f, 0.f};

constexpr Vec2 kCardSize{420.f, 560.f};
// Distance between card centres: cards 420 wide leave gaps of 30, and four of them span 3 * 450 +
// 420 = 1770 units.
constexpr float kCardStep = 450.f;
constexpr float kCardsY = 90.f;
constexpr Vec2 kArrow{70.f, 120.f};
constexpr Vec2 kSmallArrow{62.f, 84.f};
// Measured from the card's centre, like the other heights inside a card. The card ends at -280,
// and the 110 high flat robot in this row reaches down to -218 - 55 = -273.
constexpr float kBottomRowY = -218.f;

constexpr float kControlsY = -132.f;
constexpr Vec2 kRoundButton{76.f, 76.f};
constexpr float kPanelY = 14.f;
// Large enough to cover the character arrows: the panel reaches 202 units to each side and from
// -109 to 137 in height, the arrows 197 units and from -40 to 80.
constexpr Vec2 kPanelSize{404.f, 246.f};
// The swatch placement knows two heights, so more than two rows' worth would land on top of the
// second row.
constexpr int kSwatches = 12;
constexpr int kSwatchesPerRow = 6;
const eng::Color kSwatchOutline = eng::Color::FromBytes(225, 232, 255, 210);

constexpr Vec2 kBandSize{1860.f, 310.f};
// The band's centre above the page's bottom edge. The band covers 20 to 330, and on a page 1080
// high the cards end at 540 + 90 - 280 = 350, which leaves 20 units between them.
constexpr float kBandY = 175.f;
constexpr float kRow[3] = {96.f, 0.f, -96.f};
constexpr Vec2 kSquare{88.f, 76.f};
constexpr float kMapNameSize = 25.f;

// The flat robot: where each of its eight images sits in a 90 x 110 box, and its size.
struct FlatPart {
    Vec2 at, size;
};
// The index is the link to the manager: buildCard stores image i in entry i of the slot's flat
// picture. The order is also the drawing order, so the visor has to come after the head it lies
// on.
constexpr FlatPart kFlatParts[MenuManager::ImagesPerPicture] = {
    {{0.f, 34.f}, {46.f, 32.f}},   // head
    {{0.f, 2.f}, {58.f, 36.f}},    // chest
    {{0.f, -24.f}, {42.f, 18.f}},  // pelvis
    {{-14.f, -44.f}, {26.f, 14.f}},  // foot
    {{14.f, -44.f}, {26.f, 14.f}},   // foot
    {{-30.f, 12.f}, {24.f, 24.f}},   // shoulder
    {{-33.f, -10.f}, {14.f, 30.f}},  // arm
    {{4.f, 36.f}, {34.f, 10.f}},   // visor
};

// Returns a reference so that buildCard fills the manager's own picture. Slot 3 falls under the
// default, as would a number out of range, so callers must keep to 0 to 3.
MenuManager::FlatPicture& flatOf(MenuManager& mm, int slot) {
    switch (slot) {
    case 0: return mm.robot1;
    case 1: return mm.robot2;
    case 2: return mm.robot3;
    default: return mm.robot4;
    }
}

// The four colours are separate fields, so they are gathered into an array on each call and the
// result is current. The slot is not checked and must be 0 to 3; without a game state the answer
// is 0.
int colourOf(int slot) {
    core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    if (!gs) return 0;
    const int values[4] = {gs->ColorPlayer1, gs->ColorPlayer2, gs->ColorPlayer3, gs->ColorPlayer4};
    return values[slot];
}

// The selection page's controls by row on screen, top to bottom, each left to right; the
// page's navigation grid is made from them once every card and setting is built.
struct PageRows {
    // The order of the names is the order of the grid's rows, since buildSelection walks the array
    // from the start. Count sizes the array and has to stay last.
    enum Row { Back, Choosers, CharacterArrows, SlotButtons, ColourArrows, PlayersAndMap, OpponentsAndTeams, HandsAndMode, Count };
    // Cards and settings append to these shared lists, so the order of the calls decides the order
    // from left to right. In CharacterArrows, slot 1's right arrow is followed by slot 2's left
    // one.
    std::vector<eng::ui::Selectable*> rows[Count];
};

eng::ui::Text* caption(eng::Transform* parent, const std::string& text, Vec2 at) {
    return MenuWidgets::label(parent, "Caption " + text, text, {kCentre, at, {240.f, 60.f}}, MenuStyle::CaptionSize,
                              MenuStyle::Caption, Align::MiddleLeft, true);
}

eng::ui::Text* value(eng::Transform* parent, const std::string& name, Vec2 at, float width) {
    return MenuWidgets::label(parent, name, "", {kCentre, at, {width, 60.f}}, MenuStyle::LabelSize, MenuStyle::Text,
                              Align::MiddleCenter, true);
}

// The slot's own controls that its preview drives: the parameter, stats and colour buttons, and
// over the picture the parameter panel (armour, size, reset) and the colour panel (a swatch per
// colour set, in order; the preview tints them and hides those it has no set for).
void buildSlotControls(MenuWidgets& w, eng::Transform* c, int slot, const MenuWidgets::Action& back, PageRows& rows) {
    MenuManager& mm = w.manager();
    // The handlers run long after this function has returned, so they capture this pointer and the
    // slot by value.
    MenuManager* m = &mm;
    const auto s = static_cast<size_t>(slot);
    const eng::Color tint = MenuStyle::SlotColour[slot];
    // Plays the sound and nothing more. The three buttons are handed to the manager below, where
    // the slot's preview can reach them.
    auto click = [m] { m->btn1SFX(); };
    // Inside a panel the cancel key closes the panel; the focus stays in the panel until then.
    MenuWidgets::Action closePanel = [m, slot] {
        m->btn1SFX();
        m->closeSlotPanel(slot);
    };

    mm.paramBtn[s] = w.iconButton(c, "paramBtn", w.art().gear(), {kCentre, {-150.f, kControlsY}, kRoundButton},
                                  Style::Normal, click, back);
    mm.statsBtn[s] = w.button(c, "statsBtn", "STATS", {kCentre, {-5.f, kControlsY}, {170.f, 76.f}}, Style::Normal, click, back);
    eng::ui::Button* colour = w.iconButton(c, "colorBtn", w.art().disc(), {kCentre, {150.f, kControlsY}, kRoundButton},
                                           Style::Normal, click, back);
    mm.colorBtn[s] = colour;
    // Relies on iconButton naming its picture child Icon. The result of Find is used without a
    // null test, so a new name there has to be carried here and into the swatch loop.
    mm.colorBtnImage[s] = colour->gameObject().transform().Find("Icon")->gameObject().GetComponent<eng::ui::Image>();
    for (eng::ui::Selectable* b : {static_cast<eng::ui::Selectable*>(mm.paramBtn[s].get()),
                                   static_cast<eng::ui::Selectable*>(mm.statsBtn[s].get()),
                                   static_cast<eng::ui::Selectable*>(colour)})
        rows.rows[PageRows::SlotButtons].push_back(b);

    eng::ui::Image* param = w.panel(c, "paramPanel", {kCentre, {0.f, kPanelY}, kPanelSize}, MenuStyle::Panel, tint);
    eng::Transform* p = &param->gameObject().transform();
    param->gameObject().AddComponent<menus::paramSettings>();
    // Captures by reference, which holds because it is called only within this function. The
    // caption spans -187 to -37 and the slider -33 to 177, so the two fit side by side with 4
    // units between them.
    auto row = [&](const std::string& name, float y, float lo, float hi, bool whole) {
        MenuWidgets::label(p, "Caption " + name, name, {kCentre, {-112.f, y}, {150.f, 48.f}}, MenuStyle::CaptionSize,
                           MenuStyle::Caption, Align::MiddleLeft, true);
        eng::ui::Slider* slider = w.slider(p, name + "Sld", {kCentre, {72.f, y}, {210.f, 36.f}}, closePanel);
        slider->setWholeNumbers(whole);
        slider->setMinValue(lo);
        slider->setMaxValue(hi);
        return slider;
    };
    // Armour moves in whole steps while size runs freely. Both ranges are read from PreviewRules,
    // so a change of the limits there reaches the sliders without an edit here.
    mm.ArmorSld[s] = row("ARMOUR", 78.f, menus::PreviewRules::ArmorSliderMin, menus::PreviewRules::ArmorSliderMax, true);
    mm.SizeSld[s] = row("SIZE", 14.f, menus::PreviewRules::MinSize, menus::PreviewRules::MaxSize, false);
    mm.resetBtn[s] = w.button(p, "resetBtn", "RESET", {kCentre, {0.f, -74.f}, {200.f, 72.f}}, Style::Normal, {}, closePanel);
    // The panel has a grid of its own, apart from the page's rows, so that the keys move among its
    // three controls only. It is shared because it has to outlive this function along with the
    // controls attached to it.
    auto paramGrid = std::make_shared<NavigationGrid>();
    for (eng::ui::Selectable* control : {static_cast<eng::ui::Selectable*>(mm.ArmorSld[s].get()),
                                         static_cast<eng::ui::Selectable*>(mm.SizeSld[s].get()),
                                         static_cast<eng::ui::Selectable*>(mm.resetBtn[s].get())}) {
        // One row for each control, as they stand one above the other: up and down move between
        // them.
        paramGrid->addRow();
        GridNavigator::attach(paramGrid, control);
    }
    param->gameObject().SetActive(false);
    mm.paramPanel[s] = &param->gameObject();

    eng::ui::Image* colours = w.panel(c, "colorPanel", {kCentre, {0.f, kPanelY}, kPanelSize}, MenuStyle::Panel, tint);
    eng::Transform* cp = &colours->gameObject().transform();
    auto colourGrid = std::make_shared<NavigationGrid>();
    for (int i = 0; i < kSwatches; ++i) {
        // Swatch 0 sits at (-155, 44). Swatch 7 is column 1 of the second row, at (-155 + 62, -30)
        // = (-93, -30). With 56 wide discs the step of 62 leaves gaps of 6.
        const Vec2 at{-155.f + (i % kSwatchesPerRow) * 62.f, i < kSwatchesPerRow ? 44.f : -30.f};
        eng::ui::Button* swatch = w.iconButton(cp, "Swatch" + std::to_string(i), w.art().disc(), {kCentre, at, {56.f, 56.f}},
                                               Style::Quiet, [m, slot, i] {
                                                   m->btn1SFX();
                                                   // The swatch's index is passed on as the colour
                                                   // set's index, so the two have to count in the same
                                                   // order.
                                                   m->chooseColorSet(slot, i);
                                               }, closePanel);
        // The preview tints the swatch's face: the disc on it, ringed in a light outline so a
        // dark colour still shows on the dark panel.
        eng::ui::Image* face = swatch->gameObject().GetComponent<eng::ui::Image>();
        eng::ui::Image* disc = swatch->gameObject().transform().Find("Icon")->gameObject().GetComponent<eng::ui::Image>();
        face->sprite = disc->sprite;
        // The icon is a child and would be drawn over the face, hiding the tint, so it is switched
        // off once the face has taken its sprite.
        disc->gameObject().SetActive(false);
        // A separate image, so tinting the face leaves the ring's colour alone.
        w.image(&swatch->gameObject().transform(), "Outline", {kCentre, {}, {56.f, 56.f}}, w.art().circleEdge(), kSwatchOutline);
        // Opens a grid row at swatches 0 and 6, matching the two rows on screen. It has to come
        // before attach, or swatch 6 would join the first row.
        if (i % kSwatchesPerRow == 0) colourGrid->addRow();
        GridNavigator::attach(colourGrid, swatch);
        if (i == 0) mm.FirstColorSelect[s] = &swatch->gameObject();
    }
    MenuWidgets::label(cp, "Caption", "COLOUR", {kCentre, {0.f, -92.f}, {200.f, 44.f}}, MenuStyle::CaptionSize, MenuStyle::Caption,
                       Align::MiddleCenter, true);
    colours->gameObject().SetActive(false);
    mm.colorPanel[s] = &colours->gameObject();
}

// Builds one slot's card and hands its parts to the manager's arrays under the slot's index.
// Children made later are drawn over earlier ones, so the order of the blocks matters: face and
// strip, preview, arrows, flat robot and flag, and last the slot's panels.
void buildCard(MenuWidgets& w, eng::Transform* page, int slot, const MenuWidgets::Action& back, PageRows& rows) {
    MenuManager& mm = w.manager();
    MenuManager* m = &mm;
    // Centres the four cards on the page: slots 0 to 3 give x = -675, -225, 225 and 675.
    const Vec2 at{(slot - 1.5f) * kCardStep, kCardsY};
    const eng::Color tint = MenuStyle::SlotColour[slot];

    // What an unused slot shows.
    eng::ui::Image* empty = w.panel(page, "EmptySlot" + std::to_string(slot + 1), {kCentre, at, kCardSize},
                                    MenuStyle::EmptyCard, MenuStyle::PanelEdge.withAlpha(0.5f));
    // This panel comes before the card among the page's children and has the same place and size,
    // so a shown card covers it and a hidden one uncovers it. Nothing has to switch the panel
    // itself.
    empty->raycastTarget = false;
    MenuWidgets::label(&empty->gameObject().transform(), "Text", "OPEN SLOT", {kCentre, {0.f, 20.f}, {380.f, 60.f}},
                       MenuStyle::LabelSize, MenuStyle::Caption.withAlpha(0.7f), Align::MiddleCenter, true);
    MenuWidgets::label(&empty->gameObject().transform(), "Hint", "ADD A CPU OR A PLAYER", {kCentre, {0.f, -30.f}, {380.f, 44.f}},
                       MenuStyle::SmallSize, MenuStyle::Caption.withAlpha(0.5f), Align::MiddleCenter);

    // The slot itself; the character's picture is put at its centre.
    eng::GameObject* card = MenuWidgets::node(page, "robotUI" + std::to_string(slot + 1), {kCentre, at, kCardSize});
    eng::Transform* c = &card->transform();
    eng::ui::Image* face = w.panel(c, "Card", {kCentre, {}, kCardSize}, MenuStyle::Card, tint);
    face->raycastTarget = false;
    w.image(c, "Strip", {kCentre, {0.f, kCardSize.y * 0.5f - 42.f}, {kCardSize.x - 24.f, 62.f}},
            w.art().box({kCardSize.x - 24.f, 62.f}, 16.f, tint, tint * 0.8f, tint, 0.f));
    // Left empty here: MenuPreview::refreshLabel writes the person or computer label into it while
    // the slot has a preview.
    mm.typeTxt[static_cast<size_t>(slot)] =
        MenuWidgets::label(c, "typeTxt", "", {kCentre, {0.f, kCardSize.y * 0.5f - 42.f}, {380.f, 56.f}}, MenuStyle::LabelSize,
                           MenuStyle::Text, Align::MiddleCenter, true);

    // The button that opens the character chooser for the slot (bound by the chooser window).
    rows.rows[PageRows::Choosers].push_back(
        w.iconButton(c, std::string(MenuPages::ChooserButtonName), w.art().cards(),
                     {kCentre, {kCardSize.x * 0.5f - 50.f, kCardSize.y * 0.5f - 42.f}, {64.f, 52.f}}, Style::Quiet, {}, back));

    // The character's preview goes here, under the slot's panels.
    mm.previewHolder[static_cast<size_t>(slot)] = MenuWidgets::node(c, "Preview", {kCentre, {}, {300.f, 300.f}});

    // One handler serves both arrows, with -1 for the previous character and 1 for the next.
    auto character = [m, slot](int step) {
        m->selectArrowSFX();
        m->stepCharacter(slot, step);
    };
    eng::ui::Button* previous = w.iconButton(c, "CharLeft", w.art().chevron(true), {kCentre, {-kCardSize.x * 0.5f + 48.f, 20.f}, kArrow},
                                             Style::Quiet, [character] { character(-1); }, back);
    eng::ui::Button* next = w.iconButton(c, "CharRight", w.art().chevron(false), {kCentre, {kCardSize.x * 0.5f - 48.f, 20.f}, kArrow},
                                         Style::Quiet, [character] { character(1); }, back);
    rows.rows[PageRows::CharacterArrows].push_back(previous);
    rows.rows[PageRows::CharacterArrows].push_back(next);
    const auto s = static_cast<size_t>(slot);
    // Both arrows lie wholly behind the slot's open panels, so the manager is given them as a
    // pair.
    mm.underPanels[s] = {eng::Ref<eng::GameObject>(&previous->gameObject()), eng::Ref<eng::GameObject>(&next->gameObject())};
    mm.characterArrow[s] = &next->gameObject();

    // The colour: the flat robot between its arrows; the fighter takes the same colour set.
    auto colour = [m, slot](int step) {
        m->selectArrowSFX();
        m->setColorPlayer(slot, step);
        // setColorPlayer takes a step while setColorPl takes an index, so the index is read back
        // with colourOf after the step. Read before it, the fighter would trail the flat robot by
        // one press.
        m->setColorPl(slot, colourOf(slot));
    };
    rows.rows[PageRows::ColourArrows].push_back(w.iconButton(c, "ColorLeft", w.art().chevron(true), {kCentre, {-150.f, kBottomRowY}, kSmallArrow},
                                                             Style::Quiet, [colour] { colour(-1); }, back));
    rows.rows[PageRows::ColourArrows].push_back(w.iconButton(c, "ColorRight", w.art().chevron(false), {kCentre, {30.f, kBottomRowY}, kSmallArrow},
                                                             Style::Quiet, [colour] { colour(1); }, back));
    // Midway between the colour arrows at -150 and 30. Their inner edges are at -119 and -1 and
    // the robot spans -105 to -15, which leaves 14 units on each side.
    eng::GameObject* flat = MenuWidgets::node(c, "FlatRobot", {kCentre, {-60.f, kBottomRowY}, {90.f, 110.f}});
    MenuManager::FlatPicture& picture = flatOf(mm, slot);
    for (int i = 0; i < MenuManager::ImagesPerPicture; ++i) {
        const FlatPart& part = kFlatParts[i];
        // Entry 5 of kFlatParts is the shoulder, the one part drawn as a disc. If the table is
        // reordered, this number has to follow.
        const bool round = i == 5;
        picture[static_cast<size_t>(i)] = w.image(&flat->transform(), "Part" + std::to_string(i), {kCentre, part.at, part.size},
                                                  round ? w.art().disc() : w.art().roundPart());
    }

    // The team flag, shown in team mode and painted in the team's colour; a press moves the
    // slot to the next team.
    const Vec2 flagSize{96.f, 84.f};
    eng::ui::Button* flag = w.iconButton(c, "Team", w.art().flag(), {kCentre, {140.f, kBottomRowY}, flagSize}, Style::Quiet,
                                         [m, slot] {
                                             m->btn1SFX();
                                             m->setCharacterTeam(slot);
                                         }, back, MenuStyle::City);
    auto* flagFace = flag->gameObject().GetComponent<eng::ui::Image>();
    // Replaces the button's own face with a white one, because a tint multiplies the picture:
    // white takes on the team's colour unchanged, and the grey of 200 comes out at 200 / 255,
    // about 78 percent of it.
    flagFace->sprite = w.art().box(flagSize, 20.f, eng::Color::white(), eng::Color::FromBytes(200, 200, 200),
                                   eng::Color::white(), 3.f);
    mm.teamIcon[static_cast<size_t>(slot)] = flagFace;
    // The flag stands right of the colour arrows at the same height, so it joins their row and
    // goes in after them.
    rows.rows[PageRows::ColourArrows].push_back(flag);

    // Called after the card's other parts so that the parameter and colour panels open on top of
    // the preview and the arrows.
    buildSlotControls(w, c, slot, back, rows);

    // The whole slot hangs from this object, so the one switch hides it all and leaves the
    // open-slot panel in view.
    card->SetActive(false);
    mm.robotUI[static_cast<size_t>(slot)] = card;
}

// Fills the band in three columns and adds its controls to the last three page rows. Those rows
// are kept from left to right by the order of the code, so the map, team and practice blocks have
// to stay after the first column's, and the fight button after them all.
void buildSettings(MenuWidgets& w, eng::Transform* page, const MenuWidgets::Action& back, PageRows& rows) {
    MenuManager& mm = w.manager();
    MenuManager* m = &mm;
    eng::ui::Image* band = w.panel(page, "Settings", {kBottom, {0.f, kBandY}, kBandSize}, MenuStyle::Panel, MenuStyle::PanelEdge);
    eng::Transform* b = &band->gameObject().transform();
    // Groups span the band's width, so their controls are placed in the band's own coordinates.
    auto row = [b](const std::string& name, int r) {
        return &MenuWidgets::node(b, name, {kCentre, {0.f, kRow[r]}, {kBandSize.x, 84.f}})->transform();
    };
    // Captions are 240 wide and start at their left edge, so the text begins 120 units before
    // these centres: at -910, which is 20 inside the band's edge, and at -57.
    constexpr float kCaptionA = -790.f, kCaptionB = 63.f;

    // Column one: players, computer opponents, handedness.
    eng::Transform* players = row("Players", 0);
    caption(players, "PLAYERS", {kCaptionA, 0.f});
    auto* mark = players->gameObject().AddComponent<ChosenCountMark>();
    mark->normalFace = w.face(kSquare, Style::Normal);
    mark->chosenFace = w.face(kSquare, Style::Accent);
    // n is the number of players itself, so it starts at one, while the mark's choices start at
    // zero. The first button is at -625 and the second at -530; 88 wide, they stand 7 units apart.
    for (int n = 1; n <= ChosenCountMark::Choices; ++n) {
        eng::ui::Button* count = w.button(players, "Players" + std::to_string(n), std::to_string(n),
                                          {kCentre, {-625.f + (n - 1) * 95.f, 0.f}, kSquare}, Style::Normal, [m, n] {
                                              m->btn1SFX();
                                              m->setNumPlayer(n);
                                          }, back);
        mark->choices[static_cast<size_t>(n - 1)] = {eng::Ref<eng::ui::Image>(count->gameObject().GetComponent<eng::ui::Image>()),
                                                     eng::Ref<eng::ui::Text>(count->gameObject().GetComponentInChildren<eng::ui::Text>())};
        rows.rows[PageRows::PlayersAndMap].push_back(count);
    }

    eng::Transform* computers = row("Computers", 1);
    caption(computers, "OPPONENTS", {kCaptionA, 0.f});
    eng::GameObject* cpuGroup = MenuWidgets::node(computers, "cpuSett", {kCentre, {}, {kBandSize.x, 84.f}});
    eng::Transform* g = &cpuGroup->transform();
    eng::ui::Button* fewer = w.iconButton(g, "Fewer", w.art().chevron(true), {kCentre, {-625.f, 0.f}, kSquare}, Style::Normal, [m] {
        m->selectArrowSFX();
        m->cpuChange(-1);
    }, back);
    // The 130 wide value spans -567 to -437, between the arrows' inner edges at -581 and -424.
    mm.cpuTxt = value(g, "cpuTxt", {-502.f, 0.f}, 130.f);
    // A size smaller than the other values, so that the arrows' focus frames keep clear of it.
    mm.cpuTxt->fontSize = MenuStyle::CaptionSize;
    eng::ui::Button* level = w.button(g, "Difficulty", "", {kCentre, {-205.f, 0.f}, {210.f, 76.f}}, Style::Normal, [m] {
        m->btn1SFX();
        m->setDifficultyCPU();
    }, back);
    // The button is made with an empty caption, and its text child is kept so that the manager can
    // write the level into it. The team and touch pad buttons work the same way.
    mm.cpuSettingTxt = level->gameObject().GetComponentInChildren<eng::ui::Text>();
    mm.cpuSett = cpuGroup;
    // Hangs from the row and not from cpuSett: hiding that group takes away the fewer arrow, the
    // count and the level, but leaves this arrow, which the manager holds separately as cpuBtn.
    eng::ui::Button* more = w.iconButton(computers, "cpuBtn", w.art().chevron(false), {kCentre, {-380.f, 0.f}, kSquare},
                                         Style::Normal, [m] {
                                             m->selectArrowSFX();
                                             m->cpuChange(1);
                                         }, back);
    mm.cpuBtn = &more->gameObject();
    // Listed by position, -625, -380 and -205, not in the order they were made. The casts give the
    // list one element type.
    for (eng::ui::Selectable* control : {static_cast<eng::ui::Selectable*>(fewer), static_cast<eng::ui::Selectable*>(more),
                                         static_cast<eng::ui::Selectable*>(level)})
        rows.rows[PageRows::OpponentsAndTeams].push_back(control);

    // Where a single player's touch pad goes; offered only to one player.
    // The caption stands beside the button, not in it, so that it keeps its place while the
    // focused button grows; both are shown and hidden together.
    eng::Transform* hands = row("Hands", 2);
    eng::GameObject* handGroup = MenuWidgets::node(hands, "rightyLeftyBtn", {kCentre, {}, {kBandSize.x, 84.f}});
    caption(&handGroup->transform(), "TOUCH PAD", {kCaptionA, 0.f});
    eng::ui::Button* hand = w.button(&handGroup->transform(), "handBtn", "", {kCentre, {-400.f, 0.f}, {480.f, 76.f}},
                                     Style::Normal, [m] {
                                         m->btn1SFX();
                                         m->setLeftyRighty();
                                     }, back);
    eng::Transform* ht = &hand->gameObject().transform();
    eng::ui::Text* handText = hand->gameObject().GetComponentInChildren<eng::ui::Text>();
    RectTransform* handRect = RectTransform::Of(handText->gameObject());
    // Makes room for the pad picture inside the button: the text now spans -230 to 106, and the
    // picture's box begins at 170 - 55 = 115.
    handRect->setSizeDelta({336.f, 60.f});
    handRect->setAnchoredPosition({-62.f, 2.f});
    mm.rightLeftyTxt = handText;
    eng::GameObject* padBox = MenuWidgets::node(ht, "PadPreview", {kCentre, {170.f, 0.f}, {110.f, 60.f}});
    w.image(&padBox->transform(), "Line", {kCentre, {0.f, -5.669f}, {108.f, 4.f}}, nullptr, MenuStyle::Caption.withAlpha(0.5f));
    // The ring sits on the line, at the same height, and starts at the right: its edge is at
    // 32.239 + 22 = 54.239, just inside the box's half width of 55.
    eng::ui::Image* pad = w.image(&padBox->transform(), "joystickUI", {kCentre, {32.239f, -5.669f}, {44.f, 44.f}}, w.art().ring(),
                                  MenuStyle::AccentLight);
    mm.joystickUI = &pad->gameObject();
    mm.rightyLeftyBtn = handGroup;
    rows.rows[PageRows::HandsAndMode].push_back(hand);

    // Column two: map, teams, practice.
    eng::GameObject* mapGroup = MenuWidgets::node(b, "mapSelect", {kCentre, {0.f, kRow[0]}, {kBandSize.x, 84.f}});
    eng::Transform* mg = &mapGroup->transform();
    caption(mg, "MAP", {kCaptionB, 0.f});
    rows.rows[PageRows::PlayersAndMap].push_back(w.iconButton(mg, "MapLeft", w.art().chevron(true), {kCentre, {92.f, 0.f}, kSquare},
                                                              Style::Normal, [m] {
                                                                  m->selectArrowSFX();
                                                                  m->mapChange(-1);
                                                              }, back));
    // Centred between the map arrows at 92 and 460. Its 272 units span 140 to 412, 4 units clear
    // of each arrow's button.
    mm.mapTxt = value(mg, "mapTxt", {276.f, 0.f}, 272.f);
    // Small enough that the longest name keeps clear of the arrows' focus frames.
    mm.mapTxt->fontSize = kMapNameSize;
    rows.rows[PageRows::PlayersAndMap].push_back(w.iconButton(mg, "MapRight", w.art().chevron(false), {kCentre, {460.f, 0.f}, kSquare},
                                                              Style::Normal, [m] {
                                                                  m->selectArrowSFX();
                                                                  m->mapChange(1);
                                                              }, back));
    // Caption, arrows and name share this one group, so the map choice can be shown or hidden as a
    // whole.
    mm.mapSelect = mapGroup;

    eng::GameObject* teamGroup = MenuWidgets::node(b, "teamSett", {kCentre, {0.f, kRow[1]}, {kBandSize.x, 84.f}});
    caption(&teamGroup->transform(), "TEAMS", {kCaptionB, 0.f});
    // Switching team mode also gives the slots the matching default split.
    // Far enough right of its caption that the focused button and its ring keep clear of it.
    eng::ui::Button* teams = w.button(&teamGroup->transform(), "TeamMode", "", {kCentre, {310.f, 0.f}, {380.f, 76.f}},
                                      Style::Normal, [m] {
                                          m->btn1SFX();
                                          m->setTeamMode(0);
                                          // Has to follow setTeamMode, since the split is chosen
                                          // to match the mode that call has just set.
                                          m->setTeamMechData();
                                      }, back);
    mm.teamTxt = teams->gameObject().GetComponentInChildren<eng::ui::Text>();
    rows.rows[PageRows::OpponentsAndTeams].push_back(teams);
    mm.teamSett = teamGroup;

    core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    // Mode 0 is practice, the same coding the toggle below writes: 0 when on, 1 when off. Without
    // a game state the page starts as practice.
    const bool practice = !gs || gs->GameMode == 0;
    eng::Transform* modes = row("Mode", 2);
    eng::ui::Toggle* mode = w.toggle(modes, "Practice", "PRACTICE", {kCentre, {40.f, 0.f}, {300.f, 60.f}}, [m](bool on) {
        m->btn1SFX();
        m->setGameMode(on ? 0 : 1);
    }, back);
    // Sets the toggle without running its handler, which would play the click and set the game
    // mode while the page is still being built.
    mode->SetIsOnWithoutNotify(practice);
    rows.rows[PageRows::HandsAndMode].push_back(mode);
    eng::ui::Text* still = MenuWidgets::label(modes, "practiceMode", "CPU FIGHTERS STAND STILL", {kCentre, {352.f, 0.f}, {240.f, 70.f}},
                                              MenuStyle::SmallSize, MenuStyle::Caption, Align::MiddleLeft);
    // Starts in step with the toggle. The manager gets the hint as practiceMode to keep it so when
    // the mode changes.
    still->gameObject().SetActive(practice);
    mm.practiceMode = &still->gameObject();

    // Column three: the fight button.
    eng::ui::Button* fight = w.button(b, "fightBtn", "FIGHT!", {kCentre, {720.f, 0.f}, {360.f, 250.f}}, Style::Accent, [m] {
        m->btn1SFX();
        m->MatchGo();
    }, back);
    mm.fightBtn = &fight->gameObject();
    // The fight button spans the band's three rows.
    for (auto r : {PageRows::PlayersAndMap, PageRows::OpponentsAndTeams, PageRows::HandsAndMode}) rows.rows[r].push_back(fight);
}

}  // namespace

// Builds the page from the top down and leaves it hidden. The cards and the settings only collect
// their controls in PageRows; the navigation grid is made from the full rows at the end.
// buildMenuScene runs this before buildChooserWindow, which binds the chooser buttons made here.
void MenuPages::buildSelection(MenuWidgets& w, eng::Transform* root) {
    MenuManager& mm = w.manager();
    MenuManager* m = &mm;
    eng::GameObject* page = MenuWidgets::node(root, "selectPage", {});
    RectTransform::Of(page)->stretchToParent();
    eng::Transform* p = &page->transform();
    mm.selectPage = page;

    // Serves as the back button's press and as the cancel action of the page's controls outside
    // the slot panels. It does nothing once a match is starting, so the page cannot be left
    // halfway. The focus moves last, when the main page is showing again.
    MenuWidgets::Action back = [m] {
        if (m->matchStarting()) return;
        m->btn1SFX();
        m->setSelectionPage(false);
        m->showMapObj(false);
        m->setMainPage(true);
        m->select1PlayerButton();
    };
    PageRows rows;
    rows.rows[PageRows::Back].push_back(w.button(p, "Back", "BACK", {kTopLeft, {150.f, -80.f}, {230.f, 86.f}}, Style::Quiet, back, back));
    MenuWidgets::shadowedLabel(p, "Title", "CHOOSE YOUR FIGHTERS", {kTop, {0.f, -80.f}, {1300.f, 100.f}},
                               MenuStyle::HeadingSize, MenuStyle::Text, 4.f);

    // Slots go in from left to right, because the four cards share the same page rows.
    for (int slot = 0; slot < MenuManager::SlotCount; ++slot) buildCard(w, p, slot, back, rows);
    buildSettings(w, p, back, rows);
    auto grid = std::make_shared<NavigationGrid>();
    for (const auto& row : rows.rows) {
        // Each row is opened before its controls are attached, and the rows follow the enum, so
        // the grid matches the screen from top to bottom.
        grid->addRow();
        for (eng::ui::Selectable* control : row) GridNavigator::attach(grid, control);
    }
    page->SetActive(false);
}

}  // namespace content
