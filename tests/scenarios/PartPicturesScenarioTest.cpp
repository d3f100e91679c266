// Generated body-part pictures across the match screen's scene changes: a Replay from the pause
// and Home empty the cache (the leaving scene still draws its pictures until it is replaced) and
// the next scene draws them again; a Replay after a win keeps the cached pictures, which still draw.
#include <gtest/gtest.h>

#include <vector>

#include "characters/parts/PartController.h"
#include "characters/parts/PartSpriteCache.h"
#include "content/tank/TankAtlas.h"
#include "core/CharacterKind.h"
#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "menus/MenuManager.h"
#include "support/MatchScenarioFixture.h"

namespace {

using characters::parts::PartController;
using characters::parts::PartId;
using characters::parts::PartSpriteCache;
using eng::render::SpritePtr;

class PartPictures : public MatchScenarioFixture {
protected:
    // Runs until the match scene has its fighters (a fresh manager after a reload).
    // The next match's controller once its map is loaded. The previous one is told apart by its
    // life, not its address: a new controller may take the memory of the one just destroyed.
    core::GameManager* waitForMatch(core::GameManager* previous = nullptr) {
        const eng::Ref<core::GameManager> old(previous);
        for (int i = 0; i < 300; ++i) {
            core::GameManager* gm = core::GameManager::Instance.get();
            if (gm && !(previous && old.get() == gm) && gm->mapLoaded && gm->robotInMatch.size() == 2) return gm;
            engine->runFrames(1, kFrame);
        }
        return nullptr;
    }
    // A piece of the match scene showing the tank's hull, started.
    SpritePtr hullPiece() {
        eng::GameObject* go = eng::GameObject::Create("hull");
        auto* renderer = go->AddComponent<eng::render::SpriteRenderer>();
        auto* c = go->AddComponent<PartController>();
        c->partIdentity = PartId::Tank_Body;
        c->atlasDef = content::tankAtlas();
        engine->runFrames(1, kFrame);
        return renderer->sprite();
    }
    size_t cached() { return PartSpriteCache::current().spriteCount(); }
};

TEST_F(PartPictures, ReplayFromThePauseAndHomeDrawAfreshWhileAReplayAfterAWinKeepsThePictures) {
    bootMatch();
    core::GameManager* gm = waitForMatch();
    ASSERT_TRUE(gm);
    const SpritePtr first = hullPiece();
    ASSERT_TRUE(first && first->isValid());
    EXPECT_EQ(cached(), 5u);

    // Replay from the pause: emptied at once, the old picture drawn until the scene goes.
    gm->Pause();
    gm->btnReplay();
    EXPECT_EQ(cached(), 0u);
    EXPECT_TRUE(first->isValid());
    gm = waitForMatch(gm);
    ASSERT_TRUE(gm);
    EXPECT_FALSE(first->isValid());
    const SpritePtr second = hullPiece();
    ASSERT_TRUE(second && second->isValid());
    EXPECT_NE(second->texture(), first->texture());

    // A win, then Replay while the game runs: the pictures stay cached and valid.
    gm->robotInMatch.front()->destroyBot();
    ASSERT_TRUE(core::GameManager::matchOver(*engine));
    engine->runSeconds(0.5f, kFrame);
    gm->btnReplay();
    gm = waitForMatch(gm);
    ASSERT_TRUE(gm);
    EXPECT_TRUE(second->isValid());
    EXPECT_EQ(cached(), 5u);
    EXPECT_EQ(hullPiece(), second);

    // Home from the pause: the menu draws the tank's preview from a fresh atlas.
    gm->Pause();
    gm->btnMenu();
    EXPECT_EQ(cached(), 0u);
    for (int i = 0; i < 120 && !menus::MenuManager::instance; ++i) engine->runFrames(1, kFrame);
    menus::MenuManager* menu = menus::MenuManager::instance.get();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(second->isValid());
    menu->setNumPlayer(1);
    menu->setMainPage(false);
    menu->setSelectionPage(true);
    menu->setCharacter(0, static_cast<int>(core::CharacterKind::tank));
    engine->runSeconds(0.3f, kFrame);
    std::vector<PartController*> pieces = engine->findObjectsOfType<PartController>();
    ASSERT_FALSE(pieces.empty());
    for (PartController* piece : pieces) {
        auto* image = piece->GetComponent<eng::ui::Image>();
        ASSERT_TRUE(image && image->sprite) << piece->gameObject().name();
        EXPECT_TRUE(image->sprite->isValid()) << piece->gameObject().name();
        EXPECT_NE(image->sprite->texture(), second->texture());
    }
    EXPECT_EQ(cached(), 5u);
}

}  // namespace
