/*
 * Builds a card for a reward and leaves the rest to delayed calls. revealReward plays a sound,
 * fills and places the card at zero scale, then schedules setPowerUp, which stores the unlocked
 * kind, and waitToShowAnim, which polls for the icon's sprite and then starts PlayMovement. The
 * glow and the light rays are single scene objects that move to the newest card. The delayed steps
 * hold the card through an eng::Ref and stop once it is gone.
 */
#include "menus/InGameReward.h"

#include <algorithm>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/powerUpManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "menus/ItemExp_UI.h"
#include "menus/MenuSettings.h"
#include "menus/RewardCard.h"

namespace menus {

using core::RewardType;
using eng::ui::RectTransform;

namespace {

bool isWeapon(const core::RewardDefinition& r) {
    return r.rewardType == RewardType::Weapon || r.rewardType == RewardType::WeaponVariant;
}

// Puts a rectangle onto the card as its first child, shown, at the card's centre.
void putFirstOn(eng::GameObject* go, eng::Transform& card) {
    if (!go) return;
    go->transform().SetParent(&card, false);
    // The first child is drawn before its siblings and so lies behind the card's content.
    go->transform().SetAsFirstSibling();
    go->SetActive(true);
    if (RectTransform* rt = RectTransform::Of(go)) rt->setAnchoredPosition({});
}

}  // namespace

InGameReward::InGameReward()
    : weaponLeadIn(Settings::WeaponRewardLeadIn), characterLeadIn(Settings::CharacterRewardLeadIn) {}

eng::Color InGameReward::getColIcon(const core::RewardDefinition& reward) const { return RewardCard::colour(reward); }

void InGameReward::playSound() {
    if (sfx_Reward.empty()) return;
    core::GameManager* gm = core::GameManager::Instance.get();
    eng::AudioSource* source = gm ? gm->sfxSource.get() : nullptr;
    if (!source) return;
    const auto& clip = sfx_Reward[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sfx_Reward.size())))];
    if (clip) source->PlayOneShot(clip, SoundVolume);
}

void InGameReward::revealReward(const core::RewardDefinition& reward, int slot, int ofBooking) {
    // Comes before the checks, so the sound plays even when no card can be built.
    playSound();
    if (!prefabItem || !content) {
        eng::Log::Error("InGameReward: no card template or container; '", reward.displayName, "' is not shown");
        return;
    }
    eng::GameObject* go = eng::Instantiate(prefabItem, {}, 0.f, &content->transform());
    ItemExp_UI* card = go ? go->GetComponent<ItemExp_UI>() : nullptr;
    if (!card) {
        eng::Log::Error("InGameReward: the card template has no ItemExp_UI; '", reward.displayName, "' is not shown");
        // The instance is already in the scene, so it is destroyed instead of staying there as an
        // unfilled card.
        if (go) eng::Destroy(go);
        return;
    }

    RewardCard::show(*card, reward);
    if (eng::ui::Text* name = card->rewardName.get()) {
        name->color = eng::Color::white();
        name->text = (reward.rewardType == RewardType::Character ? characterLeadIn : weaponLeadIn) + reward.displayName;
        // A template size below NameFontSize is kept; a larger one is cut down to it.
        name->fontSize = std::min(name->fontSize, NameFontSize);
        const RectTransform* cardRect = RectTransform::Of(go);
        // A card 280 wide leaves 280 - 16 = 264 for the label; one 400 wide would leave 384, so
        // NameWidth caps it at 300.
        const float width = cardRect ? std::min(NameWidth, cardRect->sizeDelta().x - 2.f * NameSideMargin) : NameWidth;
        if (RectTransform* rt = RectTransform::Of(&name->gameObject())) {
            rt->setSizeDelta({width, NameHeight});
            rt->setAnchoredPosition(rt->anchoredPosition() + eng::Vec2{0.f, NameRaise});
        }
    }

    // The rays are placed second and take the first position, which puts them behind the glow.
    putFirstOn(glow.get(), go->transform());
    putFirstOn(lights.get(), go->transform());

    // Cards revealed together stand side by side around the centre.
    const float x = (static_cast<float>(slot) - 0.5f * static_cast<float>(ofBooking - 1)) * cardSpacing;
    // At the default spacing of 240, two cards sit at -120 and 120, and three at -240, 0 and 240.
    if (RectTransform* rt = RectTransform::Of(go)) rt->setAnchoredPosition({x, 0.f});

    // The reward is captured by value, because the caller's reference may no longer be valid when
    // the call runs.
    Invoke("setPowerUp", PowerUpDelay, [this, reward] { setPowerUp(reward); });
    eng::Ref<ItemExp_UI> ref(card);
    Invoke("waitToShowAnim", IconPollPeriod, [this, ref] { waitToShowAnim(ref); });
    go->transform().setLocalScale({0.f, 0.f});
    IconReward = ref;
}

void InGameReward::waitToShowAnim(eng::Ref<ItemExp_UI> card) {
    ItemExp_UI* c = card.get();
    if (!c) return;
    eng::ui::Image* icon = c->iconImage.get();
    // Each round schedules the next, so polling goes on until the sprite arrives or the card is
    // destroyed.
    if (!icon || !icon->sprite) {
        Invoke("waitToShowAnim", IconPollPeriod, [this, card] { waitToShowAnim(card); });
        return;
    }
    if (eng::GameObject* rect = c->rectT.get()) PlayMovement(*rect);
}

void InGameReward::PlayMovement(eng::GameObject& rectT) {
    if (eng::GameObject* p = particle.get()) p->SetActive(true);
    RectTransform* rt = RectTransform::Of(&rectT);
    eng::tween::Kill(&rectT.transform());
    // Tweens are killed by target. AnchorPos registers the RectTransform, so the bob needs its own
    // Kill beside the transform's.
    if (rt) eng::tween::Kill(rt);
    rectT.SetActive(true);

    if (eng::GameObject* l = lights.get()) {
        eng::tween::Kill(&l->transform());
        // Starting from 0 makes the turn a full circle; with linear easing, the restart at 360
        // shows no jump.
        l->transform().setLocalRotation(0.f);
        eng::tween::LocalRotate(l->transform(), 360.f, LightTurnTime)
            ->SetEase(eng::tween::Ease::Linear)
            .SetLoops(-1, eng::tween::LoopType::Restart);
    }

    // Only x is kept; y returns to 0, the line the bob starts from.
    const float x = rt ? rt->anchoredPosition().x : 0.f;
    if (rt) rt->setAnchoredPosition({x, 0.f});
    rectT.transform().setLocalScale({0.f, 0.f});
    // The completion captures a Ref and plain numbers, not rectT or this, so it can run after
    // either has been destroyed.
    eng::Ref<eng::GameObject> card(&rectT);
    const float bob = idleAmount, half = idleTime;
    eng::tween::Scale(rectT.transform(), 1.f, enterTime)
        ->SetEase(eng::tween::Ease::OutBack, EnterOvershoot)
        .OnComplete([card, x, bob, half] {
            eng::GameObject* go = card.get();
            RectTransform* r = go ? RectTransform::Of(go) : nullptr;
            if (!r) return;
            // One leg takes idleTime, so with the defaults the card rises to 12 and is back at 0
            // after 2.4 s.
            eng::tween::AnchorPos(*r, {x, bob}, half)
                ->SetEase(eng::tween::Ease::InOutSine)
                .SetLoops(BobLoops, eng::tween::LoopType::Yoyo);
        });
}

void InGameReward::setPowerUp(const core::RewardDefinition& reward) {
    // A character's amount is its number, not a pick-up kind.
    if (!isWeapon(reward)) return;
    core::powerUpManager* powers = core::powerUpManager::instance.get();
    if (!powers || static_cast<int>(powers->powerInGame_Number.size()) < MinKindsForPowerUp) return;
    const int kind = reward.amount;
    // The amount comes from the reward's data and indexes listOfPower, so both ends are checked.
    if (kind < 0 || kind >= static_cast<int>(powers->listOfPower.size())) return;
    powers->listOfPower[static_cast<size_t>(kind)] = true;
    if (core::GAME_STATE* state = core::GAME_STATE::instance.get()) state->WEAPON_NEXT_ROUND = kind;
    // Saved last, so that the kind just switched on is already in the list.
    powers->savePowerUps();
}

}  // namespace menus
