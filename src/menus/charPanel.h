#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/RewardTrack.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace eng {
class GameObject;
namespace tween {
class Tween;
}
namespace ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace eng

namespace menus {

class ItemExp_UI;

// The character chooser of the selection page: a window opened for one slot, with a title, the
// player's level and a scrolling list of fighter cards. A fighter the player has reached or owns
// is in colour and chooses itself for the slot when tapped; a locked one is grey, and a tap on
// it writes in the title the level that unlocks it. The window slides in from its slot's side
// and closes at once after a choice. The cards are built once, when the panel starts, with the
// locked state of that moment (the menu scene is built anew after every match).
class charPanel : public eng::Component {
public:
    static constexpr int CardsPerFrame = 5;
    static constexpr float EndDelay = 0.5f;
    static constexpr float OpenTime = 0.3f;
    static constexpr eng::Color TitleColour{0.f, 1.f, 1.f, 1.f};
    static constexpr eng::Color HintColour{1.f, 0.5f, 0.f, 1.f};
    static constexpr eng::Color LockedGrey{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr eng::Color LockedIcon{0.f, 0.f, 0.f, 0.5f};

    // ---- Scene data -----------------------------------------------------------------------------
    // Cards are made as its children.
    eng::Ref<eng::GameObject> contentGO;
    // The card template (its root carries an ItemExp_UI).
    eng::TemplateRegistry::Builder prefabItem;
    // The selectable fighters in display order: `amount` is the character type handed to the
    // set-up and the icon number, `rewardId` the owned-character id, `requiredXp` the experience
    // that unlocks it.
    core::RewardTrack characterList;
    eng::Ref<eng::ui::Text> title;
    eng::Ref<eng::ui::Text> lv;
    // The slot the window was last opened for (0 to 3).
    int playerSel = -1;
    eng::Ref<eng::ui::ScrollRect> scrollRect;
    // Taken from the scroll view when the panel starts.
    eng::Ref<eng::GameObject> viewport, content;
    // Not used by this window.
    float markerPadding = 55.f;
    float animationTime = 0.35f;
    // The rectangle that slides.
    eng::Ref<eng::GameObject> window;
    // True while the window is open.
    bool isOpening = false;
    // The object shown and hidden with the window (this object when not set). The panel sits on
    // an object that stays active, so its card routine runs whatever the window does.
    eng::Ref<eng::GameObject> panel;
    // The fighter template of each character type (index = type - 1): an entry whose fighter is
    // not registered gets no card, since the match would quietly swap it for a random fighter.
    std::vector<std::string> fighterAddresses;
    // Where the cards go in the content: the first card's anchored position, the distance between
    // neighbouring cards, and the cards in a row. The content grows to hold every row.
    eng::Vec2 firstCardAt{0.f, 0.f};
    eng::Vec2 cardSpacing{220.f, 290.f};
    int columns = 5;
    float contentPadding = 20.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the window for a slot (0 to 3): the level, the title, the slide from the slot's side.
    void OpenWindow(int slot);
    // Hides the window at once.
    void CloseWindow();
    // The card colour of the list's entry at `index`.
    eng::Color getColIcon(int index) const;
    // Writes in the title which level unlocks the entry at `index`.
    void showUnlockHint(int index);
    // Gives the slot the window was opened for the character type, then closes the window.
    void selectCharacter(int type);

    // The player's level for an experience total, and the level that a requirement unlocks at.
    static int levelOf(float xp);
    static int unlockLevelOf(int requiredXp);
    // Whether an entry is locked for this experience and these owned ids.
    static bool isLocked(const core::RewardDefinition& entry, float xp, const std::vector<std::string>& owned);
    // Whether the fighter of a character type is locked now (by the save's experience and owned
    // ids); a type the list does not hold is not.
    bool typeLocked(int type) const;

    bool rowsBuilt() const { return rowsBuilt_; }
    eng::Vec2 homePosition() const { return home_; }
    bool panelShown() const;
    // The card made for each entry of the list (null for an entry that got none), in list order.
    const std::vector<eng::Ref<ItemExp_UI>>& cards() const { return cards_; }
    // The canvas width in canvas units, the distance of the side slide.
    float slideDistance() const;

private:
    eng::Routine buildCharacterRows();
    void buildCard(int index, const core::RewardDefinition& entry, float xp, const std::vector<std::string>& owned);
    bool hasFighter(const core::RewardDefinition& entry) const;
    void placeCard(eng::GameObject& card, int place);
    void showPanel(bool shown);
    eng::ui::RectTransform* windowRect() const;

    eng::Vec2 home_{};
    std::shared_ptr<eng::tween::Tween> openTween_;
    std::vector<eng::Ref<ItemExp_UI>> cards_;
    int placed_ = 0;
    bool rowsBuilt_ = false;
};

}  // namespace menus
