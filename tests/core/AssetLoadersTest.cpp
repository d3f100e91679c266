// The asset loaders of the menu: sprites shared between images, character previews per slot,
// failed loads that may be retried, and requests that a newer choice overrides.
#include <gtest/gtest.h>

#include <string>

#include "content/services/ServiceContent.h"
#include "core/CharIconManager.h"
#include "core/CharacterKind.h"
#include "core/KindAddresses.h"
#include "core/ROBOT_MENU_CLASS.h"
#include "core/askSprite.h"
#include "core/charManager.h"
#include "core/spriteManager.h"
#include "engine/assets/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using eng::AssetStatus;

// Exercises the loaders that share one loaded asset among many users: icons for images first, then
// character previews for numbered slots. A request either waits for a running load or is served
// from the loaded asset, and the asset goes back to the registry when its last user leaves. Tests
// check the loader's own bookkeeping against the registry's status and reference count, and steer
// load times and failures by asset address. Since loads finish as frames run, each test decides
// how much of a load has happened.
class Loaders : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::registerServiceContent(*engine);
        icons = eng::GameObject::Create("CharIconManager")->AddComponent<core::CharIconManager>();
        chars = eng::GameObject::Create("charManager")->AddComponent<core::charManager>();
    }
    eng::ui::Image* image(const std::string& name = "image") {
        return eng::GameObject::Create(name)->AddComponent<eng::ui::Image>();
    }
    eng::AssetRegistry& registry() { return eng::Assets::registry(); }
    std::string icon(int kind) const { return core::KindAddresses::charIcons()[static_cast<size_t>(kind)]; }
    std::string character(int kind) const {
        return core::KindAddresses::characterTemplates()[static_cast<size_t>(kind)];
    }
    void frame() { engine->runFrames(1, 1.f / 60.f); }

    core::CharIconManager* icons = nullptr;
    core::charManager* chars = nullptr;
};

TEST_F(Loaders, ImagesAskingWhileAKindLoadsShareOneLoadAndItIsFreedOnlyWhenNoneShowsIt) {
    auto* first = image("first");
    auto* second = image("second");
    icons->LoadSprite(2, first);
    icons->LoadSprite(2, second);
    EXPECT_TRUE(icons->isLoading(2));
    EXPECT_EQ(icons->waitingSprite.size(), 2u);
    frame();
    ASSERT_TRUE(first->sprite);
    EXPECT_EQ(first->sprite, second->sprite);
    EXPECT_TRUE(icons->waitingSprite.empty());
    EXPECT_TRUE(icons->isLoaded(2));
    // Two images but one reference: the loader holds the asset once and counts its users itself.
    EXPECT_EQ(registry().referenceCount(icon(2)), 1);
    EXPECT_EQ(icons->userCount(2), 2);

    // A third image is served at once from the loaded sprite.
    auto* third = image("third");
    icons->LoadSprite(2, third);
    EXPECT_EQ(third->sprite, first->sprite);

    icons->unLoadSprite(2, first);
    EXPECT_FALSE(first->sprite);
    EXPECT_TRUE(second->sprite);
    EXPECT_EQ(registry().status(icon(2)), AssetStatus::Loaded);
    // Giving back a kind an image never asked for changes nothing.
    icons->unLoadSprite(2, first);
    // The repeated return above must not be counted. Three images asked, so counting it would
    // bring the users to 3 - 3 = 0 here and free the sprite while the third still shows it.
    icons->unLoadSprite(2, second);
    EXPECT_EQ(registry().status(icon(2)), AssetStatus::Loaded);
    icons->unLoadSprite(2, third);
    EXPECT_FALSE(icons->isLoaded(2));
    EXPECT_EQ(registry().status(icon(2)), AssetStatus::NotLoaded);
}

TEST_F(Loaders, AFailedSpriteLoadIsForgottenAndALaterRequestRetries) {
    registry().injectFailure(icon(3), "test failure");
    auto* a = image("a");
    auto* b = image("b");
    icons->LoadSprite(3, a);
    icons->LoadSprite(3, b);
    frame();
    EXPECT_FALSE(a->sprite);
    EXPECT_FALSE(icons->isLoading(3));
    // The waiting list is emptied on failure, so a later success does not reach images from the
    // failed round.
    EXPECT_TRUE(icons->waitingSprite.empty());

    registry().clearInjectedFailure(icon(3));
    icons->LoadSprite(3, b);
    EXPECT_TRUE(icons->isLoading(3));
    frame();
    EXPECT_TRUE(b->sprite);
    // Only the second image asked again, so the first stays empty although the sprite is now
    // loaded.
    EXPECT_FALSE(a->sprite);
}

TEST_F(Loaders, AnImagesNewerChoiceWinsOverItsOlderRequestStillLoading) {
    auto* img = image();
    // Five frames for kind 1 make its result arrive after that of kind 4, which was asked for
    // later; the eight frames below cover both.
    registry().setLoadFrames(icon(1), 5);
    icons->LoadSprite(1, img);  // slow
    icons->LoadSprite(4, img);  // fast
    for (int i = 0; i < 8; ++i) frame();
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite, icons->loadedImage[4]);
    // Nobody wanted kind 1 by the time it came: it is let go at once.
    EXPECT_FALSE(icons->isLoaded(1));
    EXPECT_EQ(registry().referenceCount(icon(1)), 0);

    // Switching between loaded kinds gives the old one back.
    icons->LoadSprite(5, img);
    frame();
    EXPECT_EQ(img->sprite, icons->loadedImage[5]);
    // The image never returned kind 4 itself: asking for kind 5 did it.
    EXPECT_FALSE(icons->isLoaded(4));
    EXPECT_EQ(icons->userCount(5), 1);
}

TEST_F(Loaders, KindsOutsideTheListAreClampedOnEntry) {
    auto* img = image();
    icons->LoadSprite(99, img);
    frame();
    EXPECT_TRUE(icons->isLoaded(static_cast<int>(core::CharIconKindCount) - 1));
    // Giving back has to clamp 99 to the same last kind as asking did, or that sprite would never
    // be released.
    icons->unLoadSprite(99, img);
    EXPECT_FALSE(img->sprite);
    EXPECT_EQ(registry().status(icon(core::CharIconKindCount - 1)), AssetStatus::NotLoaded);
}

TEST_F(Loaders, AskSpriteAsksWhileShownAndGivesBackWhenHidden) {
    auto* weapons = eng::GameObject::Create("spriteManager")->AddComponent<core::spriteManager>();
    eng::GameObject* go = eng::GameObject::Create("weapon icon");
    auto* img = go->AddComponent<eng::ui::Image>();
    auto* ask = go->AddComponent<core::askSprite>();
    // Off while the kind is chosen, so that switching it on again asks for the gun.
    ask->setEnabled(false);
    ask->skinToAdd = core::WeaponId::gun;
    ask->setEnabled(true);
    frame();
    EXPECT_TRUE(img->sprite);
    EXPECT_TRUE(weapons->isLoaded(static_cast<int>(core::WeaponId::gun)));
    go->SetActive(false);
    // No frame runs in between: hiding the object clears the image and releases the sprite at
    // once.
    EXPECT_FALSE(img->sprite);
    EXPECT_FALSE(weapons->isLoaded(static_cast<int>(core::WeaponId::gun)));
}

// ---- Character previews -----------------------------------------------------------------------------

class Previews : public Loaders {
protected:
    void SetUp() override {
        Loaders::SetUp();
        for (int i = 0; i < 4; ++i) slots[i] = eng::GameObject::Create("slot " + std::to_string(i));
        // Moved away from the origin so that a preview placed without regard to its slot would be
        // noticed.
        slots[1]->transform().setPosition({10, 0});
    }
    eng::GameObject* slots[4] = {};
};

TEST_F(Previews, APreviewIsPlacedOnceLoadedAndAskingForTheSameKindAgainDoesNothing) {
    chars->LoadRobot(1, slots[1], 1);
    EXPECT_TRUE(chars->isLoading(1));
    frame();
    ASSERT_EQ(chars->charactBot[1], 1);
    eng::GameObject* shown = chars->charactBotGameObj[1].get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->transform().parent(), &slots[1]->transform());
    // The slot's own place, (10, 0), raised by 3.
    EXPECT_EQ(shown->transform().position(), eng::Vec2(10, 3));
    ASSERT_TRUE(chars->robot_menu[1]);

    chars->LoadRobot(1, slots[1], 1);
    frame();
    EXPECT_EQ(chars->charactBotGameObj[1].get(), shown);
    EXPECT_FALSE(shown->isDestroying());
}

TEST_F(Previews, ChangingASlotDestroysTheOldPreviewAndReleasesATemplateNoSlotShows) {
    chars->LoadRobot(0, slots[0], 0);
    // The arguments are the kind, the slot's object and the slot's number. Both slots ask for kind
    // 0 here, and the registry still counts one reference.
    chars->LoadRobot(0, slots[2], 2);
    frame();
    eng::GameObject* old = chars->charactBotGameObj[0].get();
    EXPECT_EQ(registry().referenceCount(character(0)), 1);

    chars->LoadRobot(3, slots[0], 0);
    frame();
    EXPECT_TRUE(!chars->charactBotGameObj[0] || chars->charactBotGameObj[0].get() != old);
    EXPECT_EQ(chars->charactBot[0], 3);
    // Slot 2 still shows kind 0: it stays loaded until that slot changes too.
    EXPECT_TRUE(chars->isLoaded(0));
    // Kind 3 is already loaded, so the change is made within the call and kind 0, now without a
    // slot, is let go before any frame runs.
    chars->LoadRobot(3, slots[2], 2);
    EXPECT_FALSE(chars->isLoaded(0));
    EXPECT_EQ(registry().status(character(0)), AssetStatus::NotLoaded);
}

TEST_F(Previews, AKindBeyondTheListShowsTheLastTemplate) {
    chars->LoadRobot(42, slots[0], 0);
    frame();
    // The slot remembers the clamped kind and not the 42 that was asked for. The repeated request
    // below must be clamped before it is compared, or the preview would be built anew each time.
    EXPECT_EQ(chars->charactBot[0], core::CharacterKindCount - 1);
    EXPECT_TRUE(chars->charactBotGameObj[0]);
    // Asking for it again, out of range as before, is asking for what is shown.
    eng::GameObject* shown = chars->charactBotGameObj[0].get();
    chars->LoadRobot(42, slots[0], 0);
    EXPECT_EQ(chars->charactBotGameObj[0].get(), shown);
}

TEST_F(Previews, AFailedTemplateLoadLeavesTheSlotAndALaterRequestRetries) {
    registry().injectFailure(character(2), "test failure");
    chars->LoadRobot(2, slots[0], 0);
    frame();
    // A slot that has not shown a preview yet holds -1, and the failure leaves it so. That lets
    // the second request count as a new choice.
    EXPECT_EQ(chars->charactBot[0], -1);
    EXPECT_FALSE(chars->isLoading(2));
    EXPECT_TRUE(chars->waitingChar.empty());
    registry().clearInjectedFailure(character(2));
    chars->LoadRobot(2, slots[0], 0);
    frame();
    EXPECT_EQ(chars->charactBot[0], 2);
}

TEST_F(Previews, ASlotsStaleRequestNeverOverwritesItsNewerChoice) {
    // The older request is made the slower one, so its template arrives when the slot already
    // shows kind 5.
    registry().setLoadFrames(character(4), 5);
    chars->LoadRobot(4, slots[0], 0);  // slow
    chars->LoadRobot(5, slots[0], 0);  // fast
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(chars->charactBot[0], 5);
    EXPECT_FALSE(chars->isLoaded(4));
    EXPECT_EQ(registry().referenceCount(character(4)), 0);

    // Back to a kind already shown while another still loads: the shown one stays.
    registry().setLoadFrames(character(6), 5);
    chars->LoadRobot(6, slots[0], 0);
    // This asks for what the slot already shows, yet it still has to cancel the pending kind 6.
    // Otherwise that template would replace the preview when it arrives within the eight frames
    // below.
    chars->LoadRobot(5, slots[0], 0);
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(chars->charactBot[0], 5);
}

}  // namespace
