// The menu picture of a template of tagged pieces: pivots where the pieces meet, the preview's
// region lists and sway, the scene check, and a headless drawing of the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "body/AssemblySettings.h"
#include "body/AutoAssembleRagdoll2D.h"
#include "body/BodyPartTag.h"
#include "body/CharacterUIAssembler.h"
#include "body/abstractLife.h"
#include "content/ContentAddresses.h"
#include "content/fighter/HumanoidTemplate.h"
#include "content/fighter/HumanoidColorSets.h"
#include "core/GAME_STATE.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/Abs_UI_Robot.h"
#include "support/CoreFixture.h"
#include "support/KeepPng.h"

namespace {

using body::BodyPartType;
using eng::Vec2;

// Pixels per unit, used both to size the painted bitmap and to turn it into a sprite, so a piece
// measures its given size in world units. The sizes in buildCharacter are multiples of 1/16, so
// nothing is lost in the cast to whole pixels: 0.1875 becomes 3 pixels and 1.125 becomes 18.
constexpr float kPpu = 16.f;
constexpr const char* kPivot = "test/pivot";
constexpr const char* kCharacter = "test/taggedCharacter";
// The menu is recognised by the scene's name and not by its number: SetUp registers scene 2 under
// AssemblySettings::MenuSceneName and scene 3 under another name.
constexpr int kMenuScene = 2, kOtherScene = 3;

void expectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

// Only the head and body colours vary between sets, so these are the two regions the tests read to
// tell which set was applied. The other regions get the same colours every time.
core::ROBOT_COLOR colourSet(eng::Color head, eng::Color body) {
    core::ROBOT_COLOR c{};
    c.Tete = head;
    c.corps = body;
    c.bras = eng::Color(0.2f, 0.2f, 0.9f, 1.f);
    c.main = eng::Color(0.9f, 0.9f, 0.2f, 1.f);
    c.jambe = eng::Color(0.4f, 0.25f, 0.1f, 1.f);
    c.Visor = eng::Color(0.1f, 0.1f, 0.1f, 1.f);
    return c;
}

// Makes one white piece with its tag. The position is set after parenting and is a world position,
// not an offset from the parent: the hand at (0.75, -0.75) ends up 0.9375 below its arm at (0.75,
// 0.1875). The start rotation is only stored in the tag; the piece itself is not turned here.
eng::GameObject* tagged(const std::string& name, eng::GameObject* parent, BodyPartType type, Vec2 at, Vec2 size,
                        int layer = 6, float startRotation = 0.f, float ratio = 1.f) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent->transform());
    go->transform().setPosition(at);
    go->setLayer(layer);
    eng::render::ShapePainter painter(static_cast<int>(size.x * kPpu), static_cast<int>(size.y * kPpu),
                                      eng::Color::white());
    go->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(kPpu));
    auto* tag = go->AddComponent<body::BodyPartTag>();
    tag->partType = type;
    tag->startRotation = startRotation;
    tag->ratioRot = ratio;
    return go;
}

// Chest (the first child) with a head on top and a visor on it, an arm touching its right edge
// with a hand below, a leg below, and a switched-off tail.
struct Options {
    bool buildOnStart = true;
    std::string pivot = kPivot;
    float armOffset = 0.f;
};

// The places and sizes are picked so that edges meet exactly. The chest covers x -0.5..0.5 and y
// -0.625..0.625; the head starts at y 0.625, the arm at x 0.5, and the leg ends at y -0.625. The
// pivot positions expected by the tests follow from these numbers, so moving or resizing a piece
// means working them out again.
eng::GameObject* buildCharacter(const Options& o) {
    eng::GameObject* root = eng::GameObject::Create("character");
    eng::GameObject* chest = tagged("chest", root, BodyPartType::Body, {0.f, 0.f}, {1.f, 1.25f});
    eng::GameObject* head = tagged("head", chest, BodyPartType::Head, {0.f, 1.f}, {0.75f, 0.75f});
    auto* visor = tagged("visor", head, BodyPartType::Undefined, {0.15f, 1.1f}, {0.375f, 0.1875f}, 5);
    visor->GetComponent<eng::render::SpriteRenderer>()->setSortingOrder(2);
    eng::GameObject* arm = tagged("arm", chest, BodyPartType::Arm, {0.75f, 0.1875f}, {0.5f, 1.f}, 6, 20.f, 2.f);
    arm->GetComponent<eng::render::SpriteRenderer>()->setSortingOrder(1);
    tagged("hand", arm, BodyPartType::Hand, {0.75f, -0.75f}, {0.375f, 0.625f});
    tagged("leg", chest, BodyPartType::Leg, {0.f, -1.1875f}, {0.5f, 1.125f}, 6, 0.f, 0.f);
    // Switched off on purpose: an inactive piece must get neither a pivot nor an entry in the
    // colour lists.
    tagged("tail", chest, BodyPartType::Tail, {-1.f, -0.5f}, {0.5f, 0.5f})->SetActive(false);

    auto* ragdoll = root->AddComponent<body::AutoAssembleRagdoll2D>();
    // The ragdoll's own flag, always off here. The option of the same name goes to the picture
    // below.
    ragdoll->buildOnStart = false;
    auto* ui = root->AddComponent<menus::Abs_UI_Robot>();
    // The preview starts disabled, so a test that finds it enabled knows that the picture switched
    // it on.
    ui->setEnabled(false);
    ui->colSets = {colourSet(eng::Color(1, 0, 0, 1), eng::Color(0.5f, 0.5f, 0.5f, 1)),
                   colourSet(eng::Color(0, 1, 0, 1), eng::Color(0.3f, 0.3f, 0.3f, 1)),
                   colourSet(eng::Color(1, 0.5f, 0, 1), eng::Color(0, 0.6f, 0.8f, 1))};
    auto* picture = root->AddComponent<body::CharacterUIAssembler>();
    picture->autoAssemble = ragdoll;
    picture->UI = ui;
    picture->pivotPrefab = o.pivot;
    picture->buildOnStart = o.buildOnStart;
    picture->armPivotOffsetY = o.armOffset;
    // The link goes both ways: the picture knows the preview through UI, and the preview knows the
    // picture through UI_Assembler.
    ui->UI_Assembler = picture;
    return root;
}

class MenuPictureTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The pivot template is a bare object named "pivot". The names the tests look up, such as
        // "pivot_chest", are given while the picture is built.
        engine->templates().registerTemplate(kPivot, [] { return eng::GameObject::Create("pivot"); });
        engine->scenes().registerScene(kMenuScene, std::string(body::AssemblySettings::MenuSceneName), [] {});
        engine->scenes().registerScene(kOtherScene, "match", [] {});
        eng::GameObject* gsObject = eng::GameObject::Create("GAME_STATE");
        gs = gsObject->AddComponent<core::GAME_STATE>();
        // The game state is made before any scene is entered and has to outlive the LoadScene call
        // in enter(), because the tests fill its mechas afterwards.
        engine->setPersistent(gsObject);
    }
    // Has to come before the character is made, since the current scene decides whether the
    // template becomes a menu picture or a plain fighter. The step lets the change of scene go
    // through.
    void enter(int scene) {
        engine->scenes().LoadScene(scene);
        steps(1);
    }
    eng::GameObject* make(const Options& o = {}) {
        Options copy = o;
        // The factory holds its own copy of the options, so it does not depend on how long the
        // caller's temporary lives.
        return engine->instantiate([copy] { return buildCharacter(copy); }, {0.f, 0.f}, 0.f);
    }
    // Searches at any depth below the root and gives null when there is no such name. The tests
    // use that null to check that a pivot was not made; elsewhere the result is used directly, so
    // a renamed piece would crash the test instead of failing it.
    static eng::GameObject* find(eng::GameObject* root, const std::string& name) {
        eng::Transform* t = root->transform().FindDeep(name);
        return t ? &t->gameObject() : nullptr;
    }

    core::GAME_STATE* gs = nullptr;
};

TEST_F(MenuPictureTest, PivotsHangEachPieceWhereItMeetsItsParent) {
    enter(kMenuScene);
    // Only this test raises the arm's pivot, by 3.
    eng::GameObject* root = make({true, kPivot, 3.f});
    auto* picture = root->GetComponent<body::CharacterUIAssembler>();
    auto* ui = root->GetComponent<menus::Abs_UI_Robot>();
    ASSERT_TRUE(picture && ui);
    EXPECT_TRUE(picture->isBuilt);
    // Already marked for destruction right after instantiation, without a step in between: the
    // menu picture replaces the ragdoll.
    EXPECT_TRUE(root->GetComponent<body::AutoAssembleRagdoll2D>()->isDestroying());

    // Placed and scaled for the menu: the chest (first child) grows by 30 and rises by 25.
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 0.8f);
    expectNear(root->transform().localPosition(), {0.f, -104.2f});
    eng::GameObject* chest = find(root, "chest");
    eng::GameObject* chestPivot = find(root, "pivot_chest");
    ASSERT_TRUE(chest && chestPivot);
    EXPECT_EQ(chest->transform().parent(), &chestPivot->transform());
    // The root's scale of 0.8 times the chest's growth of 30 gives 24.
    EXPECT_FLOAT_EQ(chest->transform().lossyScale().x, 24.f);
    // The root has no sprite: the chest's pivot is at the chest's own place.
    expectNear(chestPivot->transform().position(), {0.f, -104.2f + 0.8f * 25.f});
    expectNear(chest->transform().position(), chestPivot->transform().position());

    // In the chest's frame (24 world units a unit): the head stands on the chest's top edge,
    // the arm touches its right edge over y -0.3125..0.625, and the arm's pivot rises 3 units.
    const Vec2 c = chest->transform().position();
    // The order matters as well as the names: the preview's lists below are read by the same
    // index. The visor, tagged Undefined, and the inactive tail get no pivot.
    std::vector<std::string> names;
    for (const auto& p : picture->Parts) names.push_back(p->name());
    EXPECT_EQ(names, (std::vector<std::string>{"pivot_chest", "pivot_head", "pivot_arm", "pivot_hand", "pivot_leg"}));
    // The chest's top edge is 0.625 above its centre, so the pivot is 0.625 * 24 = 15 world units
    // up.
    expectNear(find(root, "pivot_head")->transform().position(), c + Vec2{0.f, 0.625f} * 24.f);
    // The pivot's height is the middle of the shared stretch: (-0.3125 + 0.625) / 2 = 0.15625, or
    // 3.75 world units. The offset of 3 is added in world units and not scaled by 24, which puts
    // the pivot 12 to the right and 6.75 up.
    expectNear(find(root, "pivot_arm")->transform().position(), c + Vec2{0.5f, 0.15625f} * 24.f + Vec2{0.f, 3.f});
    // The leg only touches the chest's bottom edge: the pivot is on it.
    expectNear(find(root, "pivot_leg")->transform().position(), c + Vec2{0.f, -0.625f} * 24.f);

    // Nesting: the hand's pivot hangs on the arm, which hangs on its own pivot; each pivot is
    // turned to its piece's start angle, the pieces keep their world place.
    eng::GameObject* arm = find(root, "arm");
    EXPECT_EQ(find(root, "pivot_hand")->transform().parent(), &arm->transform());
    EXPECT_EQ(arm->transform().parent(), &find(root, "pivot_arm")->transform());
    EXPECT_FLOAT_EQ(find(root, "pivot_arm")->transform().localRotation(), 20.f);
    EXPECT_FLOAT_EQ(find(root, "pivot_head")->transform().localRotation(), 0.f);
    EXPECT_EQ(find(root, "pivot_tail"), nullptr);

    // The preview's lists and sway settings.
    EXPECT_EQ(ui->parts.size(), 5u);
    // One ratio per pivot, in the order of the parts: the arm's 2 and the leg's 0 come from their
    // tags, the rest keep the default of 1.
    EXPECT_EQ(ui->ratioSpeed, (std::vector<float>{1.f, 1.f, 2.f, 1.f, 0.f}));
    EXPECT_FLOAT_EQ(ui->angleMax, 45.f);
    EXPECT_FLOAT_EQ(ui->speed, 1.f);
    EXPECT_EQ(ui->spCorpsColor.size(), 1u);
    EXPECT_EQ(ui->spTeteColor.size(), 1u);
    EXPECT_EQ(ui->spArmColor.size(), 1u);
    EXPECT_EQ(ui->spHandColor.size(), 1u);
    EXPECT_EQ(ui->spJambeColor.size(), 1u);
    // The visor is listed for colouring although its tag is Undefined and it has no pivot. The
    // size is asserted first because the next line reads element 0.
    ASSERT_EQ(ui->spVisorColor.size(), 1u);
    EXPECT_EQ(&ui->spVisorColor[0]->gameObject(), find(root, "visor"));
    EXPECT_TRUE(ui->spTailColor.empty());
    EXPECT_EQ(picture->AllPivotsDict().at(BodyPartType::Arm).size(), 1u);
}

TEST_F(MenuPictureTest, PreviewIsSwitchedOnAndColouredBySlotAfterItsFrames) {
    enter(kMenuScene);
    gs->mechas[1] = std::make_shared<core::MECHA_DATA_CLASS>();
    // An index into colSets, counted from 0: the third set, with the orange head.
    gs->mechas[1]->color = 2;
    eng::GameObject* root = make();
    auto* ui = root->GetComponent<menus::Abs_UI_Robot>();
    // Binds the preview to slot 1 before its first step. The binding alone does not enable it;
    // that takes the two steps below.
    ui->initRobotMenu(1);
    EXPECT_FALSE(ui->enabled());
    steps(1);  // start: waits one frame
    EXPECT_FALSE(ui->enabled());
    steps(1);
    EXPECT_TRUE(ui->enabled());
    EXPECT_TRUE(root->GetComponent<body::CharacterUIAssembler>()->previewShown);
    EXPECT_EQ(find(root, "head")->GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(find(root, "chest")->GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color(0, 0.6f, 0.8f, 1));

    // With no switch-on at start nothing enables or colours it.
    eng::GameObject* quiet = make({false});
    // Well past the two steps after which the other preview was enabled, so the wait cannot be the
    // reason it is still off.
    steps(5);
    EXPECT_FALSE(quiet->GetComponent<menus::Abs_UI_Robot>()->enabled());
    EXPECT_EQ(find(quiet, "head")->GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color::white());
}

TEST_F(MenuPictureTest, PivotsSwayAtTheirOwnRatesAroundTheirStartAngles) {
    enter(kMenuScene);
    eng::GameObject* root = make();
    steps(3);
    auto* ui = root->GetComponent<menus::Abs_UI_Robot>();
    ASSERT_TRUE(ui->enabled());
    ASSERT_EQ(ui->baseAngles.size(), 5u);
    // Index 2 is the arm, the only piece with a start angle other than 0.
    EXPECT_FLOAT_EQ(ui->baseAngles[2], 20.f);
    for (int i = 0; i < 20; ++i) {
        steps(1);
        // Read after the step, so it is the same time the preview used for the angles compared
        // below.
        const float t = engine->clock().time;
        auto angle = [&](int k) {
            float a = ui->parts[static_cast<size_t>(k)]->transform().localRotation();
            // Brings the angle into -180..180 so that it can be compared with a signed sine: 340
            // becomes -20.
            return a > 180.f ? a - 360.f : a;
        };
        EXPECT_NEAR(angle(1), 45.f * std::sin(t), 1e-3f);
        // Start angle plus angleMax times the sine of ratio * time. At t = 0.4 the arm stands at
        // 20 + 45 * sin(0.8), about 52.3 degrees, while the head with ratio 1 is at 45 * sin(0.4),
        // about 17.5.
        EXPECT_NEAR(angle(2), 20.f + 45.f * std::sin(2.f * t), 1e-3f);
        EXPECT_NEAR(angle(4), 0.f, 1e-4f);  // ratio 0 stays put
    }
}

TEST_F(MenuPictureTest, TheFightersOwnColourSetsWinOverTheMenus) {
    enter(kMenuScene);
    gs->mechas[0] = std::make_shared<core::MECHA_DATA_CLASS>();
    eng::GameObject* root = engine->instantiate(
        [] {
            eng::GameObject* r = buildCharacter({});
            auto* life = r->AddComponent<body::abstractLife>();
            // Three sets, as many as the menu has, with different colours at every index.
            // Whichever list is used, index 2 is valid, so the colours alone show which one was
            // taken.
            life->colSets = {colourSet(eng::Color(0.1f, 0.1f, 0.1f, 1), eng::Color(0.2f, 0.2f, 0.2f, 1)),
                             colourSet(eng::Color(0.3f, 0.3f, 0.3f, 1), eng::Color(0.4f, 0.4f, 0.4f, 1)),
                             colourSet(eng::Color(0.9f, 0.1f, 0.5f, 1), eng::Color(0.1f, 0.8f, 0.3f, 1))};
            // This link is what gives the preview access to the fighter's own sets.
            r->GetComponent<menus::Abs_UI_Robot>()->life = life;
            return r;
        },
        {0.f, 0.f}, 0.f);
    auto* ui = root->GetComponent<menus::Abs_UI_Robot>();
    ui->initRobotMenu(0);
    steps(3);
    // Recolours the pieces and also stores the choice in the bound slot, as the last check shows.
    // The menu's set 2 would have given an orange head.
    ui->setColor(2);
    EXPECT_EQ(find(root, "head")->GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color(0.9f, 0.1f, 0.5f, 1));
    EXPECT_EQ(find(root, "chest")->GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color(0.1f, 0.8f, 0.3f, 1));
    EXPECT_EQ(gs->mechas[0]->color, 2);
}

TEST_F(MenuPictureTest, APreviewRightOfTheCentreIsMirroredAFlipDelayAfterBinding) {
    enter(kMenuScene);
    gs->mechas[0] = std::make_shared<core::MECHA_DATA_CLASS>();
    gs->mechas[1] = std::make_shared<core::MECHA_DATA_CLASS>();
    // Each under a holder at x, as the loader places a preview (the picture sits at its holder).
    auto at = [](float x) {
        eng::GameObject* holder = eng::GameObject::Create("holder");
        holder->transform().setPosition({x, 0.f});
        return eng::Instantiate([] { return buildCharacter({}); }, {x, 0.f}, 0.f, &holder->transform());
    };
    // The smallest step off the centre against exactly 0: the mirroring needs x strictly above 0.
    eng::GameObject* right = at(0.01f);
    eng::GameObject* centre = at(0.f);
    // Set before the binding, which starts the delay; robot points to the root whose yaw is
    // checked.
    for (eng::GameObject* r : {right, centre}) r->GetComponent<menus::Abs_UI_Robot>()->robot = r;
    right->GetComponent<menus::Abs_UI_Robot>()->initRobotMenu(0);
    centre->GetComponent<menus::Abs_UI_Robot>()->initRobotMenu(1);
    EXPECT_FLOAT_EQ(right->transform().localYaw(), 0.f);  // not during the binding
    // Still unturned after 0.01 s and turned by 0.03 s in total, so the flip falls between the
    // two.
    engine->runSeconds(0.01f, 0.01f);
    EXPECT_FLOAT_EQ(right->transform().localYaw(), 0.f);
    engine->runSeconds(0.02f, 0.01f);
    EXPECT_FLOAT_EQ(right->transform().localYaw(), 180.f);
    EXPECT_FLOAT_EQ(centre->transform().localYaw(), 0.f);

    // One destroyed before its flip takes no call.
    eng::GameObject* gone = at(2.f);
    gone->GetComponent<menus::Abs_UI_Robot>()->robot = gone;
    gone->GetComponent<menus::Abs_UI_Robot>()->initRobotMenu(0);
    // Destroyed while its flip is still pending. The 0.1 s that follow are longer than the delay,
    // so a call on the destroyed preview would have come due and left a line in exceptionLines.
    eng::Destroy(gone);
    engine->runSeconds(0.1f, 0.01f);
    EXPECT_TRUE(exceptionLines.empty());
}

TEST_F(MenuPictureTest, APivotWithoutItsOwnRatioSwaysAtTheMenusRate) {
    enter(kMenuScene);
    eng::GameObject* root = make();
    steps(3);
    auto* ui = root->GetComponent<menus::Abs_UI_Robot>();
    ASSERT_EQ(ui->parts.size(), 5u);
    // Leaves ratios for the first two parts only. The leg, at index 4, had a ratio of 0 and would
    // stand still; without an entry it must swing as if its ratio were 1. This also guards against
    // reading past the end of the shorter list.
    ui->ratioSpeed.resize(2);
    for (int i = 0; i < 10; ++i) {
        steps(1);
        const float t = engine->clock().time;
        float a = ui->parts[4]->transform().localRotation();
        // Same wrap to a signed angle as in the sway test.
        if (a > 180.f) a -= 360.f;
        EXPECT_NEAR(a, 45.f * std::sin(t), 1e-3f);
    }
}

TEST_F(MenuPictureTest, OutsideTheMenuTheTemplateIsAPlainFighter) {
    enter(kOtherScene);
    eng::GameObject* root = make();
    steps(1);
    // The reverse of the menu case: here the picture and the preview are removed and the ragdoll
    // stays, with no pivots made.
    EXPECT_EQ(root->GetComponent<body::CharacterUIAssembler>(), nullptr);
    EXPECT_EQ(root->GetComponent<menus::Abs_UI_Robot>(), nullptr);
    EXPECT_NE(root->GetComponent<body::AutoAssembleRagdoll2D>(), nullptr);
    EXPECT_EQ(find(root, "pivot_chest"), nullptr);
}

TEST_F(MenuPictureTest, MissingPivotTemplateBuildsNothing) {
    enter(kMenuScene);
    // No template is registered under this address, so the pivots cannot be made. The build must
    // stop before it changes the tree: the chest still hangs directly on the root.
    eng::GameObject* root = make({true, "test/noPivot"});
    auto* picture = root->GetComponent<body::CharacterUIAssembler>();
    EXPECT_FALSE(picture->isBuilt);
    EXPECT_TRUE(picture->Parts.empty());
    EXPECT_TRUE(root->GetComponent<menus::Abs_UI_Robot>()->parts.empty());
    EXPECT_EQ(find(root, "chest")->transform().parent(), &root->transform());
}

// Draws the picture of slot 0 with colour set 1 at two moments and keeps both as PNG.
TEST_F(MenuPictureTest, HeadlessDrawingShowsThePictureInItsSlotColourSwaying) {
    eng::render::RenderOptions options;
    // The software backend draws without a window, and its pixels can be read back for the checks.
    options.backend = eng::render::RenderOptions::Backend::Software;
    options.size = {200, 200};
    eng::render::RenderSystem& rs = eng::render::install(*engine, options);
    enter(kMenuScene);
    eng::GameObject* camObject = eng::GameObject::Create("Main Camera");
    camObject->setTag("MainCamera");
    engine->setPersistent(camObject);
    auto* camera = camObject->AddComponent<eng::render::Camera>();
    camera->setOrthographicSize(50.f);
    camera->setBackgroundColor(eng::Color(0.1f, 0.1f, 0.2f, 1.f));
    // The height at which the chest comes to stand in the menu, -104.2 + 0.8 * 25 = -84.2, so the
    // figure is around the middle of the image.
    camObject->transform().setPosition({0.f, -84.2f});

    gs->mechas[0] = std::make_shared<core::MECHA_DATA_CLASS>();
    gs->mechas[0]->color = 1;
    eng::GameObject* root = make();
    // Bound before the steps, so the slot's colour is already known when the preview is switched
    // on.
    root->GetComponent<menus::Abs_UI_Robot>()->initRobotMenu(0);
    steps(3);

    auto shot = [&](const std::string& name) {
        // A frame has to be drawn before the pixels are read, otherwise the image would show an
        // earlier state.
        rs.renderFrame();
        eng::render::Image image;
        rs.backend().readPixels(image);
        eng::render::WritePng((dataDir / name).string(), image);
        return image;
    };
    auto pixelAt = [&](const eng::render::Image& image, Vec2 world) {
        const Vec2 s = camera->WorldToScreenPoint(world);
        // Screen y counts up from the bottom while image rows count down from the top, so the row
        // is flipped: in an image 200 high, y 0 is row 199. The world point must lie within the
        // camera's view, as nothing here clamps it.
        return image.at(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    };
    const eng::render::Image first = shot("picture-a.png");
    const Vec2 headAt = find(root, "head")->transform().position();
    EXPECT_EQ(pixelAt(first, headAt), (eng::Color32{0, 255, 0, 255}));  // slot 0 took set 1
    // Six world units are a quarter of the chest's width of 24. The point is well inside the left
    // edge at -12 and on the side away from the arm, which is drawn in front.
    const eng::Color32 chestPixel = pixelAt(first, find(root, "chest")->transform().position() + Vec2{-6.f, 0.f});
    // Grey 0.3 is 76.5 of 255, hence 77 with a little room for rounding.
    EXPECT_NEAR(chestPixel.r, 77, 2);
    EXPECT_NEAR(chestPixel.b, 77, 2);

    engine->runSeconds(0.8f, 1.f / 60.f);
    const eng::render::Image second = shot("picture-b.png");
    int changed = 0;
    // Counts pixels that differ at the same index, which works because both shots have the same
    // size.
    for (size_t i = 0; i < first.pixels.size(); ++i) changed += first.pixels[i] == second.pixels[i] ? 0 : 1;
    // 200 of the 40000 pixels, a small share that still rules out a picture that stood still.
    EXPECT_GT(changed, 200);  // the limbs have swung
    EXPECT_TRUE(std::filesystem::exists(dataDir / "picture-b.png"));
}

// The humanoid fighter's own template shown in the menu: drawn in the colours of its slot,
// swaying between two frames (both kept as PNG).
TEST_F(MenuPictureTest, HumanoidTemplateShowsAsASwayingPictureInItsSlotColours) {
    eng::render::RenderOptions options;
    options.backend = eng::render::RenderOptions::Backend::Software;
    options.size = {200, 240};
    eng::render::RenderSystem& rs = eng::render::install(*engine, options);
    // Registers the humanoid under its content address, which has to happen before it is
    // instantiated by that address below.
    content::registerHumanoid(*engine);
    enter(kMenuScene);
    eng::GameObject* camObject = eng::GameObject::Create("Main Camera");
    camObject->setTag("MainCamera");
    auto* camera = camObject->AddComponent<eng::render::Camera>();
    camera->setOrthographicSize(150.f);
    camera->setBackgroundColor(eng::Color(0.1f, 0.1f, 0.2f, 1.f));

    gs->mechas[2] = std::make_shared<core::MECHA_DATA_CLASS>();
    // Slot and colour differ on purpose, 2 and 3, so mixing up the two indices would show as wrong
    // colours.
    gs->mechas[2]->color = 3;
    eng::GameObject* root = engine->instantiate(content::ContentAddresses::kHumanoid, {0.f, 0.f}, 0.f);
    ASSERT_NE(root, nullptr);
    auto* ui = root->GetComponent<menus::Abs_UI_Robot>();
    ASSERT_NE(ui, nullptr);
    ui->initRobotMenu(2);
    steps(3);
    EXPECT_TRUE(ui->enabled());
    EXPECT_EQ(ui->parts.size(), 12u);
    EXPECT_EQ(ui->spVisorColor.size(), 1u);
    // In the menu the humanoid loses its ragdoll just like the test character, and its head must
    // have no rigid body, so the sway alone moves the pieces.
    EXPECT_EQ(root->GetComponent<body::AutoAssembleRagdoll2D>(), nullptr);
    EXPECT_EQ(find(root, "tete")->GetComponent<eng::RigidBody2D>(), nullptr);
    // The camera frames the whole figure.
    camObject->transform().setPosition(find(root, "bassin")->transform().position() + Vec2{0.f, 20.f});

    auto shot = [&](const std::string& name) {
        rs.renderFrame();
        eng::render::Image image;
        rs.backend().readPixels(image);
        eng::render::WritePng((dataDir / name).string(), image);
        keepPng(dataDir / name);
        return image;
    };
    auto pixelAt = [&](const eng::render::Image& image, Vec2 world) {
        const Vec2 s = camera->WorldToScreenPoint(world);
        return image.at(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    };
    // The generated pieces are light metal shaded from white down to about 0.6: a region shows
    // its colour times that shade.
    auto near = [](eng::Color32 got, const eng::Color& want) {
        const eng::Color32 w = eng::Color32::From(want);
        // The shade is estimated as the ratio of the channel sums, and each channel must then fit
        // that same shade within 10. Wanted (200, 100, 50) and got (160, 80, 40): k = 280 / 350 =
        // 0.8 and all three fit. Got (100, 100, 50) gives k = 0.71 and a red of about 143, so it
        // fails. The wanted colour must not be black, as its sum is the divisor.
        const float k = static_cast<float>(got.r + got.g + got.b) / static_cast<float>(w.r + w.g + w.b);
        auto ok = [k](int g, int c) { return std::abs(static_cast<float>(g) - k * static_cast<float>(c)) <= 10.f; };
        return k > 0.55f && k < 1.02f && ok(got.r, w.r) && ok(got.g, w.g) && ok(got.b, w.b);
    };
    // The same index as the slot's colour above; the two have to be changed together.
    const core::ROBOT_COLOR& set = content::humanoidColorSets()[3];
    const eng::render::Image first = shot("humanoid-a.png");
    // The chest's back half (the front arm hangs over its middle).
    const float unit = find(root, "corps")->transform().lossyScale().x;
    const Vec2 chestAt = find(root, "corps")->transform().position() + Vec2{-0.25f, 0.1f} * unit;
    EXPECT_TRUE(near(pixelAt(first, chestAt), set.corps));
    EXPECT_TRUE(near(pixelAt(first, find(root, "tete")->transform().position() + Vec2{-3.f, -2.f}), set.Tete));
    EXPECT_TRUE(near(pixelAt(first, find(root, "bassin")->transform().position()), set.bassin));

    // One second of sway in steps of a sixtieth, enough for the limbs to be somewhere else in the
    // second shot.
    engine->runSeconds(1.f, 1.f / 60.f);
    const eng::render::Image second = shot("humanoid-b.png");
    int changed = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i) changed += first.pixels[i] == second.pixels[i] ? 0 : 1;
    EXPECT_GT(changed, 300);
}

}  // namespace
