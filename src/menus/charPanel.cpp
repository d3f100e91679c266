/*
 * Runs the character chooser: a routine builds the cards a few per frame, and a window slides in
 * for the player slot that opened it. Each card's lock state is worked out from the saved
 * experience and owned ids when the card is built, and that decides whether a tap shows the unlock
 * hint or selects the character. OpenWindow stores the slot in playerSel, which selectCharacter
 * later reads to tell MenuManager whose character changes. Awake must record the window's resting
 * place before the first opening moves it, as each slide ends there.
 */
#include "menus/charPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/SaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "menus/ItemExp_UI.h"
#include "menus/MenuManager.h"
#include "menus/MenuSettings.h"
#include "menus/RewardCard.h"

namespace menus {

namespace {

using eng::ui::RectTransform;
using Axis = RectTransform::Axis;

// Character icons that sit lower on this window's cards than on the other reward screens.
constexpr eng::Vec2 kLowIcon{0.f, -12.5f};
constexpr eng::Vec2 kApeIcon{0.f, -13.9f};

// Runs after RewardCard::show and overrides the position it left. The numbers listed here are ones
// for which RewardCard::placement gives no position, so the two sets do not compete.
void placeChooserIcon(ItemExp_UI& card, int amount) {
    eng::ui::Image* icon = card.iconImage.get();
    RectTransform* rt = icon ? RectTransform::Of(icon->gameObject()) : nullptr;
    if (!rt) return;
    switch (amount) {
    case 1:
    case 3:
    case 8:
    case 10: rt->setAnchoredPosition(kLowIcon); break;
    case 2: rt->setAnchoredPosition(kApeIcon); break;
    default: break;
    }
    // Their size stays the one every character icon starts from.
}

}  // namespace

// ---- Levels and the lock rule ----------------------------------------------------------------------

int charPanel::levelOf(float xp) {
    // Converting NaN or an infinity to int is undefined, so these count as level 0. Otherwise ten
    // points make a level: 37 gives 3.
    if (!std::isfinite(xp)) return 0;
    return static_cast<int>(std::trunc(xp / 10.f));
}

// Integer division drops the remainder as levelOf does, so 45 gives 4.
int charPanel::unlockLevelOf(int requiredXp) { return requiredXp / 10; }

bool charPanel::isLocked(const core::RewardDefinition& entry, float xp, const std::vector<std::string>& owned) {
    // Reaching the requirement exactly is enough: 30 points open an entry that needs 30. Below it,
    // the entry is open only if its id is among the owned ones.
    if (!(xp < static_cast<float>(entry.requiredXp))) return false;
    return std::find(owned.begin(), owned.end(), entry.rewardId) == owned.end();
}

bool charPanel::typeLocked(int type) const {
    const core::SaveManager* save = core::SaveManager::Instance.get();
    static const std::vector<std::string> kNone;
    // The first matching entry decides, and a type with no entry counts as open. Without a save
    // manager the test uses zero experience and no owned ids, so an entry with a positive
    // requirement is locked.
    for (const core::RewardDefinition& entry : characterList.rewards)
        if (entry.rewardType == core::RewardType::Character && entry.amount == type &&
            entry.rewardId != Settings::NeverChosenCharacterId)
            return isLocked(entry, save ? save->debugXp : 0.f, save ? save->debugOwnedCharacterIds : kNone);
    return false;
}

// ---- Start ---------------------------------------------------------------------------------------

void charPanel::Awake() {
    if (RectTransform* w = windowRect()) home_ = w->anchoredPosition();
}

void charPanel::Start() {
    if (eng::ui::ScrollRect* s = scrollRect.get()) {
        // A scroll rect without a viewport of its own stands in for it.
        viewport = s->viewport ? s->viewport : eng::Ref<eng::GameObject>(&s->gameObject());
        content = s->content;
    }
    StartRoutine(buildCharacterRows());
}

void charPanel::OnDestroy() {
    // Stopped here so that the slide does not go on moving the window after this component is
    // gone.
    if (openTween_) openTween_->Kill();
    openTween_.reset();
}

// ---- Cards ---------------------------------------------------------------------------------------

eng::Routine charPanel::buildCharacterRows() {
    if (!prefabItem) {
        eng::Log::Error("charPanel: no card template; the character chooser stays empty");
        co_return;
    }
    // One place per entry, so cards_ shares its indices with the reward list; an entry that gets
    // no card leaves its place empty.
    cards_.assign(characterList.rewards.size(), {});
    for (int i = 0; i < static_cast<int>(characterList.rewards.size()); ++i) {
        // The content may be destroyed between frames. The routine then ends with rowsBuilt_ still
        // false.
        if (!contentGO) co_return;
        // Read afresh at every step: the save manager may be gone meanwhile.
        const core::SaveManager* save = core::SaveManager::Instance.get();
        static const std::vector<std::string> kNone;
        buildCard(i, characterList.rewards[static_cast<size_t>(i)], save ? save->debugXp : 0.f,
                  save ? save->debugOwnedCharacterIds : kNone);
        // The first card has a frame to itself, as 0 passes the test. If CardsPerFrame were 4, the
        // next frames would build cards 1 to 4, then 5 to 8.
        if (i % CardsPerFrame == 0) co_await eng::NextFrame{};
    }
    rowsBuilt_ = true;
    co_await eng::WaitForSeconds{EndDelay};
}

bool charPanel::hasFighter(const core::RewardDefinition& entry) const {
    if (entry.rewardId == Settings::NeverChosenCharacterId) return true;
    // Character numbers start at 1 and addresses at 0, so number 3 reads address 2, and number 0
    // becomes -1 and is refused.
    const int index = entry.amount - 1;
    if (index < 0 || index >= static_cast<int>(fighterAddresses.size())) return false;
    const std::string& address = fighterAddresses[static_cast<size_t>(index)];
    return !address.empty() && eng::Assets::registry().isRegistered(address);
}

void charPanel::buildCard(int index, const core::RewardDefinition& entry, float xp, const std::vector<std::string>& owned) {
    if (!hasFighter(entry)) {
        eng::Log::Info("charPanel: ", entry.displayName, " (type ", entry.amount, ") has no fighter yet; no card");
        return;
    }
    eng::GameObject* parent = contentGO.get();
    eng::GameObject* go = eng::Instantiate(prefabItem, {}, 0.f, &parent->transform());
    if (!go) return;
    ItemExp_UI* card = go->GetComponent<ItemExp_UI>();
    if (!card) {
        eng::Log::Error("charPanel: the card template has no ItemExp_UI; ", entry.displayName, " is left out");
        // The clone is already under the content, so it is removed rather than left there as an
        // unfilled card.
        eng::Destroy(go);
        return;
    }
    cards_[static_cast<size_t>(index)] = card;
    // placed_ counts the cards made, not the entries, so a skipped entry leaves no gap in the
    // grid.
    placeCard(*go, placed_++);

    // Name, background colour, the glow of fire and ice, and the icon, as every reward card.
    RewardCard::show(*card, entry);
    eng::ui::Image* bg = card->backgroundImage.get();
    // The first card's light takes the background colour unless its variant has a glow. This has
    // to come before the lock step greys the background, or the light would turn grey too.
    if (index == 0 && bg)
        if (eng::ui::Image* light = card->bgLight.get())
            if (!RewardCard::glow(entry.variantType)) light->color = bg->color;
    // Mirrors the name about its anchor: (0, 20) becomes (0, -20). Doing it twice would undo it,
    // so it belongs here, where each clone passes once.
    if (eng::ui::Text* name = card->rewardName.get())
        if (RectTransform* rt = RectTransform::Of(name->gameObject())) rt->setAnchoredPosition(rt->anchoredPosition() * -1.f);
    if (entry.rewardType == core::RewardType::Character) placeChooserIcon(*card, entry.amount);

    eng::ui::Image* outline = card->contour.get();
    std::function<void()> click;
    if (isLocked(entry, xp, owned)) {
        if (outline) outline->color = LockedGrey;
        if (eng::ui::Image* icon = card->iconImage.get()) icon->color = LockedIcon;
        if (bg) bg->color = LockedGrey;
        // Captures the index, not the entry, so the hint looks the entry up again when tapped. The
        // id that can't be chosen gets no handler while locked.
        if (entry.rewardId != Settings::NeverChosenCharacterId) click = [this, index] { showUnlockHint(index); };
    } else {
        const int type = entry.amount;
        click = [this, type] { selectCharacter(type); };
    }
    // Without a handler the card gets no button at all.
    if (!click) return;
    auto* button = go->AddComponent<eng::ui::Button>();
    if (outline) {
        button->targetGraphic = outline;
        // The outline has to accept raycasts for taps on it to reach the button.
        outline->raycastTarget = true;
    }
    button->onClick.add(this, std::move(click));
}

void charPanel::placeCard(eng::GameObject& card, int place) {
    // At least one column, since zero would divide by zero below. With 4 columns, place 5 lands in
    // row 1, column 1.
    const int perRow = std::max(columns, 1);
    const int row = place / perRow, col = place % perRow;
    const eng::Vec2 at{firstCardAt.x + static_cast<float>(col) * cardSpacing.x,
                       firstCardAt.y - static_cast<float>(row) * cardSpacing.y};
    RectTransform* rt = RectTransform::Of(&card);
    if (!rt) return;
    rt->setAnchoredPosition(at);
    // The content grows downwards to hold the row, with the padding under it.
    RectTransform* c = RectTransform::Of(contentGO.get());
    // y falls as rows go down, hence the minus sign. A card at y -300 and 100 high with a padding
    // of 20 needs 420. The content only ever grows here, so a card in a row that already fits
    // changes nothing.
    const float bottom = -at.y + rt->size().y + contentPadding;
    if (c && c->rect().height < bottom) c->SetSizeWithCurrentAnchors(Axis::Vertical, bottom);
}

eng::Color charPanel::getColIcon(int index) const {
    if (index < 0 || index >= static_cast<int>(characterList.rewards.size())) {
        eng::Log::Warn("charPanel: no character at ", index, "; its colour is the plain one");
        // -1 matches no variant, so colour() falls through its switch to the plain blue.
        return RewardCard::colour(static_cast<core::WeaponVariantType>(-1), core::RewardType::Character);
    }
    return RewardCard::colour(characterList.rewards[static_cast<size_t>(index)]);
}

// ---- Taps ------------------------------------------------------------------------------------------

void charPanel::showUnlockHint(int index) {
    if (index < 0 || index >= static_cast<int>(characterList.rewards.size())) return;
    const core::RewardDefinition& entry = characterList.rewards[static_cast<size_t>(index)];
    eng::ui::Text* t = title.get();
    if (!t) return;
    t->color = HintColour;
    t->text = std::string(Settings::UnlockHintLeadIn) + entry.displayName + std::string(Settings::UnlockHintLevel) +
              std::to_string(unlockLevelOf(entry.requiredXp));
}

void charPanel::selectCharacter(int type) {
    if (MenuManager* mm = MenuManager::instance.get()) {
        // A slot outside 0 to 3 changes no character, yet the click still sounds and the window
        // still closes.
        switch (playerSel) {
        case 0: mm->setCharacter1(type); break;
        case 1: mm->setCharacter2(type); break;
        case 2: mm->setCharacter3(type); break;
        case 3: mm->setCharacter4(type); break;
        default: break;
        }
        mm->btn1SFX();
    } else {
        eng::Log::Warn("charPanel: no menu controller; the choice changes no slot");
    }
    CloseWindow();
}

// ---- Window ----------------------------------------------------------------------------------------

RectTransform* charPanel::windowRect() const { return RectTransform::Of(window.get()); }

float charPanel::slideDistance() const {
    // The root canvas (the last one going up): its rectangle is the screen in canvas units.
    RectTransform* root = nullptr;
    // No break at the first canvas: later ones overwrite it until the outermost remains. Without a
    // canvas the distance is 0 and the window opens in place.
    for (eng::Transform* t = windowRect(); t; t = t->parent())
        if (t->gameObject().GetComponent<eng::ui::Canvas>()) root = RectTransform::Of(t->gameObject());
    return root ? root->size().x : 0.f;
}

bool charPanel::panelShown() const {
    const eng::GameObject* go = panel ? panel.get() : &gameObject();
    return go->activeSelf();
}

void charPanel::showPanel(bool shown) {
    // Without a separate panel, the component's own object is the one switched.
    eng::GameObject* go = panel ? panel.get() : &gameObject();
    if (go->activeSelf() != shown) go->SetActive(shown);
}

void charPanel::OpenWindow(int slot) {
    playerSel = slot;
    const core::SaveManager* save = core::SaveManager::Instance.get();
    if (eng::ui::Text* level = lv.get())
        level->text = std::string(Settings::LevelLeadIn) + std::to_string(levelOf(save ? save->debugXp : 0.f));
    if (eng::ui::Text* t = title.get()) {
        // Undoes the colour and text that showUnlockHint may have left from the last visit.
        t->color = TitleColour;
        t->text = std::string(Settings::ChooserTitle);
    }
    isOpening = true;
    showPanel(true);
    RectTransform* w = windowRect();
    if (!w) return;
    // A slide still running from an earlier opening would pull the window away from the start
    // position set below.
    eng::tween::Kill(w);
    if (openTween_) openTween_->Kill();
    // Slots 1 and 3 come in from the right, 0 and 2 from the left.
    const float side = slot == 1 || slot == 3 ? 1.f : -1.f;
    // On a canvas 1920 wide, slot 1 starts 1920 to the right of home_ and slot 2 starts 1920 to
    // the left.
    w->setAnchoredPosition(home_ + eng::Vec2{side * slideDistance(), 0.f});
    openTween_ = eng::tween::AnchorPos(*w, home_, OpenTime);
    openTween_->SetEase(eng::tween::Ease::OutCubic);
}

void charPanel::CloseWindow() {
    isOpening = false;
    // The window may stop partway through its slide; that does no harm, as OpenWindow sets its
    // position afresh.
    if (RectTransform* w = windowRect()) eng::tween::Kill(w);
    showPanel(false);
}

}  // namespace menus
