// The character chooser: a window over the selection page with a title, the player's level, a
// scroll view of fighter cards and a close button. Each slot card's chooser button opens it for
// its slot; a card in colour chooses that fighter for the slot, a grey one writes its unlock
// level in the title. The keys and the pad move over the cards and the close button only; the
// close button and the back key close it and give the focus back to the slot's chooser button.
#include <cmath>
#include <memory>
#include <string>

#include "content/CharacterListContent.h"
#include "content/menu/FocusRing.h"
#include "content/menu/GridNavigator.h"
#include "content/menu/MenuPages.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/NavigationGrid.h"
#include "content/menu/RewardCardTemplate.h"
#include "core/GAME_STATE.h"
#include "core/MECHA_DATA_CLASS.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/ItemExp_UI.h"
#include "menus/MenuManager.h"
#include "menus/MenuSettings.h"
#include "menus/charPanel.h"

namespace content {

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using Align = eng::ui::Text::Alignment;
using Style = MenuWidgets::Style;
using menus::MenuManager;

constexpr Vec2 kTopLeft{0.f, 1.f}, kTopRight{1.f, 1.f}, kTop{0.5f, 1.f}, kCentre{0.5f, 0.5f};

constexpr Vec2 kWindowSize{1500.f, 820.f};
constexpr Vec2 kWindowAt{0.f, -20.f};
constexpr float kTitleY = -66.f;
constexpr float kTitleSize = 52.f;
// Cards: six to a row, the first hung from the content's top-left corner.
constexpr int kColumns = 6;
constexpr Vec2 kCardSpacing{230.f, 300.f};
constexpr float kCardMargin = 26.f;
constexpr float kCardTop = 30.f;
constexpr Vec2 kViewSize{kColumns * 230.f + 2.f * kCardMargin - 30.f, 640.f};
constexpr float kViewBottom = 36.f;
// The focus frame of a card stands further out than the first card's glow, in white.
constexpr float kFocusMargin = 14.f;
constexpr eng::Color kViewBack = eng::Color::FromBytes(12, 14, 34, 150);

eng::GameObject* stretched(eng::Transform* parent, const std::string& name) {
    eng::GameObject* go = MenuWidgets::node(parent, name, {});
    RectTransform::Of(go)->stretchToParent();
    return go;
}

// What the open window needs to move the focus: its panel, its close button, the slot
// cards' chooser buttons, the focus frame's picture for the cards.
struct Chooser {
    MenuManager* mm = nullptr;
    eng::Ref<menus::charPanel> panel;
    eng::Ref<eng::GameObject> closeBtn;
    eng::Ref<eng::GameObject> opener[MenuManager::SlotCount];
    eng::render::SpritePtr ring;

    eng::GameObject* openerOf(int slot) const {
        return slot >= 0 && slot < MenuManager::SlotCount ? opener[slot].get() : nullptr;
    }

    void close() {
        menus::charPanel* p = panel.get();
        if (!p || !p->isOpening) return;
        mm->btn1SFX();
        p->CloseWindow();
        mm->selectControl(openerOf(p->playerSel));
    }

    // A card's button joins the menu's look the first time the window opens with it: the focus
    // frame, the selection sound, the back key, and the focus going back to the slot after a choice.
    void prepareCard(eng::ui::Button& button, const std::shared_ptr<Chooser>& self) {
        eng::GameObject& go = button.gameObject();
        if (go.GetComponent<FocusRing>()) return;
        const Vec2 size = RectTransform::Of(go)->size() + Vec2{kFocusMargin, kFocusMargin} * 2.f;
        eng::GameObject* frame = MenuWidgets::node(&go.transform(), "Focus", {kCentre, {}, size});
        auto* im = frame->AddComponent<eng::ui::Image>();
        im->sprite = ring;
        im->raycastTarget = false;
        frame->SetActive(false);
        go.AddComponent<FocusRing>()->ring = frame;
        // Like the menu's other controls, a card shows its state by size (a little, so the top
        // row stays inside the view).
        button.transition = eng::ui::Selectable::Transition::Scale;
        button.scales.highlightedScale = 1.03f;
        button.scales.selectedScale = 1.05f;
        button.scales.pressedScale = 0.96f;
        auto* trigger = go.AddComponent<eng::ui::EventTrigger>();
        MenuManager* m = mm;
        std::weak_ptr<Chooser> weak = self;
        trigger->add(eng::ui::EventTriggerType::Select, [m](eng::ui::BaseEventData& e) { m->selectSFX(e); });
        trigger->add(eng::ui::EventTriggerType::Cancel, [weak](eng::ui::BaseEventData&) {
            if (auto c = weak.lock()) c->close();
        });
        button.onClick.add(m, [weak] {
            auto c = weak.lock();
            menus::charPanel* p = c ? c->panel.get() : nullptr;
            if (p && !p->isOpening) c->mm->selectControl(c->openerOf(p->playerSel));
        });
    }

    // The keys move over the close button and the clickable cards, row by row; the focus
    // starts on the slot's own fighter when it has a card, else on the first card.
    void open(int slot, const std::shared_ptr<Chooser>& self) {
        menus::charPanel* p = panel.get();
        if (!p) return;
        mm->btn1SFX();
        p->OpenWindow(slot);
        auto grid = std::make_shared<NavigationGrid>();
        grid->addRow();
        if (eng::GameObject* c = closeBtn.get()) GridNavigator::attach(grid, c->GetComponent<eng::ui::Button>());
        core::GAME_STATE* gs = core::GAME_STATE::instance.get();
        const core::MechaRef* record = gs && slot >= 0 && slot < MenuManager::SlotCount ? &gs->mechas[static_cast<size_t>(slot)] : nullptr;
        const int current = record && *record ? (*record)->typeMecha : -1;
        eng::GameObject* first = nullptr;
        eng::GameObject* own = nullptr;
        float rowY = NAN;
        const auto& list = p->characterList.rewards;
        for (size_t i = 0; i < p->cards().size() && i < list.size(); ++i) {
            menus::ItemExp_UI* card = p->cards()[i].get();
            eng::ui::Button* button = card ? card->gameObject().GetComponent<eng::ui::Button>() : nullptr;
            if (!button) continue;
            const float y = RectTransform::Of(card->gameObject())->anchoredPosition().y;
            if (!(y == rowY)) {
                grid->addRow();
                rowY = y;
            }
            prepareCard(*button, self);
            GridNavigator::attach(grid, button);
            if (!first) first = &button->gameObject();
            if (!own && list[i].amount == current && list[i].rewardId != menus::Settings::NeverChosenCharacterId)
                own = &button->gameObject();
        }
        eng::GameObject* focus = own ? own : (first ? first : closeBtn.get());
        mm->selectControl(focus);
    }
};

}  // namespace

void MenuPages::buildChooserWindow(MenuWidgets& w, eng::Transform* root) {
    MenuManager* mm = &w.manager();

    // The panel sits on an object that stays shown; the sheet under it is shown and hidden.
    eng::GameObject* holder = stretched(root, "charPanel");
    eng::GameObject* sheet = stretched(&holder->transform(), "CharacterChooser");
    eng::ui::Image* dim = w.image(&sheet->transform(), "Sheet", {}, nullptr, MenuStyle::Dim);
    RectTransform::Of(dim->gameObject())->stretchToParent();
    dim->raycastTarget = true;  // the page behind takes no clicks while it is open

    // The box's picture is painted at half its size (large textures draw wrongly on SDL's
    // software renderer) and drawn stretched.
    eng::ui::Image* box = w.image(&sheet->transform(), "ChooserWindow", {kCentre, kWindowAt, kWindowSize},
                                  w.art().box(kWindowSize * 0.5f, 15.f, MenuStyle::Panel, MenuStyle::Panel, MenuStyle::AccentLight, 2.f));
    box->raycastTarget = true;
    eng::Transform* bt = &box->gameObject().transform();
    eng::ui::Text* title = MenuWidgets::label(bt, "Title", std::string(menus::Settings::ChooserTitle),
                                              {kTop, {0.f, kTitleY}, {1000.f, 80.f}}, kTitleSize,
                                              menus::charPanel::TitleColour, Align::MiddleCenter, true);
    eng::ui::Text* level = MenuWidgets::label(bt, "Level", std::string(menus::Settings::LevelLeadIn) + "0",
                                              {kTopLeft, {170.f, kTitleY}, {250.f, 60.f}}, MenuStyle::LabelSize,
                                              MenuStyle::AccentLight, Align::MiddleLeft, true);

    eng::ui::ScrollRect* view = eng::ui::UiFactory::CreateScrollView(bt, "Cards", kViewSize, {kViewSize.x, kViewSize.y});
    RectTransform* vr = RectTransform::Of(view->gameObject());
    vr->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
    vr->setAnchoredPosition({0.f, kViewBottom + kViewSize.y * 0.5f});
    view->horizontal = false;
    view->vertical = true;
    view->movementType = eng::ui::ScrollRect::MovementType::Clamped;
    if (auto* back = view->gameObject().GetComponent<eng::ui::Image>()) back->color = kViewBack;

    auto* panel = holder->AddComponent<menus::charPanel>();
    panel->panel = sheet;
    panel->window = &box->gameObject();
    panel->scrollRect = view;
    panel->contentGO = view->content;
    panel->prefabItem = RewardCardTemplate::make(w.art(), RewardCardTemplate::Layout::IconBelow);
    panel->characterList = authoredCharacterList();
    panel->fighterAddresses = fighterAddresses();
    panel->title = title;
    panel->lv = level;
    panel->columns = kColumns;
    panel->cardSpacing = kCardSpacing;
    panel->firstCardAt = {kCardMargin + RewardCardTemplate::Size.x * 0.5f, -kCardTop};
    panel->contentPadding = kCardMargin;

    auto chooser = std::make_shared<Chooser>();
    chooser->mm = mm;
    chooser->panel = panel;
    const Vec2 cardFrame = RewardCardTemplate::Size + Vec2{kFocusMargin, kFocusMargin} * 2.f;
    chooser->ring = w.art().box(cardFrame, 22.f + kFocusMargin, eng::Color::clear(), eng::Color::clear(), eng::Color::white(), 6.f);
    std::weak_ptr<Chooser> weak = chooser;
    auto close = [chooser] { chooser->close(); };
    eng::ui::Button* closeBtn = w.button(bt, "chooserCloseBtn", "CLOSE", {kTopRight, {-150.f, kTitleY}, {240.f, 80.f}},
                                         Style::Accent, close, close);
    chooser->closeBtn = &closeBtn->gameObject();

    for (int slot = 0; slot < MenuManager::SlotCount; ++slot) {
        eng::GameObject* card = mm->robotUI[static_cast<size_t>(slot)].get();
        eng::Transform* t = card ? card->transform().Find(std::string(ChooserButtonName)) : nullptr;
        eng::ui::Button* opener = t ? t->gameObject().GetComponent<eng::ui::Button>() : nullptr;
        if (!opener) {
            eng::Log::Error("menu: slot ", slot + 1, " has no chooser button; its fighters are chosen by the arrows only");
            continue;
        }
        chooser->opener[slot] = &opener->gameObject();
        opener->onClick.add(mm, [weak, slot] {
            if (auto c = weak.lock()) c->open(slot, c);
        });
    }
    sheet->SetActive(false);
}

}  // namespace content
