// The limbs' behaviours the assembly attaches, by the counts of each kind, and what it hands the
// controller and the appearance object.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>

#include "body/AbsVisual.h"
#include "body/AssemblySettings.h"
#include "body/BITE_DATA.h"
#include "body/EQUIL_DATA.h"
#include "body/HAND_MOVE_DATA.h"
#include "body/MegaPunch.h"
#include "body/SPEED_DATA.h"
#include "body/WALK_DATA.h"
#include "body/absBalance.h"
#include "body/absFootMove.h"
#include "body/absPartConnect.h"
#include "body/abstHandMove.h"
#include "body/abstPunch.h"
#include "body/abstWalk.h"
#include "body/abstractLife.h"
#include "body/applyForceHelp.h"
#include "body/biteAttack.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "body/robotCont.h"
#include "body/tankColl.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/LineRenderer.h"
#include "body/RagdollFixture.h"

namespace ragdolltest {
namespace {

using body::BodyPartType;
using eng::Vec2;

// Cases fill this by position, so the member order is part of the test data: {2, 3} means two legs
// and three feet, with two arms, two hands, no tips, tails or jaws left at their defaults.
struct Limbs {
    int legs = 2, feet = 2, arms = 2, hands = 2, tips = 0, tails = 0;
    bool jaws = false;
};

// Adds a controller, an appearance object and the data assets to the plain assembler fixture. A
// test adjusts the assembler's fields first and then calls build, which places the pieces and runs
// the assembly once.
class RagdollWiringTest : public RagdollTest {
protected:
    void SetUp() override {
        // Must run first: it creates the engine hooks, the root and the assembler that the lines
        // below use.
        RagdollTest::SetUp();
        cont = root->AddComponent<body::robotCont>();
        life = root->AddComponent<body::abstractLife>();
        core::ROBOT_COLOR colours{};
        colours.Tete = eng::Color(1, 0, 0, 1);
        colours.main = eng::Color(0, 0, 1, 1);
        colours.Visor = eng::Color(0, 1, 0, 1);
        life->colSets = {colours};
        // Selected before any piece exists, so a test that finds coloured sprites right after
        // Build shows that the assembly itself led to the painting. Index 0 is the only entry in
        // colSets.
        life->setRobotColor(0);
        // Replaces the separate holder the base fixture chose. The pieces then belong under the
        // root, which is where named searches.
        assembler->finalParent = root;
        assembler->cont = cont;
        assembler->life = life;
        assembler->speedData = std::make_shared<body::SPEED_DATA>();
        assembler->walkData = std::make_shared<body::WALK_DATA>();
        assembler->walkData2 = std::make_shared<body::WALK_DATA>();
        assembler->equilData = std::make_shared<body::EQUIL_DATA>();
        assembler->handMoveData = std::make_shared<body::HAND_MOVE_DATA>();
        assembler->punchData = std::make_shared<body::PUNCH_DATA>();
        // The assembler refers to templates by name, so the string registered here has to match
        // pushEffPrefab below; the line template is paired with linePrefab in the same way.
        engine->templates().registerTemplate("test/effector", [] { return &body::hitEffector::create("fx")->gameObject(); });
        engine->templates().registerTemplate("test/line", [] {
            eng::GameObject* go = eng::GameObject::Create("line");
            go->AddComponent<eng::render::LineRenderer>();
            return go;
        });
        assembler->pushEffPrefab = "test/effector";
        assembler->linePrefab = "test/line";
        // A mask with the single bit of layer 8, giving 256. The fighter's own pieces sit on layer
        // 6, so it does not cover them.
        assembler->grabMask = 1u << 8;
    }

    // A standing figure: pelvis (free) with belly, chest and head above, arms on the chest with
    // hands below, legs under the pelvis with feet below (extra feet hang on the pelvis), tips
    // under the feet, tails behind the pelvis, jaws on the head.
    void build(const Limbs& l) {
        // Positions are world points chosen so the requested boxes meet edge to edge: the pelvis
        // reaches up to 0.2, where the belly starts, and the belly ends at 0.7, where the chest
        // starts. The sprites are cut to whole pixels, so 0.8 by 0.4 units becomes 12 by 6 pixels,
        // or 0.75 by 0.375 units.
        pelvis = piece("pelvis", BodyPartType::Bassin, 0, {0.f, 0.f}, {0.8f, 0.4f});
        eng::GameObject* belly = piece("belly", BodyPartType::Ventre, 0, {0.f, 0.45f}, {0.6f, 0.5f}, pelvis);
        chest = piece("chest", BodyPartType::Body, 0, {0.f, 1.05f}, {0.8f, 0.7f}, belly);
        head = piece("head", BodyPartType::Head, 0, {0.f, 1.7f}, {0.6f, 0.6f}, chest);
        if (l.jaws) {
            piece("jawTop", BodyPartType::JawTop, 0, {0.4f, 1.8f}, {0.3f, 0.15f}, head);
            piece("jawBot", BodyPartType::JawBot, 0, {0.4f, 1.6f}, {0.3f, 0.15f}, head);
        }
        // The objects are kept by index so that the next limb down can hang on its partner, which
        // is why legs are made before feet, feet before tips and arms before hands.
        std::vector<eng::GameObject*> legObjects, armObjects, footObjects;
        for (int i = 0; i < l.legs; ++i)
            legObjects.push_back(piece("leg" + std::to_string(i), BodyPartType::Leg, i, {0.2f * i - 0.1f, -0.6f},
                                       {0.25f, 0.8f}, pelvis));
        for (int i = 0; i < l.feet; ++i) {
            // With two legs and four feet, foot0 and foot1 hang on their legs while foot2 and
            // foot3 go straight on the pelvis.
            eng::GameObject* on = i < l.legs ? legObjects[static_cast<size_t>(i)] : pelvis;
            footObjects.push_back(piece("foot" + std::to_string(i), BodyPartType::Foot, i, {0.2f * i - 0.1f, -1.4f},
                                        {0.25f, 0.8f}, on));
        }
        // Tips are dealt out over the feet in turn, so with two feet tip2 would return to foot0.
        // The empty check also keeps the remainder from dividing by zero when there are no feet.
        for (int i = 0; i < l.tips; ++i)
            piece("tip" + std::to_string(i), BodyPartType::Tip, i, {0.2f * i, -1.9f}, {0.3f, 0.2f},
                  footObjects.empty() ? pelvis : footObjects[static_cast<size_t>(i) % footObjects.size()]);
        // Both arms occupy the same spot, and so do both hands; their names and part indices are
        // what tell them apart.
        for (int i = 0; i < l.arms; ++i)
            armObjects.push_back(piece("arm" + std::to_string(i), BodyPartType::Arm, i, {0.5f, 1.f}, {0.2f, 0.6f}, chest));
        // A hand without an arm of its own index hangs on the chest, as hand1 does in the one-arm
        // case.
        for (int i = 0; i < l.hands; ++i)
            piece("hand" + std::to_string(i), BodyPartType::Hand, i, {0.5f, 0.4f}, {0.2f, 0.6f},
                  i < l.arms ? armObjects[static_cast<size_t>(i)] : chest);
        // Tails are 0.5 wide and 0.5 apart, so they form a row to the left, at -0.6, then -1.1,
        // yet each one is a child of the pelvis and not of the tail before it.
        for (int i = 0; i < l.tails; ++i)
            piece("tail" + std::to_string(i), BodyPartType::Tail, i, {-0.6f - 0.5f * i, 0.f}, {0.5f, 0.2f}, pelvis);
        // The fixture turned buildOnStart off, so this call is what assembles the figure. Settings
        // changed after it take effect only through another Build.
        assembler->Build();
    }

    // Gives null when the search under the root finds no such name. Tests use it for pieces they
    // created themselves.
    eng::GameObject* named(const std::string& n) const {
        eng::Transform* t = root->transform().FindDeep(n);
        return t ? &t->gameObject() : nullptr;
    }
    // Counts through the engine and not just on the root, so a duplicate left on a limb or on a
    // separate object shows up as well.
    template <class T>
    size_t count() const {
        return engine->findObjectsOfType<T>(true).size();
    }

    // The two components are set in SetUp, while the three pieces stay null until build has run.
    body::robotCont* cont = nullptr;
    body::abstractLife* life = nullptr;
    eng::GameObject* pelvis = nullptr;
    eng::GameObject* chest = nullptr;
    eng::GameObject* head = nullptr;
};

TEST_F(RagdollWiringTest, AWholeFigureIsHandedToItsControllerAndAppearance) {
    build({});
    EXPECT_EQ(cont->rl.get(), life);
    EXPECT_EQ(life->rc.get(), cont);
    EXPECT_EQ(cont->bassin.get(), pelvis->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(cont->corps.get(), chest->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(cont->tete.get(), head->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(cont->ventre.get(), named("belly")->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(cont->jambe2.get(), named("leg1")->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(cont->pied1.get(), named("foot0")->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(cont->epaule2.get(), named("arm1")->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(cont->bras1.get(), named("hand0")->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(cont->handPart[1].get(), named("hand1")->GetComponent<body::partRobot>());
    EXPECT_TRUE(cont->handPart[0]->invincible);
    EXPECT_FALSE(cont->handPart[1]->invincible);
    EXPECT_EQ(cont->PUNCH_DATA, assembler->punchData);
    EXPECT_EQ(head->GetComponent<body::partRobot>()->rc.get(), cont);

    // The appearance: regions, every sprite, the one push effector; painted at once.
    ASSERT_EQ(life->Tete.size(), 1u);
    EXPECT_EQ(life->main.size(), 2u);
    EXPECT_EQ(life->pied.size(), 2u);
    EXPECT_EQ(life->avantBras.size(), 2u);
    // Pelvis, belly, chest and head make four, and two each of legs, feet, arms and hands make
    // eight more.
    EXPECT_EQ(life->allSp.size(), 12u);
    ASSERT_EQ(life->pe.size(), 1u);
    ASSERT_TRUE(assembler->pushEff);
    EXPECT_EQ(life->pe[0].get(), assembler->pushEff->eff.get());
    // No frame has been stepped yet, so these colours must already be in place when Build returns.
    // They are the Tete and main colours of the set chosen in SetUp.
    EXPECT_EQ(head->GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color(1, 0, 0, 1));
    EXPECT_EQ(named("hand1")->GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color(0, 0, 1, 1));

    // Feet drive and ram; hands aim, grab, strike and punch; one balance and one walker.
    for (const char* foot : {"foot0", "foot1"}) {
        EXPECT_NE(named(foot)->GetComponent<body::absFootMove>(), nullptr) << foot;
        auto* ram = named(foot)->GetComponent<body::tankColl>();
        ASSERT_NE(ram, nullptr) << foot;
        EXPECT_EQ(ram->hitEffect.get(), assembler->pushEff.get());
        EXPECT_FLOAT_EQ(ram->impactToPush, 200.f);
        EXPECT_FLOAT_EQ(ram->force, 5000.f);
    }
    auto* aim = root->GetComponent<body::abstHandMove>();
    ASSERT_NE(aim, nullptr);
    // The aiming script gets the hinge of the limb itself: the arm's for the shoulder side and the
    // hand's for the lower side.
    EXPECT_EQ(aim->hjBras2.get(), named("arm1")->GetComponent<eng::HingeJoint2D>());
    EXPECT_EQ(aim->hjMain1.get(), named("hand0")->GetComponent<eng::HingeJoint2D>());
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* hand = named("hand" + std::to_string(i));
        auto* grab = hand->GetComponent<body::grabAbility>();
        ASSERT_NE(grab, nullptr);
        EXPECT_EQ(cont->grab[static_cast<size_t>(i)].get(), grab);
        EXPECT_EQ(grab->main1, i == 0);
        EXPECT_EQ(grab->layerGrab, 1u << 8);
        EXPECT_NE(grab->grabLine.get(), nullptr);
        // The grab uses a second hinge on the hand, apart from the one that ties the hand to its
        // arm. It starts disabled, and would break at 2000. If the two were the same joint,
        // switching the grab off would also release the hand.
        eng::HingeJoint2D* hold = grab->hjColl.get();
        ASSERT_NE(hold, nullptr);
        EXPECT_NE(hold, hand->GetComponent<body::RagdollPartInfo>()->joint.get());
        EXPECT_FALSE(hold->enabled());
        EXPECT_TRUE(hold->useLimits());
        EXPECT_FLOAT_EQ(hold->limits().max, 0.f);
        EXPECT_FLOAT_EQ(hold->breakForce(), 2000.f);
        auto* blow = hand->GetComponent<body::MegaPunch>();
        ASSERT_NE(blow, nullptr);
        // The blow refers to the chest's part and not to that of the hand carrying it.
        EXPECT_EQ(blow->pr.get(), chest->GetComponent<body::partRobot>());
        EXPECT_EQ(blow->main1, i == 0);
    }
    auto* punch = root->GetComponent<body::abstPunch>();
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(punch->PUNCH_DATA, assembler->punchData);
    EXPECT_EQ(root->GetComponents<body::absBalance>().size(), 1u);
    ASSERT_EQ(root->GetComponents<body::abstWalk>().size(), 1u);
    auto* walk = root->GetComponent<body::abstWalk>();
    // The first leg and foot fill the front members and the second ones the Back members, so leg1
    // belongs in cuisseBack and foot0 in jambe.
    EXPECT_EQ(walk->cuisseBack.get(), named("leg1")->GetComponent<eng::HingeJoint2D>());
    EXPECT_EQ(walk->jambe.get(), named("foot0")->GetComponent<eng::HingeJoint2D>());
    EXPECT_EQ(walk->rbTip.get(), nullptr);
    EXPECT_EQ(count<body::biteAttack>(), 0u);  // no jaws, no bite
    EXPECT_EQ(count<body::tankColl>(), 2u);     // no tail, no tail push
    // The message is evaluated only when the check fails, and then the list has at least one
    // entry, so front() is valid.
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    // A second build finds everything in place.
    assembler->Build();
    EXPECT_EQ(count<body::grabAbility>(), 2u);
    // One hinge to the arm and one for the grab, the same two as after the first build.
    EXPECT_EQ(named("hand0")->GetComponents<eng::HingeJoint2D>().size(), 2u);
    EXPECT_EQ(count<body::abstWalk>(), 1u);
    EXPECT_EQ(count<body::absFootMove>(), 2u);
    EXPECT_EQ(count<body::hitEffector>(), 1u);
    EXPECT_EQ(count<eng::render::LineRenderer>(), 2u);
    EXPECT_EQ(life->Tete.size(), 1u);
    EXPECT_EQ(life->pe.size(), 1u);
}

// One row of the table: the limbs to build and what must come of them. The members are filled by
// position, and errors lists each text expected in the log.
struct CountCase {
    const char* what;
    Limbs limbs;
    size_t walkers;
    bool tipsOnFirstWalker;
    size_t footDrives;  // on feet and tips
    bool feetWired;     // pied1/pied2 and the rams
    bool armsWired;     // aiming, grabs, blows and punch
    std::vector<std::string_view> errors;
};

// GoogleTest finds this by its parameter type, so it must stay in the same namespace as CountCase.
// A failing case then prints its description instead of raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.what; }

class RagdollLimbCounts : public RagdollWiringTest, public testing::WithParamInterface<CountCase> {};

// Each group of limbs is checked on its own. One leg, for example, leaves no walker, while the
// feet still drive and ram and the arms are still fully wired.
TEST_P(RagdollLimbCounts, EachCheckSkipsOnlyItsOwnWiring) {
    namespace S = body::AssemblySettings;
    const CountCase& c = GetParam();
    build(c.limbs);
    EXPECT_EQ(root->GetComponents<body::abstWalk>().size(), c.walkers);
    if (c.walkers > 0) {
        auto* walk = root->GetComponents<body::abstWalk>()[0];
        EXPECT_EQ(walk->WD, assembler->walkData);
        // These tips are not pieces tagged Tip. They are feet 2 and 3 when only two legs exist;
        // the case with two real tips expects rbTip to stay null.
        EXPECT_EQ(walk->rbTip.get() != nullptr, c.tipsOnFirstWalker);
        if (c.tipsOnFirstWalker) {
            EXPECT_EQ(walk->rbTipBack.get(), named("foot3")->GetComponent<eng::RigidBody2D>());
        }
    }
    // Four legs and four feet give a second walker with its own data. It takes the pairs from
    // index 2 on, so its back limb ends in foot3.
    if (c.walkers > 1) {
        auto* back = root->GetComponents<body::abstWalk>()[1];
        EXPECT_EQ(back->WD, assembler->walkData2);
        EXPECT_EQ(back->cuisse.get(), named("leg2")->GetComponent<eng::HingeJoint2D>());
        EXPECT_EQ(back->rbJambeBack.get(), named("foot3")->GetComponent<eng::RigidBody2D>());
    }
    EXPECT_EQ(count<body::absFootMove>(), c.footDrives);
    EXPECT_EQ(cont->pied1.get() != nullptr, c.feetWired);
    EXPECT_EQ(cont->pied2.get() != nullptr, c.feetWired);
    // Each wired foot has a ram, but the tails together have one: two feet and two tails give 2 +
    // 1 = 3.
    EXPECT_EQ(count<body::tankColl>(), (c.feetWired ? static_cast<size_t>(c.limbs.feet) : 0u) + (c.limbs.tails > 0 ? 1u : 0u));
    EXPECT_EQ(root->GetComponent<body::abstHandMove>() != nullptr, c.armsWired);
    EXPECT_EQ(root->GetComponent<body::abstPunch>() != nullptr, c.armsWired);
    EXPECT_EQ(count<body::grabAbility>(), c.armsWired ? 2u : 0u);
    EXPECT_EQ(count<body::MegaPunch>(), c.armsWired ? 2u : 0u);
    EXPECT_EQ(root->GetComponents<body::absBalance>().size(), 1u);  // always
    // Legs are handed over in pairs, so one leg leaves jambe1 empty. Zero is even as well, hence
    // the extra test for it.
    EXPECT_EQ(cont->jambe1.get() != nullptr, c.limbs.legs % 2 == 0 && c.limbs.legs > 0);
    for (std::string_view e : c.errors) EXPECT_TRUE(warned(std::string(e))) << e;
    // Together with the loop above, the equal count rules out additional warnings. The message
    // checks for an empty list first because this can also fail when too few were logged.
    EXPECT_EQ(warnings.size(), c.errors.size()) << (warnings.empty() ? "" : warnings.front());
}

// An odd count of feet, legs or arms is expected to log two errors, its own and the pair error.
// Having none at all is accepted silently, and so is an odd tip. The two cases with four feet
// differ only in the legs, which decide between one walker with tips and two walkers.
INSTANTIATE_TEST_SUITE_P(
    Counts, RagdollLimbCounts,
    testing::Values(
        CountCase{"two of each", {}, 1, false, 2, true, true, {}},
        CountCase{"three feet", {2, 3}, 0, false, 0, false, true,
                  {body::AssemblySettings::LogFootCount, body::AssemblySettings::LogLimbPair}},
        CountCase{"four feet on two legs", {2, 4}, 1, true, 4, true, true, {}},
        CountCase{"four feet on four legs", {4, 4}, 2, false, 4, true, true, {}},
        CountCase{"one leg", {1, 2}, 0, false, 2, true, true,
                  {body::AssemblySettings::LogLegCount, body::AssemblySettings::LogLimbPair}},
        CountCase{"one arm", {2, 2, 1, 2}, 1, false, 2, true, false,
                  {body::AssemblySettings::LogArmCount, body::AssemblySettings::LogLimbPair}},
        CountCase{"one hand", {2, 2, 2, 1}, 1, false, 2, true, false,
                  {body::AssemblySettings::LogArmCount, body::AssemblySettings::LogLimbPair}},
        CountCase{"no legs or feet", {0, 0}, 0, false, 0, false, true, {}},
        CountCase{"even tips drive, a tail rams", {2, 2, 2, 2, 2, 2}, 1, false, 4, true, true, {}},
        CountCase{"odd tips do not drive", {2, 2, 2, 2, 1}, 1, false, 2, true, true, {}}),
    [](const testing::TestParamInfo<CountCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, and names must differ
        // within the suite. "two of each" becomes two_of_each. The cast matters because isalnum is
        // undefined for negative char values.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Without biteData the jaws are built but get no bite. Setting the asset and building again adds
// the bite to the existing figure, and jawTop still holds one sprite afterwards.
TEST_F(RagdollWiringTest, JawsBiteOnlyWithTheirAsset) {
    build({2, 2, 2, 2, 0, 0, true});
    EXPECT_EQ(count<body::biteAttack>(), 0u);
    assembler->biteData = std::make_shared<body::BITE_DATA>();
    assembler->Build();
    auto* bite = root->GetComponent<body::biteAttack>();
    ASSERT_NE(bite, nullptr);
    // The jaw arrays run from bottom to top: index 0 is jawBot and index 1 is jawTop.
    EXPECT_EQ(bite->rbJaws[0].get(), named("jawBot")->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(bite->hjJaws[1].get(), named("jawTop")->GetComponent<eng::HingeJoint2D>());
    EXPECT_EQ(bite->prJaws[0].get(), named("jawBot")->GetComponent<body::partRobot>());
    EXPECT_EQ(bite->hitEff.get(), assembler->pushEff.get());
    EXPECT_EQ(bite->biteDATA, assembler->biteData);
    EXPECT_EQ(life->jawTop.size(), 1u);
}

TEST_F(RagdollWiringTest, MovementAssistsGoOnTheirKindOrOnOnePiece) {
    // The last value picks the piece: -1 means all pieces of that kind and 1 only the one with
    // index 1. The Wings entry matches nothing here and has to be passed over without adding a
    // component.
    assembler->movementAssists = {body::MovementAssist{BodyPartType::Foot, 3, 4, false, 12.f, -1},
                                  body::MovementAssist{BodyPartType::Hand, 0, 0, false, 5.f, 1},
                                  body::MovementAssist{BodyPartType::Wings, 0, 0, false, 5.f, -1}};
    build({});
    for (const char* foot : {"foot0", "foot1"}) {
        auto* help = named(foot)->GetComponent<body::applyForceHelp>();
        ASSERT_NE(help, nullptr) << foot;
        EXPECT_FLOAT_EQ(help->force, 12.f);
        EXPECT_EQ(help->rotForce, 3);
        EXPECT_EQ(help->rotTorque, 4);
        EXPECT_EQ(help->pr.get(), named(foot)->GetComponent<body::partRobot>());
        EXPECT_EQ(help->rc.get(), cont);
    }
    EXPECT_EQ(named("hand0")->GetComponent<body::applyForceHelp>(), nullptr);
    EXPECT_NE(named("hand1")->GetComponent<body::applyForceHelp>(), nullptr);
    // Two feet plus hand1 make three, which also shows that nothing was added for the wings.
    EXPECT_EQ(count<body::applyForceHelp>(), 3u);
}

TEST_F(RagdollWiringTest, DecorativePiecesFaceTheFighterAndJoinTheirLists) {
    head = nullptr;
    // This test places its own pieces instead of calling build. The head keeps the default layer
    // 6, while the pieces hung on it use layers 0 and 1, which is what sets them apart as
    // decoration.
    eng::GameObject* h = piece("head", BodyPartType::Head, 0, {0.f, 2.f});
    eng::GameObject* visor = piece("visor", BodyPartType::Undefined, 0, {0.2f, 2.1f}, {0.3f, 0.2f}, h, 0);
    eng::GameObject* crest = piece("crest", BodyPartType::Head, 0, {0.f, 2.6f}, {0.3f, 0.2f}, h, 1);
    // Same layer as the crest but without a tag, so it must be reported by name and left without a
    // connecting component.
    eng::GameObject* bare = piece("bare", BodyPartType::Undefined, 0, {-0.2f, 2.1f}, {0.2f, 0.2f}, h, 1, false);
    assembler->Build();
    EXPECT_NE(visor->GetComponent<body::AbsVisual>(), nullptr);
    EXPECT_NE(crest->GetComponent<body::absPartConnect>(), nullptr);
    EXPECT_EQ(bare->GetComponent<body::absPartConnect>(), nullptr);
    EXPECT_TRUE(warned(std::string(body::AssemblySettings::LogUntaggedDecoration) + "bare"));
    ASSERT_EQ(life->visor.size(), 1u);
    EXPECT_EQ(&life->visor[0]->gameObject(), visor);
    EXPECT_EQ(life->Tete.size(), 2u);  // the head and its crest
    EXPECT_EQ(visor->GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color(0, 1, 0, 1));
    // The visor stays a child of the head, so it keeps following the head's movement.
    EXPECT_EQ(visor->transform().parent(), &h->transform());
}

// A fighter missing limbs, its effector and its grab line still runs: every behaviour copes
// with the bodies the failed checks left empty.
TEST_F(RagdollWiringTest, AFigureWithMissingLimbsStillRuns) {
    // No template is registered under this name, so the build has to log the failure and continue
    // with an empty pushEff.
    assembler->pushEffPrefab = "test/noEffector";
    assembler->linePrefab = "";
    assembler->movementAssists = {body::MovementAssist{BodyPartType::Body, 2, 2, false, 5.f, -1}};
    // One leg, three feet, one arm, two hands, one tip and one tail. The odd feet and the single
    // arm fail their checks, which leaves pied1 and epaule1 empty while the figure runs.
    build({1, 3, 1, 2, 1, 1});
    EXPECT_EQ(assembler->pushEff.get(), nullptr);
    EXPECT_TRUE(life->pe.empty());
    EXPECT_TRUE(warned(std::string(body::AssemblySettings::LogMissingTemplate)));
    EXPECT_EQ(cont->pied1.get(), nullptr);
    EXPECT_EQ(cont->epaule1.get(), nullptr);
    // The stick changes side every 50 frames, giving three full swings, and a punch comes every 40
    // frames, eight in all, so punches fall on both sides.
    for (int frame = 0; frame < 300; ++frame) {
        cont->setDirection(frame % 100 < 50 ? Vec2{1.f, 0.3f} : Vec2{-0.5f, 1.f});
        if (frame % 40 == 0) cont->punch();
        steps(1);
    }
    // A bad force or a division by zero would turn a position into infinity or NaN, which later
    // steps do not undo, so checking once after the last frame is enough.
    for (const auto& p : assembler->AllPartsList()) {
        const Vec2 at = p->transform().position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << p->gameObject().name();
    }
}

}  // namespace
}  // namespace ragdolltest
