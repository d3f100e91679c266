// The starfish on the selection page: its pieces hung on pivots without losing their pose, painted
// region by region in the slot's colour set, its arms swaying from the middle out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "body/AssemblySettings.h"
#include "characters/parts/PartSpriteCache.h"
#include "content/starfish/StarfishColorSets.h"
#include "content/starfish/StarfishPicture.h"
#include "core/GAME_STATE.h"
#include "core/MECHA_DATA_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/Abs_UI_Robot.h"
#include "support/CoreFixture.h"

namespace {

constexpr int kMenuScene = 2, kOtherScene = 3;

class StarfishPicture : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        characters::parts::PartSpriteCache::install(*engine);
        content::registerStarfishPicture(*engine);
        engine->scenes().registerScene(kMenuScene, std::string(body::AssemblySettings::MenuSceneName), [] {});
        engine->scenes().registerScene(kOtherScene, "match", [] {});
        eng::GameObject* gsObject = eng::GameObject::Create("GAME_STATE");
        gs = gsObject->AddComponent<core::GAME_STATE>();
        engine->setPersistent(gsObject);
        gs->mechas[1] = std::make_shared<core::MECHA_DATA_CLASS>();
        gs->mechas[1]->color = 4;
    }
    void enter(int scene) {
        engine->scenes().LoadScene(scene);
        steps(1);
    }
    eng::GameObject* make() { return engine->instantiate([] { return content::buildStarfishPicture(); }, {0.f, 0.f}, 0.f); }
    static eng::Color colourOf(eng::GameObject* root, const std::string& name) {
        eng::Transform* t = root->transform().FindDeep(name);
        return t ? t->gameObject().GetComponent<eng::render::SpriteRenderer>()->color() : eng::Color{};
    }

    core::GAME_STATE* gs = nullptr;
};

TEST_F(StarfishPicture, ShowsTheStarPaintedInTheSlotsColoursWithItsArmsSwaying) {
    enter(kMenuScene);
    eng::GameObject* root = make();
    auto* ui = root->GetComponent<menus::Abs_UI_Robot>();
    ASSERT_NE(ui, nullptr);
    ui->initRobotMenu(1);
    steps(3);
    EXPECT_TRUE(ui->enabled());
    EXPECT_GE(ui->colSets.size(), 12u);
    EXPECT_EQ(ui->colIcon.size(), ui->colSets.size());
    // The middle, and five arms of a root, a middle and a tip.
    EXPECT_EQ(ui->parts.size(), 16u);
    EXPECT_EQ(ui->spTeteColor.size(), 1u);
    EXPECT_EQ(ui->spArmColor.size(), 10u);
    EXPECT_EQ(ui->spHandColor.size(), 5u);
    EXPECT_EQ(ui->spVisorColor.size(), 1u) << "the pupil";

    // Hung on pivots, every piece of an arm still points back toward the middle as the arm was
    // drawn (turned pieces on turned parents included), give or take the sway.
    for (int a = 0; a < 5; ++a)
        for (const char* piece : {"root", "mid", "tip"}) {
            eng::Transform* t = root->transform().FindDeep(piece + std::to_string(a));
            ASSERT_TRUE(t) << piece << a;
            const float off = std::remainder(t->rotation() - (180.f + 72.f * static_cast<float>(a)), 360.f);
            EXPECT_LT(std::fabs(off), 15.f) << piece << a;
        }

    const core::ROBOT_COLOR& set = content::starfishColorSets()[4];
    EXPECT_EQ(colourOf(root, "headEye"), set.Tete);
    EXPECT_EQ(colourOf(root, "root2"), set.bras);
    EXPECT_EQ(colourOf(root, "tip3"), set.main) << "the tips in the tip colour of the fight";
    EXPECT_EQ(set.main, set.avantBras);
    EXPECT_EQ(colourOf(root, "pupil"), set.Visor);
    EXPECT_EQ(colourOf(root, "eye"), eng::Color::white()) << "the eye's white keeps its colour";
    ui->setColor(7);
    EXPECT_EQ(colourOf(root, "headEye"), content::starfishColorSets()[7].Tete);
    EXPECT_EQ(gs->mechas[1]->color, 7);

    // The tips sway about the arms' ends while the middle stays.
    eng::Transform* tip = root->transform().FindDeep("tip0");
    eng::Transform* head = root->transform().FindDeep("headEye");
    ASSERT_TRUE(tip && head);
    const eng::Vec2 tipAt = tip->position(), headAt = head->position();
    engine->runSeconds(0.6f, 1.f / 60.f);
    EXPECT_GT((tip->position() - tipAt).magnitude(), 0.5f);
    EXPECT_NEAR((head->position() - headAt).magnitude(), 0.f, 1e-3f);
}

}  // namespace
