#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/InGameReward.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace eng {
class AudioClip;
class GameObject;
}  // namespace eng

namespace menus {

class ItemExp_UI;

// The match's unlock pop-up: each weapon, weapon-variant or character reward reached at the end
// of a match gets a card on the end screen, with a reward sound, the glow and the turning light
// rays behind it. The card waits hidden until its icon has arrived, then scales in and bobs. A
// weapon reward is also switched on in the power-up settings and starts the next match.
class InGameReward : public core::InGameReward {
public:
    static constexpr float PowerUpDelay = 0.1f;
    static constexpr float IconPollPeriod = 0.02f;
    static constexpr float SoundVolume = 0.5f;
    static constexpr float LightTurnTime = 15.f;
    static constexpr float EnterOvershoot = 0.7f;
    static constexpr int BobLoops = 2;
    // The player's own choice of kinds is left alone when the match has fewer enabled.
    static constexpr int MinKindsForPowerUp = 5;
    static constexpr float NameWidth = 300.f, NameHeight = 71.f, NameRaise = 25.f;
    // The name never runs past the card's sides: its label is at most the card's width less
    // this on each side, and its letters this large, so a long name wraps onto three lines.
    static constexpr float NameSideMargin = 8.f;
    static constexpr float NameFontSize = 20.f;

    // ---- Scene data -------------------------------------------------------------------------------
    // The card template (its root carries an ItemExp_UI).
    eng::TemplateRegistry::Builder prefabItem;
    // Cards are made as its children.
    eng::Ref<eng::GameObject> content;
    // Moved onto each new card; hidden until then.
    eng::Ref<eng::GameObject> glow;
    eng::Ref<eng::GameObject> lights;
    // Shown when a card enters.
    eng::Ref<eng::GameObject> particle;
    float enterTime = 0.6f;
    float idleAmount = 12.f;
    float idleTime = 1.2f;
    // One of them plays at each reveal.
    std::vector<std::shared_ptr<const eng::AudioClip>> sfx_Reward;
    std::string weaponLeadIn;
    std::string characterLeadIn;
    // The distance between the centres of cards revealed together.
    float cardSpacing = 240.f;

    // The card built last.
    eng::Ref<ItemExp_UI> IconReward;

    InGameReward();

    // A weapon or weapon-variant reward's kind switched on and chosen to start the next match.
    void setPowerUp(const core::RewardDefinition& reward);
    // Shows the card once its icon has a sprite; asks again every 0.02 s until then.
    void waitToShowAnim(eng::Ref<ItemExp_UI> card);
    void PlayMovement(eng::GameObject& rectT);
    eng::Color getColIcon(const core::RewardDefinition& reward) const;

protected:
    void revealReward(const core::RewardDefinition& reward, int slot, int ofBooking) override;

private:
    void playSound();
};

}  // namespace menus
