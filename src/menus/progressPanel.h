#pragma once
#include <memory>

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
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace eng

namespace core {
struct RewardDefinition;
}

namespace menus {

// The reward track window of the menu: one card per entry of the save manager's reward track,
// in track order, each where the marker stands at its experience and outlined in grey while that
// is not reached; under them a bar along the track with a marker at the player's experience, and
// a view that scrolls itself to the marker. The window slides up from below the screen and back down. The cards
// are built once, when the panel starts, a few per frame; the window only shows the progress.
class progressPanel : public eng::Component {
public:
    static constexpr int CardsPerFrame = 5;
    static constexpr float LayoutDelay = 0.5f;
    static constexpr float ScrollTime = 0.8f;
    static constexpr float HideDelay = 2.f;
    static constexpr float ReopenSpeedUp = 1.5f;
    static constexpr float CloseTimeFactor = 0.5f;

    // ---- Scene data -----------------------------------------------------------------------------
    // Cards are made as children of it.
    eng::Ref<eng::GameObject> contentGO;
    // The card template (its root carries an ItemExp_UI).
    eng::TemplateRegistry::Builder prefabItem;
    eng::Ref<eng::ui::ScrollRect> scrollRect;
    // Taken from the scroll view when the panel starts; the content's width is the track's length.
    eng::Ref<eng::GameObject> viewport, content;
    eng::Ref<eng::GameObject> currentXPMarker;
    // Free space at each end of the track (UI units).
    float markerPadding = 55.f;
    eng::Ref<eng::GameObject> progressBarBackground, progressBarFill;
    // The rectangle that slides.
    eng::Ref<eng::GameObject> window;
    float animationTime = 0.35f;
    // True while the window is open.
    bool isOpening = false;
    // The object shown and hidden with the window (this object when not set). Keeping the panel
    // on an object that stays active lets the cards be built whatever the window does.
    eng::Ref<eng::GameObject> panel;
    // Where the cards go in the content: a card's centre stands where the marker stands at the
    // card's experience, so the content is as long as the track's experience takes at this many
    // units a point, with markerPadding at each end; and the cards' anchored height.
    float xpSpacing = 56.f;
    float cardY = 0.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Slides the window in.
    void OpenWindow();
    // Slides the window out, then hides the panel.
    void CloseWindow();
    // Sets the experience at the end of the track, then places the marker and scrolls again
    // (`current` is not used).
    void Setup(float current, float max);
    // The card colour of the reward track's entry at `index`.
    eng::Color getColIcon(int index) const;

    // Marker, bar background and fill by the experience ratio.
    void layoutProgressBar();
    // Scrolls the view to the experience ratio (0.8 s, unscaled time), replacing a scroll that runs.
    void scrollToProgress();
    // clamp(experience / MAX_EXP, 0, 1); a ceiling of 0 or below counts as a full bar.
    float progressRatio() const;
    // The anchored x of the centre of a card at this experience, in the content.
    float cardX(float requiredXp) const;

    int cardCount() const { return cardCount_; }
    bool rowsBuilt() const { return rowsBuilt_; }
    eng::Vec2 homePosition() const { return home_; }
    // The home moved down by the canvas height (UI units).
    eng::Vec2 hiddenPosition() const;
    bool panelShown() const;

private:
    eng::Routine buildRewardRows();
    eng::Routine layoutAfterRows();
    void buildCard(int index, const core::RewardDefinition& reward, float xp);
    // MAX_EXP, or the usual ceiling where there is no usable one.
    float trackTop() const;
    void hideIfClosed();
    void slideIn();
    void showPanel(bool shown);
    eng::ui::RectTransform* windowRect() const;
    float canvasHeight() const;

    eng::Vec2 home_{};
    bool openedBefore_ = false;
    bool rowsBuilt_ = false;
    int cardCount_ = 0;
    std::shared_ptr<eng::tween::Tween> scrollTween_;
};

}  // namespace menus
