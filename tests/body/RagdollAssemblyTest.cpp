// Ragdoll assembly on small templates: which pieces become bodies, where and how they are
// joined, what each block part gets from its settings, and when the assembly runs.
#include <gtest/gtest.h>

#include <cmath>

#include "body/AssemblySettings.h"
#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "support/StubFighter.h"
#include "body/RagdollFixture.h"

namespace ragdolltest {
namespace {

using body::BodyPartType;
using eng::Vec2;

// Compares the two points axis by axis, so the tolerance applies to x and y separately, not to the
// distance between them. A failure is reported at the lines in here rather than at the call, which
// is why the table-driven test below adds a trace naming its case.
void expectNear(Vec2 a, Vec2 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

// None of these pieces has a body above it to hang on, so the build gives each one a body and a
// record but neither kind of joint. The three kinds differ on purpose: a missing parent body, not
// the kind, is what leaves a piece free.
TEST_F(RagdollTest, PiecesDirectlyUnderTheRootStayFreeBodies) {
    eng::GameObject* a = piece("chest", BodyPartType::Body, 0, {0.f, 0.f});
    eng::GameObject* b = piece("head", BodyPartType::Head, 0, {0.f, 1.f});
    eng::GameObject* c = piece("pelvis", BodyPartType::Bassin, 0, {0.f, -1.f});
    assembler->Build();

    for (eng::GameObject* go : {a, b, c}) {
        EXPECT_NE(go->GetComponent<eng::RigidBody2D>(), nullptr) << go->name();
        ASSERT_NE(info(go), nullptr) << go->name();
        EXPECT_EQ(go->GetComponent<eng::HingeJoint2D>(), nullptr) << go->name();
        EXPECT_EQ(go->GetComponent<eng::FixedJoint2D>(), nullptr) << go->name();
        // The build moves finished pieces out of the template tree and under the holder. From then
        // on physics, not the transform hierarchy, carries them, so code that runs after a build
        // cannot find a piece by walking down from the root.
        EXPECT_EQ(go->transform().parent(), &holder->transform()) << go->name();
        EXPECT_FALSE(go->GetComponent<body::partRobot>()->isConnectToPart) << go->name();
    }
    EXPECT_EQ(assembler->AllPartsList().size(), 3u);
    EXPECT_EQ(info(b)->rb.get(), b->GetComponent<eng::RigidBody2D>());
    // With no joint to ask, the record falls back to the piece's own position, and its parent
    // lookup gives null rather than failing.
    EXPECT_EQ(info(b)->JointWorldPosition(), b->transform().position());
    EXPECT_EQ(info(b)->GetConnectedParentPart(), nullptr);
}

// The tree decides what a piece is joined to, while its kind decides how. JawBot gets a hinge with
// its own range, Tip gets a weld, and kinds without a settings record get a hinge with the default
// range.
TEST_F(RagdollTest, JointKindAndLimitsComeFromThePieceKind) {
    eng::GameObject* head = piece("head", BodyPartType::Head, 0, {0.f, 2.f});
    eng::GameObject* jaw = piece("jaw", BodyPartType::JawBot, 0, {0.5f, 1.2f}, {1.f, 0.6f}, head);
    eng::GameObject* foot = piece("foot", BodyPartType::Foot, 0, {0.f, -1.f});
    eng::GameObject* tip = piece("tip", BodyPartType::Tip, 0, {0.5f, -1.8f}, {1.f, 0.6f}, foot);
    eng::GameObject* plain = piece("plain", BodyPartType::Undefined, 0, {0.f, 3.f}, {1.f, 1.f}, head);
    // The last argument leaves the piece untagged, so the Head kind passed here never reaches the
    // build.
    eng::GameObject* untagged = piece("untagged", BodyPartType::Head, 0, {-1.f, 2.f}, {1.f, 1.f}, head, 6, false);
    assembler->Build();

    eng::HingeJoint2D* jawHinge = jaw->GetComponent<eng::HingeJoint2D>();
    ASSERT_NE(jawHinge, nullptr);
    EXPECT_TRUE(jawHinge->useLimits());
    // The jaw's range is lopsided, 30 degrees one way and 5 the other, so swapped or negated
    // limits would show here. A symmetric range such as the default 45 either way would hide that
    // mistake.
    EXPECT_FLOAT_EQ(jawHinge->limits().min, -30.f);
    EXPECT_FLOAT_EQ(jawHinge->limits().max, 5.f);
    EXPECT_EQ(jawHinge->connectedBody(), head->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(info(jaw)->joint.get(), jawHinge);
    EXPECT_EQ(info(jaw)->GetConnectedParentPart(), info(head));
    // The lower jaw opens one way only: its part turns with the facing.
    auto* jawPart = jaw->GetComponent<body::partRobot>();
    EXPECT_TRUE(jawPart->hasHjDir);
    // hjAngleDir takes the hinge's upper limit and hjAngleDirMin its lower one. The part needs its
    // own copy of both because the range has to be turned round when the facing changes.
    EXPECT_FLOAT_EQ(jawPart->hjAngleDir, 5.f);
    EXPECT_FLOAT_EQ(jawPart->hjAngleDirMin, -30.f);
    EXPECT_EQ(jawPart->connectedPart.get(), head->GetComponent<body::partRobot>());

    EXPECT_EQ(tip->GetComponent<eng::HingeJoint2D>(), nullptr);
    eng::FixedJoint2D* weld = tip->GetComponent<eng::FixedJoint2D>();
    ASSERT_NE(weld, nullptr);
    EXPECT_EQ(info(tip)->fixedJoint.get(), weld);
    EXPECT_EQ(weld->connectedBody(), foot->GetComponent<eng::RigidBody2D>());
    // The build writes the connected anchor itself. Left on automatic, the joint would work out
    // that anchor on its own and could override the point where the sprites meet.
    EXPECT_FALSE(weld->autoConfigureConnectedAnchor());
    // A fixed joint is not followed to the parent record.
    EXPECT_EQ(info(tip)->GetConnectedParentPart(), nullptr);
    // The block part's link to its parent is set for welds as well as hinges, unlike the record's
    // lookup above. Code that must climb past a welded piece can use connectedPart but not
    // GetConnectedParentPart.
    EXPECT_EQ(tip->GetComponent<body::partRobot>()->connectedPart.get(), foot->GetComponent<body::partRobot>());

    // A kind without a record, and a piece without a tag, take the default limits.
    for (eng::GameObject* go : {plain, untagged}) {
        eng::HingeJoint2D* h = go->GetComponent<eng::HingeJoint2D>();
        ASSERT_NE(h, nullptr) << go->name();
        EXPECT_FLOAT_EQ(h->limits().min, -45.f) << go->name();
        EXPECT_FLOAT_EQ(h->limits().max, 45.f) << go->name();
    }
    // The kind is read from the tag, so without one the record says Undefined. That is also why
    // the piece got 45 degrees above and not the 30 that a tagged Head gets.
    EXPECT_EQ(info(untagged)->partType, BodyPartType::Undefined);
}

// Runs the assembled chain through the solver, which the other joint tests do not: they check
// anchors just after the build, when nothing has pulled on them yet.
TEST_F(RagdollTest, AssembledPiecesStayJoinedUnderGravity) {
    eng::GameObject* pelvis = piece("pelvis", BodyPartType::Bassin, 0, {0.f, 0.f});
    eng::GameObject* leg = piece("leg", BodyPartType::Leg, 0, {0.3f, -1.f}, {0.6f, 1.f}, pelvis);
    // The leg's box ends at y -1.5 and the foot's begins there, both spanning x 0 to 0.6, so the
    // ankle hinge lies at (0.3, -1.5).
    eng::GameObject* foot = piece("foot", BodyPartType::Foot, 0, {0.3f, -2.f}, {0.6f, 1.f}, leg);
    // The tip spans x 0.2 to 1 and touches the foot's lower edge at y -2.5. They share x 0.2 to
    // 0.6, which puts the weld at (0.4, -2.5), off the centre of both pieces, so gravity also
    // tries to twist it.
    eng::GameObject* tip = piece("tip", BodyPartType::Tip, 0, {0.6f, -2.7f}, {0.8f, 0.4f}, foot);
    assembler->Build();
    steps(60);
    // The pelvis is held in place; the chain below swings on its hinges but stays in one piece.
    expectNear(pelvis->transform().position(), {0.f, 0.f}, 1e-3f);
    for (eng::GameObject* go : {leg, foot}) {
        auto* hinge = go->GetComponent<eng::HingeJoint2D>();
        // A joint is intact while its two anchors, one carried by each body, stay at the same
        // world point. The solver corrects errors step by step, so a small gap and a couple of
        // degrees past a limit are allowed.
        expectNear(hinge->worldAnchor(), hinge->worldConnectedAnchor(), 0.05f);
        EXPECT_GE(hinge->jointAngle(), hinge->limits().min - 2.f) << go->name();
        EXPECT_LE(hinge->jointAngle(), hinge->limits().max + 2.f) << go->name();
    }
    auto* weld = tip->GetComponent<eng::FixedJoint2D>();
    expectNear(weld->worldAnchor(), weld->worldConnectedAnchor(), 0.05f);
    EXPECT_TRUE(std::isfinite(tip->transform().position().y));
}

// The switch only turns enforcement off. The kind's range is still written to the hinge, so limits
// can be enabled later without a rebuild. The flag is read during the build and must be set before
// it.
TEST_F(RagdollTest, LimitsSwitchOffWithUseLimits) {
    eng::GameObject* chest = piece("chest", BodyPartType::Body, 0, {0.f, 0.f});
    eng::GameObject* head = piece("head", BodyPartType::Head, 0, {0.f, 1.f}, {1.f, 1.f}, chest);
    assembler->useLimits = false;
    assembler->Build();
    EXPECT_FALSE(head->GetComponent<eng::HingeJoint2D>()->useLimits());
    EXPECT_FLOAT_EQ(head->GetComponent<eng::HingeJoint2D>()->limits().max, 30.f);
}

TEST_F(RagdollTest, MeetingPointOfTwoBoxes) {
    using B = eng::render::Bounds;
    // Boxes are written as lowest corner, then highest corner. In the first case both axes overlap
    // from 1 to 2, giving 1.5 on each.
    struct Case {
        const char* what;
        B a, b;
        Vec2 expected;
    };
    const Case cases[] = {
        {"overlapping: centre of the overlap", {{0, 0}, {2, 2}}, {{1, 1}, {3, 4}}, {1.5f, 1.5f}},
        {"touching edge to edge: on the shared edge", {{0, 0}, {2, 2}}, {{2, 0.5f}, {3, 1.5f}}, {2.f, 1.f}},
        {"touching at a corner", {{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}, {1.f, 1.f}},
        // A's point closest to B's centre (2.5, 3) is (1, 1); B's closest to A's centre (0.5, 0.5) is (2, 2).
        {"separate: midpoint of the closest points", {{0, 0}, {1, 1}}, {{2, 2}, {3, 4}}, {1.5f, 1.5f}},
        // A's closest to (0.5, 5) is (0.5, 1); B's closest to (0.5, 0.5) is (0.5, 4).
        {"separate on y only", {{0, 0}, {1, 1}}, {{0, 4}, {1, 6}}, {0.5f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both orders are tried because the joint must land on the same point whichever of the two
        // boxes belongs to the parent.
        expectNear(body::AutoAssembleRagdoll2D::meetingPoint(c.a, c.b), c.expected);
        expectNear(body::AutoAssembleRagdoll2D::meetingPoint(c.b, c.a), c.expected);
    }
}

// Follows three joints from sprite boxes to world anchors, then to local anchors, and finally to
// the mirroring flags of the block parts, which are derived from those local anchors.
TEST_F(RagdollTest, JointAnchorsSitWhereTheSpritesMeet) {
    // The arm's sprite touches the chest's right edge; the hand hangs apart below the arm.
    eng::GameObject* chest = piece("chest", BodyPartType::Body, 0, {0.f, 0.f}, {2.f, 2.f});
    // The chest covers -1 to 1 on both axes and the arm covers x 1 to 2, y 0 to 1. They share the
    // edge x = 1 from y 0 to 1, and its middle is (1, 0.5).
    eng::GameObject* arm = piece("arm", BodyPartType::Arm, 0, {1.5f, 0.5f}, {1.f, 1.f}, chest);
    eng::GameObject* hand = piece("hand", BodyPartType::Hand, 0, {1.5f, -1.5f}, {1.f, 1.f}, arm);
    // A body without a sprite is no piece, but a piece hung on it is joined at its own position.
    eng::GameObject* frame = eng::GameObject::Create("frame", &chest->transform());
    frame->setLayer(6);
    // The body is added by hand because the build gives bodies only to pieces, and this node is
    // not one. Without it the tail piece would have nothing to be hinged to.
    frame->AddComponent<eng::RigidBody2D>();
    frame->AddComponent<eng::render::SpriteRenderer>();
    eng::GameObject* bare = piece("bare", BodyPartType::Tail, 0, {-3.f, 0.f}, {1.f, 1.f}, frame);
    assembler->Build();

    eng::HingeJoint2D* shoulder = arm->GetComponent<eng::HingeJoint2D>();
    ASSERT_NE(shoulder, nullptr);
    expectNear(shoulder->worldAnchor(), {1.f, 0.5f});
    expectNear(shoulder->worldConnectedAnchor(), {1.f, 0.5f});
    expectNear(info(arm)->JointWorldPosition(), {1.f, 0.5f});
    // The same world point seen from each body: (1, 0.5) minus the arm's centre (1.5, 0.5) is
    // (-0.5, 0), while the chest sits at the origin and keeps (1, 0.5).
    expectNear(shoulder->anchor(), {-0.5f, 0.f});
    expectNear(shoulder->connectedAnchor(), {1.f, 0.5f});

    // Arm box (1..2, 0..1), hand box (1..2, -2..-1): closest points (1.5, 0) and (1.5, -1).
    eng::HingeJoint2D* wrist = hand->GetComponent<eng::HingeJoint2D>();
    ASSERT_NE(wrist, nullptr);
    expectNear(wrist->worldAnchor(), {1.5f, -0.5f});
    expectNear(wrist->worldConnectedAnchor(), {1.5f, -0.5f});

    ASSERT_NE(bare->GetComponent<eng::HingeJoint2D>(), nullptr);
    expectNear(bare->GetComponent<eng::HingeJoint2D>()->worldAnchor(), {-3.f, 0.f});
    // Having a body is not enough to be recorded as a piece; the node also needs a sprite.
    EXPECT_EQ(info(frame), nullptr);

    // The arm's anchors lie off its centre line and off the chest's: both mirror with facing.
    auto* armPart = arm->GetComponent<body::partRobot>();
    EXPECT_TRUE(armPart->hasHjMirror);
    EXPECT_EQ(armPart->hjMirror.get(), shoulder);
    // mirrorPosX holds the x of the anchor on the parent and mirrorAnchPosX the x of the arm's own
    // anchor. Facing the other way means negating both, so they are kept as measured at build
    // time.
    EXPECT_FLOAT_EQ(armPart->mirrorPosX, 1.f);
    EXPECT_FLOAT_EQ(armPart->mirrorAnchPosX, -0.5f);
    // Hung from a point above the chest's centre: held from below.
    EXPECT_TRUE(armPart->connectBot);
    EXPECT_FALSE(armPart->conectToLow);
    // The hand hangs below the arm's centre, on its centre line.
    auto* handPart = hand->GetComponent<body::partRobot>();
    // The wrist at (1.5, -0.5) lies 1 below the arm's centre, where the shoulder lies 0.5 above
    // the chest's, so the two flags swap. Its local anchors are (0, 1) and (0, -1): with x zero on
    // both sides there is nothing to mirror.
    EXPECT_FALSE(handPart->connectBot);
    EXPECT_TRUE(handPart->conectToLow);
    EXPECT_FALSE(handPart->hasHjMirror);
    EXPECT_FALSE(handPart->hasHjDir);
}

// Being collected and being walked through are separate decisions. The layer settles whether a
// node becomes a body and whether the search goes on below it, and each branch here breaks a
// different condition.
TEST_F(RagdollTest, CollectionTakesSpritesButDescendsOnlyIntoBodyPieces) {
    eng::GameObject* chest = piece("chest", BodyPartType::Body, 0, {0.f, 0.f});
    // A visor on the decorative layer hangs on the chest: collected, not a body, and what hangs
    // below it is not collected.
    eng::GameObject* visor = piece("visor", BodyPartType::Undefined, 0, {0.f, 0.2f}, {0.5f, 0.5f}, chest, 1);
    // This one would qualify as a piece by itself; only its place under the visor keeps it out.
    eng::GameObject* belowVisor = piece("belowVisor", BodyPartType::Hand, 5, {0.f, 0.3f}, {0.2f, 0.2f}, visor);
    // A plain node on another layer hides its body pieces.
    eng::GameObject* group = eng::GameObject::Create("group", &root->transform());
    eng::GameObject* hidden = piece("hidden", BodyPartType::Leg, 0, {3.f, 0.f}, {1.f, 1.f}, group);
    // A plain node on the body layer is walked through.
    eng::GameObject* frame = eng::GameObject::Create("frame", &root->transform());
    frame->setLayer(6);
    eng::GameObject* inFrame = piece("inFrame", BodyPartType::Leg, 1, {5.f, 0.f}, {1.f, 1.f}, frame);
    // An inactive branch contributes nothing.
    eng::GameObject* off = piece("off", BodyPartType::Arm, 0, {-3.f, 0.f});
    piece("offChild", BodyPartType::Hand, 0, {-3.f, -1.f}, {1.f, 1.f}, off);
    // Switched off before the build, so the parent and its child are both skipped even though each
    // has a sprite and a kind.
    off->SetActive(false);
    assembler->Build();

    std::vector<std::string> names;
    for (const auto& p : assembler->AllPartsList()) names.push_back(p->gameObject().name());
    // The comparison includes order: the list follows the tree, so the chest added first comes
    // before the piece in the frame added later.
    EXPECT_EQ(names, (std::vector<std::string>{"chest", "inFrame"}));
    EXPECT_EQ(visor->GetComponent<eng::RigidBody2D>(), nullptr);
    // The visor stays a child of the chest while real pieces move to the holder. It has no body of
    // its own, so this parenting is what makes it travel with the chest.
    EXPECT_EQ(visor->transform().parent(), &chest->transform());
    EXPECT_EQ(belowVisor->GetComponent<eng::RigidBody2D>(), nullptr);
    EXPECT_EQ(hidden->GetComponent<eng::RigidBody2D>(), nullptr);
    EXPECT_EQ(off->GetComponent<eng::RigidBody2D>(), nullptr);
    // The frame has no body, so the piece inside it gets no joint.
    EXPECT_EQ(inFrame->GetComponent<eng::HingeJoint2D>(), nullptr);
    EXPECT_EQ(inFrame->transform().parent(), &holder->transform());
}

// The legs are created with indices 1, 0, 1, so the sorted list must reorder them and also settle
// a tie. The keyed map cannot hold both pieces with index 1.
TEST_F(RagdollTest, KindListsAreSortedAndDuplicateKeysKeepTheFirstPiece) {
    eng::GameObject* back = piece("legBack", BodyPartType::Leg, 1, {1.f, 0.f});
    eng::GameObject* front = piece("legFront", BodyPartType::Leg, 0, {-1.f, 0.f});
    eng::GameObject* twin = piece("legTwin", BodyPartType::Leg, 1, {3.f, 0.f});
    assembler->Build();

    EXPECT_EQ(assembler->partCount(BodyPartType::Leg), 3);
    EXPECT_EQ(assembler->part(BodyPartType::Leg, 0), info(front));
    EXPECT_EQ(assembler->part(BodyPartType::Leg, 1), info(back));
    // The number passed to part() is a position in the sorted list, not the piece's index: the
    // twin has index 1 but is found at 2, after the piece created before it. A position past the
    // end, or a kind with no pieces, gives null.
    EXPECT_EQ(assembler->part(BodyPartType::Leg, 2), info(twin));
    EXPECT_EQ(assembler->part(BodyPartType::Leg, 3), nullptr);
    EXPECT_EQ(assembler->part(BodyPartType::Arm, 0), nullptr);
    EXPECT_EQ(assembler->PartByKey().at(body::BodyPartKey{BodyPartType::Leg, 1}).get(), info(back));
    // Three legs share two keys, so the twin is missing from the map although the list above still
    // has it. The warning names the rejected piece, not the one kept.
    EXPECT_EQ(assembler->PartByKey().size(), 2u);
    EXPECT_TRUE(warned(std::string(body::AssemblySettings::LogDuplicateKey) + "Leg#1 (legTwin)"));
    EXPECT_EQ((body::BodyPartKey{BodyPartType::JawTop, 2}.toString()), "JawTop#2");
}

TEST_F(RagdollTest, BlockGridMassAndResistancesFromTheSettingsRecord) {
    auto defence = std::make_shared<body::DEF_SETTING>(body::DEF_SETTING{2.f, 3.f, 4.f});
    // Taken by reference so the edits land in the assembler's own records, and made before the
    // build, which reads them.
    for (body::BodyPartSettings& s : assembler->partSettings) {
        if (s.partType == BodyPartType::Body) {
            s.dimensionX = 5.f;
            s.DefData = defence;
            s.damageRes = -1.f;
            s.groundRes = 0.5f;
            s.uncoloredPart = {0, 3};
            s.ySizeChange = {1.f, 2.f};
        }
        if (s.partType == BodyPartType::Head) {
            s.mass = 7.f;
            s.dimensionX = 0.f;
            s.dimensionY = 2.f;
            s.invinciblePart = true;
            s.damagePart = true;
            s.typeRot = body::PartRotationMode::DirX;
        }
    }
    eng::GameObject* chest = piece("chest", BodyPartType::Body, 0, {0.f, 0.f}, {1.5f, 1.25f});
    eng::GameObject* head = piece("head", BodyPartType::Head, 0, {0.f, 1.f}, {0.75f, 0.75f}, chest);
    assembler->Build();

    auto* chestPart = chest->GetComponent<body::partRobot>();
    // The record's 5 wins over the size, which would have given 1.5 x 3 = 4.5, truncated to 4.
    EXPECT_EQ(chestPart->xLenght, 5);
    EXPECT_EQ(chestPart->yLenght, 3);  // 1.25 x 3 = 3.75, truncated
    // No mass is set for this kind, so it comes from the area: 1.5 x 1.25 = 1.875, times 8.8 is
    // 16.5. The head's explicit 7 below replaces that calculation.
    EXPECT_NEAR(chest->GetComponent<eng::RigidBody2D>()->mass(), 1.5f * 1.25f * 8.8f, 1e-3f);
    EXPECT_FLOAT_EQ(chestPart->damageRes, 2.f);  // -1 keeps the asset's value
    // The record's 0.5 replaces the value from the shared asset, whereas the -1 above means no
    // override. Zero and small positive numbers therefore count as real resistances.
    EXPECT_FLOAT_EQ(chestPart->solRes, 0.5f);
    EXPECT_FLOAT_EQ(chestPart->mechaRes, 4.f);
    EXPECT_EQ(chestPart->uncoloredPart, (std::vector<int>{0, 3}));
    EXPECT_EQ(chestPart->spYSize, (std::vector<float>{1.f, 2.f}));
    // Column sizes were not given, so they are filled with ones, one for each of the 5 columns.
    // The row sizes above are kept as listed, two entries for three rows, so the list's length is
    // not a row count.
    EXPECT_EQ(chestPart->spXSize, std::vector<float>(5, 1.f));
    EXPECT_TRUE(chestPart->noJoint);
    EXPECT_EQ(chestPart->rc.get(), nullptr);

    auto* headPart = head->GetComponent<body::partRobot>();
    // A dimension of 0 means unset, so the column count is taken from the sprite's width instead.
    EXPECT_EQ(headPart->xLenght, 2);  // 0.75 x 3 = 2.25, truncated
    EXPECT_EQ(headPart->yLenght, 2);
    EXPECT_FLOAT_EQ(head->GetComponent<eng::RigidBody2D>()->mass(), 7.f);
    EXPECT_TRUE(headPart->invincible);
    EXPECT_EQ(head->tag(), body::BodySettings::DamageTag);
    EXPECT_EQ(headPart->rotType, body::PartRotationMode::DirX);
    // No resistances asset: the asset's defaults.
    EXPECT_FLOAT_EQ(headPart->damageRes, 1.f);
    EXPECT_FLOAT_EQ(headPart->solRes, 1.f);
}

// The thresholds are three different numbers so that a mix-up between the trunk kinds would show.
// The pelvis is frozen completely and so holds up whatever hangs from it, while chest and belly
// may move but not turn.
TEST_F(RagdollTest, KindsFreezeTheirTrunkBodiesAndArmTheirThresholds) {
    assembler->deathCorps = 4;
    assembler->deathVentre = 5;
    assembler->deathBassin = 6;
    eng::GameObject* chest = piece("chest", BodyPartType::Body, 0, {0.f, 0.f});
    eng::GameObject* belly = piece("belly", BodyPartType::Ventre, 0, {0.f, -1.f}, {1.f, 1.f}, chest);
    eng::GameObject* pelvis = piece("pelvis", BodyPartType::Bassin, 0, {0.f, -2.f}, {1.f, 1.f}, belly);
    eng::GameObject* hand = piece("hand", BodyPartType::Hand, 0, {1.f, 0.f}, {1.f, 1.f}, chest);
    eng::GameObject* leg = piece("leg", BodyPartType::Leg, 0, {0.f, -3.f}, {1.f, 1.f}, pelvis);
    assembler->Build();

    EXPECT_EQ(chest->GetComponent<eng::RigidBody2D>()->constraints(), eng::Constraints2D::FreezeRotation);
    EXPECT_EQ(belly->GetComponent<eng::RigidBody2D>()->constraints(), eng::Constraints2D::FreezeRotation);
    EXPECT_EQ(pelvis->GetComponent<eng::RigidBody2D>()->constraints(), eng::Constraints2D::FreezeAll);
    EXPECT_EQ(leg->GetComponent<eng::RigidBody2D>()->constraints(), eng::Constraints2D::None);
    EXPECT_EQ(chest->GetComponent<body::partRobot>()->blocToDestroy, 4);
    EXPECT_EQ(belly->GetComponent<body::partRobot>()->blocToDestroy, 5);
    EXPECT_EQ(pelvis->GetComponent<body::partRobot>()->blocToDestroy, 6);
    // Kinds without a threshold of their own get a marker value instead of a count, so comparing
    // blocks lost against blocToDestroy has to allow for it.
    EXPECT_EQ(leg->GetComponent<body::partRobot>()->blocToDestroy, body::partRobot::NeverDestroy);
    EXPECT_EQ(hand->tag(), body::BodySettings::DamageTag);
    EXPECT_FLOAT_EQ(leg->GetComponent<eng::RigidBody2D>()->angularDrag(), 1.f);
}

// Freezing and tagging belong to the block part step, so switching that step off drops them too,
// while bodies, records and joints are made regardless. The same chest is frozen against rotation
// in the test above.
TEST_F(RagdollTest, WithoutBlockPartsPiecesGetBodiesRecordsAndJointsOnly) {
    assembler->addPartRobotScript = false;
    eng::GameObject* chest = piece("chest", BodyPartType::Body, 0, {0.f, 0.f});
    eng::GameObject* hand = piece("hand", BodyPartType::Hand, 0, {1.f, 0.f}, {1.f, 1.f}, chest);
    assembler->Build();

    for (eng::GameObject* go : {chest, hand}) {
        EXPECT_NE(go->GetComponent<eng::RigidBody2D>(), nullptr);
        EXPECT_NE(info(go), nullptr);
        EXPECT_EQ(go->GetComponent<body::partRobot>(), nullptr);
    }
    EXPECT_NE(hand->GetComponent<eng::HingeJoint2D>(), nullptr);
    // Nothing of the kind table: no freeze, no damage tag.
    EXPECT_EQ(chest->GetComponent<eng::RigidBody2D>()->constraints(), eng::Constraints2D::None);
    EXPECT_NE(hand->tag(), body::BodySettings::DamageTag);
}

// A behaviour that data lists by name.
class CountedScript : public eng::Component {};

TEST_F(RagdollTest, ASecondBuildAddsNothingTwice) {
    // The settings name behaviours by string, so the type has to be registered under that name
    // before the build looks it up.
    engine->componentTypes().registerType<CountedScript>("CountedScript");
    assembler->scriptsToAddToAllParts = {"CountedScript", ""};
    for (body::BodyPartSettings& s : assembler->partSettings)
        if (s.partType == BodyPartType::Head) s.ability = {"CountedScript"};
    assembler->removeParentingAfterBuild = false;  // the second build sees the same tree
    eng::GameObject* chest = piece("chest", BodyPartType::Body, 0, {0.f, 0.f});
    eng::GameObject* head = piece("head", BodyPartType::Head, 0, {0.f, 1.f}, {1.f, 1.f}, chest);
    assembler->Build();
    // Saved before the second build, which must neither add a second hinge nor shift the anchor of
    // the existing one.
    const Vec2 anchor = head->GetComponent<eng::HingeJoint2D>()->anchor();
    assembler->Build();

    EXPECT_EQ(assembler->AllPartsList().size(), 2u);
    EXPECT_EQ(head->GetComponents<eng::RigidBody2D>().size(), 1u);
    EXPECT_EQ(head->GetComponents<eng::HingeJoint2D>().size(), 1u);
    EXPECT_EQ(head->GetComponents<body::RagdollPartInfo>().size(), 1u);
    EXPECT_EQ(head->GetComponents<body::partRobot>().size(), 1u);
    EXPECT_EQ(chest->GetComponents<CountedScript>().size(), 1u);
    // Two sources ask for the same type, and both requests count. Skipping a script merely because
    // one is already present would leave 1 here, while adding blindly on each build would leave 4.
    EXPECT_EQ(head->GetComponents<CountedScript>().size(), 2u);  // one for all parts, one ability
    expectNear(head->GetComponent<eng::HingeJoint2D>()->anchor(), anchor);
}

TEST_F(RagdollTest, StartRoutineWaitsItsFrames) {
    struct Case {
        bool buildOnStart;
        int waitFrames;
        int framesUntilBuilt;  // -1: never
    };
    // A build on start takes one frame more than waitFrames: 0 is built in frame 1, and 3 in frame
    // 4.
    for (const Case c : {Case{true, 0, 1}, Case{true, 1, 2}, Case{true, 3, 4}, Case{false, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << "buildOnStart " << c.buildOnStart << ", waitFrames " << c.waitFrames);
        eng::GameObject* r = eng::GameObject::Create("fighter");
        auto* a = r->AddComponent<body::AutoAssembleRagdoll2D>();
        a->buildOnStart = c.buildOnStart;
        a->waitFrames = c.waitFrames;
        eng::GameObject* p = eng::GameObject::Create("chest", &r->transform());
        p->setLayer(6);
        p->AddComponent<eng::render::SpriteRenderer>(box({1.f, 1.f}));
        int frames = 0;
        // The cap of 10 ends the case that never builds and lies well above the longest expected
        // wait of 4 frames.
        while (!a->built() && frames < 10) {
            steps(1);
            ++frames;
            if (frames == 1 && c.buildOnStart && c.waitFrames == 0) {
                // Assembled in the first frame, before its first physics step moved anything.
                EXPECT_NE(p->GetComponent<eng::RigidBody2D>(), nullptr);
            }
        }
        EXPECT_EQ(a->built() ? frames : -1, c.framesUntilBuilt);
        // Each case sets up its own root, so the old one is removed and a frame is run before the
        // next begins.
        engine->destroy(r);
        steps(1);
    }
}

// Three builds on one assembler: an unknown template, a valid one, then the same again. A missing
// template costs only the effector, since the build goes on, and the failure is not remembered, so
// the next build tries again.
TEST_F(RagdollTest, KnockBackEffectorIsMadeFromItsTemplateOrSkippedWithALog) {
    piece("chest", BodyPartType::Body, 0, {0.f, 0.f});
    assembler->pushEffPrefab = "test/noSuchEffector";
    assembler->Build();
    EXPECT_EQ(assembler->pushEff.get(), nullptr);
    EXPECT_TRUE(warned(std::string(body::AssemblySettings::LogMissingTemplate)));

    // Templates are registered as functions that make the object on demand, so each use of this
    // one would create another effector in the scene.
    engine->templates().registerTemplate("test/effector", [] { return &body::hitEffector::create("fx")->gameObject(); });
    assembler->pushEffPrefab = "test/effector";
    assembler->Build();
    body::hitEffector* fx = assembler->pushEff.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().parent(), &holder->transform());
    assembler->Build();
    // The third build keeps the effector it already has. The count over the whole scene catches a
    // spare one that was created but not stored in pushEff.
    EXPECT_EQ(assembler->pushEff.get(), fx);
    EXPECT_EQ(engine->findObjectsOfType<body::hitEffector>(true).size(), 1u);
}

}  // namespace
}  // namespace ragdolltest
