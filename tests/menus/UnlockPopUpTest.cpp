// The match's unlock pop-up: the card of each weapon or character reward reached at the end of
// a match, its sound, its entrance once the icon is there, and the weapon switched on for the
// next match.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/SoundLibrary.h"
#include "content/match/UnlockPopUp.h"
#include "content/menu/MenuArt.h"
#include "content/services/ServiceContent.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"
#include "core/powerUpManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/InGameReward.h"
#include "menus/ItemExp_UI.h"
#include "support/MatchFixture.h"

namespace {

using core::RewardDefinition;
using core::RewardType;
using eng::ui::RectTransform;
using menus::ItemExp_UI;

constexpr int kKinds = core::WeaponIdCount;

// The amount doubles as the item's number: for a weapon it is copied into the weapon field, while
// a character keeps it in amount alone and has weapon 0. So reward("Laser", Weapon, 3) means kind
// 3, and reward("Squid", Character, 12) means character 12.
RewardDefinition reward(const std::string& name, RewardType type, int amount) {
    RewardDefinition r;
    r.rewardId = name;
    r.displayName = name;
    r.rewardType = type;
    r.weapon = type == RewardType::Character ? 0 : amount;
    r.amount = amount;
    return r;
}

// Holds a match with a manager, a passive spawner and the pop-up. The tests change the spawner's
// and pop-up's public fields directly to set up their cases.
class UnlockPopUp : public MatchTest {
protected:
    // The order matters: sounds and service content are registered before the pop-up is built, and
    // the history is cleared last so that a test counts just the sounds of its own rewards.
    void SetUp() override {
        MatchTest::SetUp();
        eng::tween::install(*engine);
        backend = eng::audio::install(*engine, true).backendAs<eng::NullAudioBackend>();
        content::registerSounds(eng::Assets::registry());
        content::registerServiceContent(*engine);
        setUp(0, 2);
        core::GameManager& gm = makeManager();
        // The reveal sound's expected volume is taken from this source, so the manager needs one
        // before any reward is revealed.
        gm.sfxSource = gm.gameObject().AddComponent<eng::AudioSource>();
        start();

        // The spawner of a match with five kinds enabled (its own timed steps left alone).
        powers = eng::GameObject::Create("powerUpManager")->AddComponent<core::powerUpManager>();
        powers->setEnabled(false);
        // The list is indexed by weapon kind, so it gets its full length here, all off. A test can
        // then read entry 3 or 6 and know that a true there came from the pop-up.
        powers->listOfPower.assign(kKinds, false);
        // Kinds 3 and 6 are missing on purpose, as the tests unlock those two. The count matters
        // too: with four kinds enabled the unlocked weapon is not switched on.
        powers->powerInGame_Number = {0, 1, 2, 4, 5};

        eng::GameObject* canvas = eng::ui::UiFactory::CreateCanvas("MatchCanvas");
        content::buildUnlockPopUp(&canvas->transform(), art);
        popup = engine->findObjectOfType<menus::InGameReward>();
        ASSERT_TRUE(popup);
        ASSERT_EQ(core::InGameReward::instance.get(), popup);
        engine->runFrames(2, kFrame);  // the fanfares arrive
        ASSERT_EQ(popup->sfx_Reward.size(), 2u);
        backend->clearHistory();
    }

    // The loaders that hand the cards their icons, as the match scene makes them.
    void addIconLoaders() { content::buildIconLoaders(); }

    // The fine step lets a test stop close to either side of the reveal: 0.02 s is four steps,
    // enough to cross from 1.34 to 1.36 s.
    void run(float seconds) { engine->runSeconds(seconds, 0.005f); }

    // Cards come in child order, which is the order of their reveal, so the newest is at the back.
    // Children without the card component are skipped.
    std::vector<ItemExp_UI*> cards() {
        std::vector<ItemExp_UI*> out;
        for (eng::Transform* t : popup->content->transform().children())
            if (auto* c = t->gameObject().GetComponent<ItemExp_UI>()) out.push_back(c);
        return out;
    }
    // Reads x alone; 0 means the card is still hidden and 1 that its entrance is complete.
    static float scale(ItemExp_UI* c) { return c->transform().localScale().x; }
    static RectTransform& rect(ItemExp_UI* c) { return *RectTransform::Of(&c->gameObject()); }
    static std::string name(ItemExp_UI* c) { return c->rewardName->text; }

    // Kept after the build so that a test can lend a card one of these sprites as its icon.
    content::MenuArt art;
    eng::NullAudioBackend* backend = nullptr;
    core::powerUpManager* powers = nullptr;
    menus::InGameReward* popup = nullptr;
};

// Two seconds is well past the reveal time of the other reward types, so an empty list here means
// no card is coming rather than one that is late.
TEST_F(UnlockPopUp, ACoinsRewardMakesNoCard) {
    popup->unlockNewItem(reward("coins", RewardType::Coins, 100));
    run(2.f);
    EXPECT_TRUE(cards().empty());
    EXPECT_FALSE(popup->hasUnlocked);
    EXPECT_TRUE(backend->history().empty());
}

TEST_F(UnlockPopUp, AWeaponRewardIsRevealedWithItsSoundThenSwitchedOnForTheNextMatch) {
    addIconLoaders();
    popup->unlockNewItem(reward("Laser", RewardType::Weapon, 3));
    EXPECT_TRUE(popup->hasUnlocked);
    run(1.34f);
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(backend->history().empty());

    // These four steps carry the clock over the reveal, which pins the delay to a window of 0.02
    // s.
    run(0.02f);
    ASSERT_EQ(cards().size(), 1u);
    ItemExp_UI* card = cards()[0];
    EXPECT_EQ(popup->IconReward.get(), card);
    // The card already exists but is kept at scale 0, because its entrance has not begun.
    EXPECT_EQ(scale(card), 0.f);
    ASSERT_EQ(backend->history().size(), 1u);
    EXPECT_FLOAT_EQ(backend->history()[0].volume, 0.5f * manager->sfxSource->volume());
    EXPECT_EQ(name(card), "NEW WEAPON: Laser");
    EXPECT_EQ(card->rewardName->color, eng::Color::white());
    EXPECT_EQ(RectTransform::Of(&card->rewardName->gameObject())->sizeDelta().y, 71.f);
    // The light rays first, then the glow, both behind the card's own parts.
    EXPECT_EQ(card->transform().children().at(0), &popup->lights->transform());
    EXPECT_EQ(card->transform().children().at(1), &popup->glow->transform());
    EXPECT_TRUE(popup->lights->activeSelf());
    EXPECT_TRUE(popup->glow->activeSelf());
    // Revealing and switching on are two moments: at the reveal the list is still untouched, and
    // it changes during the next 0.1 s.
    EXPECT_FALSE(powers->listOfPower[3]);

    run(0.1f);
    EXPECT_TRUE(powers->listOfPower[3]);
    EXPECT_EQ(state().WEAPON_NEXT_ROUND, 3);
    // The choice has to reach the file as well as the running spawner; the read gives nothing as
    // long as no unlock has been stored.
    auto file = core::PowerUpFile::read();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->values[3]);

    // The icon arrives from the weapon sprites and the card enters.
    run(1.f);
    EXPECT_TRUE(card->iconImage->sprite);
    EXPECT_NEAR(scale(card), 1.f, 1e-4f);
    EXPECT_TRUE(popup->particle->activeSelf());
}

TEST_F(UnlockPopUp, TheMatchsOwnChoiceAndUnknownKindsAreLeftAlone) {
    struct Case {
        const char* what;
        std::vector<int> enabled;
        int amount;
    };
    // The first case asks for a real kind but has one enabled kind fewer than SetUp; the second
    // has the usual five but asks for a kind that does not exist.
    const Case cases[] = {{"four kinds this match", {0, 1, 2, 4}, 3}, {"no such kind", {0, 1, 2, 4, 5}, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        powers->powerInGame_Number = c.enabled;
        const auto before = powers->listOfPower;
        popup->unlockNewItem(reward("Laser", RewardType::Weapon, c.amount));
        // Long enough to pass both the reveal and the moment at which a valid weapon would have
        // been switched on.
        run(1.6f);
        EXPECT_EQ(powers->listOfPower, before);
        EXPECT_EQ(state().WEAPON_NEXT_ROUND, -1);
        EXPECT_FALSE(core::PowerUpFile::read());
        EXPECT_FALSE(cards().empty());  // still announced
    }
}

TEST_F(UnlockPopUp, TheCardWaitsForItsIconThenScalesInBobsTwiceAndTheLightsTurnOn) {
    popup->unlockNewItem(reward("Laser", RewardType::Weapon, 3));
    run(1.36f);
    ItemExp_UI* card = cards().at(0);
    // No loader here: the icon never comes, and the card stays hidden while it is asked again.
    run(2.f);
    EXPECT_EQ(scale(card), 0.f);
    EXPECT_TRUE(popup->IsInvoking("waitToShowAnim"));
    EXPECT_FALSE(popup->particle->activeSelf());

    // Stands in for the loader. The repeated check finds the sprite within the next 0.02 s, stops
    // itself and starts the entrance.
    card->iconImage->sprite = art.disc();
    run(0.02f);
    EXPECT_FALSE(popup->IsInvoking("waitToShowAnim"));
    // Noted before the bob so that the end of the test can show that the movement was purely
    // vertical.
    const float x = rect(card).anchoredPosition().x;
    run(0.3f);
    EXPECT_GT(scale(card), 0.5f);
    run(0.3f);
    EXPECT_NEAR(scale(card), 1.f, 1e-3f);
    EXPECT_NEAR(rect(card).anchoredPosition().y, 0.f, 0.05f);
    // Up 12 in 1.2 s and back in 1.2 s (two yo-yo loops), then it rests.
    run(1.2f);
    EXPECT_NEAR(rect(card).anchoredPosition().y, 12.f, 0.05f);
    run(1.2f);
    EXPECT_NEAR(rect(card).anchoredPosition().y, 0.f, 0.05f);
    // The tighter tolerance after a further second shows that the card has settled, where a third
    // loop would have lifted it again.
    run(1.f);
    EXPECT_NEAR(rect(card).anchoredPosition().y, 0.f, 1e-4f);
    EXPECT_EQ(rect(card).anchoredPosition().x, x);

    // A turn in 15 s, without end.
    const float turned = popup->lights->transform().localRotation();
    // One whole turn must bring back the same angle. The quarter turn below then proves that the
    // lights are moving at all: 360 / 15 is 24 degrees a second, and 3.75 s of that is 90.
    run(15.f);
    EXPECT_NEAR(popup->lights->transform().localRotation(), turned, 0.5f);
    run(3.75f);
    // Adding 360 before the remainder keeps the difference positive when the angle has wrapped, as
    // from 300 to 30: 30 - 300 + 360 = 90.
    EXPECT_NEAR(std::fmod(popup->lights->transform().localRotation() - turned + 360.f, 360.f), 90.f, 0.5f);
}

TEST_F(UnlockPopUp, ACharacterRewardIsPlacedByItsNumberAndLeavesThePowerUpsAlone) {
    const auto before = powers->listOfPower;
    popup->unlockNewItem(reward("Squid", RewardType::Character, 12));
    run(1.5f);
    ItemExp_UI* card = cards().at(0);
    EXPECT_EQ(name(card), "NEW FIGHTER: Squid");
    // No loader runs in this test, so the icon's place and size must be set from the character's
    // number without waiting for its sprite.
    RectTransform& icon = *RectTransform::Of(&card->iconImage->gameObject());
    EXPECT_NEAR(icon.anchoredPosition().x, 0.f, 1e-4f);
    EXPECT_NEAR(icon.anchoredPosition().y, -8.82f, 1e-4f);
    EXPECT_NEAR(icon.sizeDelta().x, 75.f, 1e-3f);
    EXPECT_NEAR(icon.sizeDelta().y, 82.359f, 1e-3f);
    EXPECT_EQ(powers->listOfPower, before);
    EXPECT_EQ(state().WEAPON_NEXT_ROUND, -1);
    EXPECT_FALSE(core::PowerUpFile::read());
}

// The lead-in and the name stay inside the card, the longest names of the track too.
TEST_F(UnlockPopUp, TheNameWrapsInsideTheCard) {
    struct Case {
        const char* name;
        RewardType type;
    };
    const Case cases[] = {{"CLUB", RewardType::Weapon}, {"FIRE MINI MISSILES", RewardType::WeaponVariant},
                          {"ELEPHANT", RewardType::Character}};
    eng::ui::FontMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup->unlockNewItem(reward(c.name, c.type, 3));
        run(1.4f);
        // Cards of the earlier cases are still there, so the last one belongs to this case.
        ItemExp_UI* card = cards().back();
        eng::ui::Text& text = *card->rewardName;
        const eng::Vec2 label = RectTransform::Of(&text.gameObject())->sizeDelta();
        // The margin is taken off twice, once for each side of the card.
        EXPECT_LE(label.x, rect(card).sizeDelta().x - 2.f * menus::InGameReward::NameSideMargin);
        const int px = static_cast<int>(text.fontSize);
        const bool bold = text.fontStyle == eng::ui::Text::FontStyle::Bold;
        const auto lines = text.layoutLines(px, label.x);
        for (const std::string& line : lines) EXPECT_LE(metrics.width(line, px, bold), label.x) << line;
        // A line is counted as 1.15 times the font size. At 20 px, for example, three lines need
        // 69, which fits a label 71 high.
        EXPECT_LE(static_cast<float>(lines.size()) * px * 1.15f, label.y) << lines.size() << " lines";
    }
}

TEST_F(UnlockPopUp, TwoRewardsOfOneBookingEachGetTheirOwnCardSideBySide) {
    addIconLoaders();
    popup->unlockNewItem(reward("Laser", RewardType::Weapon, 3));
    popup->unlockNewItem(reward("Drill", RewardType::WeaponVariant, 6));
    run(1.36f);
    // Both rewards keep their own delay and fanfare; the second neither replaces the first nor
    // queues behind it.
    EXPECT_EQ(backend->history().size(), 2u);
    run(1.5f);
    const auto all = cards();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(name(all[0]), "NEW WEAPON: Laser");
    EXPECT_EQ(name(all[1]), "NEW WEAPON: Drill");
    for (ItemExp_UI* c : all) EXPECT_NEAR(scale(c), 1.f, 1e-4f);
    // The anchored positions must lie more than 150 apart, which keeps the cards from sharing one
    // place.
    EXPECT_LT(rect(all[0]).anchoredPosition().x + 150.f, rect(all[1]).anchoredPosition().x);
    EXPECT_TRUE(powers->listOfPower[3]);
    EXPECT_TRUE(powers->listOfPower[6]);
}

TEST_F(UnlockPopUp, WithoutTheMatchManagerOrAnyClipTheCardComesSilently) {
    // The two missing pieces are tried one at a time: the first reward has a manager but no clip,
    // the second has a clip but no manager.
    popup->sfx_Reward.clear();
    popup->unlockNewItem(reward("Laser", RewardType::Weapon, 3));
    run(1.4f);
    eng::Destroy(&manager->gameObject());
    popup->unlockNewItem(reward("Drill", RewardType::Weapon, 6));
    popup->sfx_Reward.push_back(eng::AudioClip::FromFloat("x", std::vector<float>(441, 0.1f)));
    run(1.4f);
    EXPECT_EQ(cards().size(), 2u);
    EXPECT_TRUE(backend->history().empty());
}

}  // namespace
