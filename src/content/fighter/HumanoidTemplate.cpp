#include "content/fighter/HumanoidTemplate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "body/AutoAssembleRagdoll2D.h"
#include "body/BodyPartTag.h"
#include "body/BodySettings.h"
#include "body/CharacterUIAssembler.h"
#include "body/absAngleHjDir.h"
#include "body/absBalance.h"
#include "body/abstConnectPartarta.h"
#include "body/abstractLife.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "body/robotCont.h"
#include "content/ContentAddresses.h"
#include "content/atlas/AtlasPictures.h"
#include "content/fighter/HumanoidData.h"
#include "content/menu/SwayingPicture.h"
#include "content/SoundAddresses.h"
#include "content/creature/CreatureRoot.h"
#include "content/creature/PilotFigure.h"
#include "content/fighter/HumanoidColorSets.h"
#include "content/fighter/RobotAtlas.h"
#include "content/menu/PreviewTemplates.h"
#include "core/CharacterKind.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotSettings.h"
#include "robot/flyingHelp.h"
#include "robot/footPulse.h"

namespace content {

namespace {

using body::BodyPartType;
using characters::parts::PartId;

// Templates and behaviours the humanoid's assembly names.
constexpr const char* kPushEffector = "fighters/humanoid/pushEffector";
constexpr const char* kGrabLine = "fighters/humanoid/grabLine";
constexpr const char* kPivot = "fighters/humanoid/pivot";
constexpr const char* kPilot = "fighters/humanoid/pilot";
constexpr const char* kSoleAbility = "humanoidSole";
constexpr const char* kHeadAbility = "humanoidHead";
constexpr const char* kChestAbility = "humanoidChest";

// The pelvis sits this far below the spawn point, so the feet start just over the ground.
constexpr eng::Vec2 kPelvisAt{0.f, -2.95f};
// Picture resolution of the pieces.
constexpr float kPixelsPerUnit = 20.f;
// The weight sits low, in the pelvis.
constexpr float kPelvisMass = 6.f, kBellyMass = 2.f, kChestMass = 3.f, kHeadMass = 1.f, kArmMass = 0.6f, kHandMass = 0.5f;
// Resistances of the block parts to hits, to the ground and to other fighters.
constexpr float kDamageRes = 0.3f;
constexpr float kGroundRes = 0.02f;
constexpr float kFighterRes = 0.15f;
// The head, whose loss ends the fight, is armoured better.
constexpr float kHeadArmour = 0.5f;
// Blocks left in the head at which the fighter dies (the trunk's are the assembler's default 1).
constexpr int kHeadDeath = 0;
constexpr float kSoleFriction = 0.15f;
// The chest's lift in the air (steering force, hold-up force; the fighter weighs about 250): a
// jump floats, and held up it climbs only with a foot's pulse; and a foot pulse's speed.
constexpr float kLiftSteering = 75.f;
constexpr float kLiftHold = 50.f;
constexpr float kFootPulseSpeed = 8.f;
// The chest's movement assist toward the stick.
constexpr float kAssistForce = 10.f;
// Where the joints sit, against the point where the sprites meet: the head a little lower, the
// hips and wrists a little higher, the shoulders at the top of the upper arm.
constexpr float kHeadAnchorShift = -0.025f;
constexpr float kHipAnchorShift = 0.025f;
constexpr float kShoulderAnchorShift = 0.25f;
constexpr float kWristAnchorShift = 0.0175f;
// Sorting orders: the back limbs behind the trunk, the front limbs before it.
constexpr int kBackOrder = 1, kTrunkOrder = 4, kHeadOrder = 5, kFrontOrder = 7, kDecorOrder = 9;
// Layers of the decorative pieces: turned to the facing, and shown while their part is whole.
constexpr int kFacingLayer = 5, kWholePartLayer = 1;
constexpr float kGrabLineWidth = 0.05f;
// The menu picture sways every joint this far (degrees) at this rate (radians per second).
constexpr float kPictureSway = 10.f;
constexpr float kPictureSwaySpeed = 2.f;
// The menu picture: the template grows to this many canvas units a unit and its pelvis rises so
// the figure stands in the middle of its slot, under its name.
constexpr float kPicturePartSize = 70.f;
constexpr float kPictureRise = 120.f - kPelvisAt.y;
// The selection page's character kind of the humanoid, whose name heads its preview.
constexpr int kPreviewKind = static_cast<int>(core::CharacterKind::humanoid);

// Block grids (across, down) of each kind: fine enough that a vital piece outlasts several
// blows, as the other fighters' trunks do.
struct BlockGridSize {
    BodyPartType type;
    float across, down;
};
constexpr BlockGridSize kBlockGrids[] = {
    {BodyPartType::Bassin, 4, 3}, {BodyPartType::Ventre, 4, 3}, {BodyPartType::Body, 4, 4},
    {BodyPartType::Head, 3, 2},   {BodyPartType::Arm, 2, 3},    {BodyPartType::Hand, 2, 3},
    {BodyPartType::Leg, 2, 4},
};

// How fast each joint of the menu picture sways against the menu's rate: the trunk barely, the
// limbs more, the hands most; the pelvis (the picture's root joint) stays.
float pictureSwayRatio(BodyPartType type, int index) {
    switch (type) {
    case BodyPartType::Bassin: return 0.f;
    case BodyPartType::Ventre: return 0.15f;
    case BodyPartType::Body: return 0.2f;
    case BodyPartType::Head: return 0.6f;
    case BodyPartType::Arm: return index == 0 ? 0.9f : 0.7f;
    case BodyPartType::Hand: return index == 0 ? 1.3f : 1.1f;
    case BodyPartType::Leg: return 0.25f;
    case BodyPartType::Foot: return 0.3f;
    default: return 1.f;
    }
}
// The picture's pose: the front arm raised to the front, the back arm a little behind.
float pictureStartAngle(BodyPartType type, int index) {
    if (type == BodyPartType::Arm) return index == 0 ? 25.f : -15.f;
    if (type == BodyPartType::Hand) return index == 0 ? 50.f : 20.f;
    return 0.f;
}

// What a hand may grab: fighters, buildings and weapons of every team (the grab drops its own
// team's layers at start).
constexpr uint32_t kGrabLayers = (1u << 6) | (1u << 8) | (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12) |
                                 (1u << 13) | (1u << 14) | (1u << 15);

// A small painted detail (the chest light, the antenna).
eng::render::SpritePtr detailSprite(eng::Vec2 size) {
    const int w = static_cast<int>(size.x * kPixelsPerUnit + 0.5f);
    const int h = static_cast<int>(size.y * kPixelsPerUnit + 0.5f);
    eng::render::ShapePainter painter(w, h, eng::Color::white());
    painter.strokeRoundedBox({0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, 2.f, 1.f,
                             eng::render::Paint(eng::Color::FromBytes(40, 40, 48)));
    return painter.toSprite(kPixelsPerUnit);
}

// A tagged piece centred at `at` (relative to the pelvis), hung on `parent`, its
// picture drawn from the robot atlas. The picture is asked for as the template is built, so the
// assemblers (which cut the block grids and place the joints and pivots from it) find it; its
// part controller asks again when it starts, after a cleared cache too.
eng::GameObject* piece(eng::GameObject& parent, const char* name, BodyPartType type, int index, PartId part,
                       eng::Vec2 at, int order, int layer = 6) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent.transform());
    go->setLayer(layer);
    if (layer == 6) go->setTag(std::string(body::BodySettings::FighterPartTag));
    go->transform().setPosition(at + kPelvisAt);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(AtlasPictures::picture(part, robotAtlas()));
    r->setSortingOrder(order);
    AtlasPictures::drawnFromAtlas(*go, part, robotAtlas());
    auto* tag = go->AddComponent<body::BodyPartTag>();
    tag->partType = type;
    tag->partIndex = index;
    tag->ratioRot = pictureSwayRatio(type, index);
    tag->startRotation = pictureStartAngle(type, index);
    return go;
}

body::BodyPartSettings* record(std::vector<body::BodyPartSettings>& list, BodyPartType type) {
    for (auto& s : list)
        if (s.partType == type) return &s;
    return nullptr;
}

// The soles slide a little, so a foot left behind by the stride does not trip the body; a foot's
// pulse (listed after the sole, so tuned at start) throws the trunk up like a second jump.
class humanoidSole : public eng::Component {
public:
    void Awake() override {
        static const auto sole = eng::PhysicsMaterial2D::Make(kSoleFriction, 0.f);
        if (auto* rb = GetComponent<eng::RigidBody2D>()) rb->setSharedMaterial(sole);
    }
    void Start() override {
        if (auto* pulse = GetComponent<robot::footPulse>()) pulse->speed = kFootPulseSpeed;
    }
};

// The chest's lift in the air, tuned for this fighter's weight (listed after the lift, so tuned at
// start).
class humanoidChest : public eng::Component {
public:
    void Start() override {
        if (auto* lift = GetComponent<robot::flyingHelp>()) {
            lift->flyFactor = kLiftSteering;
            lift->antiFall = kLiftHold;
        }
    }
};

// The head dies empty, and its antenna goes with the head's last blocks.
class humanoidHead : public eng::Component {
public:
    void Awake() override {
        auto* part = GetComponent<body::partRobot>();
        if (!part) return;
        part->blocToDestroy = kHeadDeath;
        if (eng::Transform* antenna = transform().Find("antenna"))
            if (auto* hide = antenna->gameObject().GetComponent<body::abstConnectPartarta>()) {
                hide->part = part;
                part->destroyedPart.add(hide, [hide] { hide->OndestroyPart(); });
            }
    }
};

eng::GameObject* buildPushEffector() { return &body::hitEffector::create("pushEffector")->gameObject(); }

eng::GameObject* buildGrabLine() {
    eng::GameObject* go = eng::GameObject::Create("grabLine");
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    line->setUseWorldSpace(true);
    line->setWidth(kGrabLineWidth, kGrabLineWidth);
    line->setEnabled(false);
    return go;
}

}  // namespace

eng::GameObject* buildHumanoid() {
    eng::GameObject* root = eng::GameObject::Create("humanoid");
    // The assembler comes first, so the bodies exist when the controller starts.
    auto* assembler = root->AddComponent<body::AutoAssembleRagdoll2D>();
    auto* cont = root->AddComponent<body::robotCont>();
    auto* life = root->AddComponent<body::abstractLife>();
    life->colSets = humanoidColorSets();
    cont->explodeSFXAddress = SoundAddresses::kExplosion;
    creature::addImpactSounds(*root);

    // The pieces, each hung on the piece it is joined to; the pelvis is the free one.
    // The belly, the robot's waist, wears the pelvis's picture too.
    eng::GameObject* pelvis = piece(*root, "bassin", BodyPartType::Bassin, 0, PartId::Rob_Bassin, {0.f, 0.f}, kTrunkOrder);
    eng::GameObject* belly = piece(*pelvis, "ventre", BodyPartType::Ventre, 0, PartId::Rob_Bassin, {0.f, 0.45f}, kTrunkOrder);
    eng::GameObject* chest = piece(*belly, "corps", BodyPartType::Body, 0, PartId::Rob_Body, {0.f, 1.05f}, kTrunkOrder);
    eng::GameObject* head = piece(*chest, "tete", BodyPartType::Head, 0, PartId::Rob_Head, {0.f, 1.75f}, kHeadOrder);
    for (int i = 0; i < 2; ++i) {
        const int order = i == 0 ? kFrontOrder : kBackOrder;
        eng::GameObject* leg =
            piece(*pelvis, i == 0 ? "jambe1" : "jambe2", BodyPartType::Leg, i, PartId::Rob_Leg, {0.f, -0.55f}, order);
        piece(*leg, i == 0 ? "pied1" : "pied2", BodyPartType::Foot, i, PartId::Rob_Foot, {0.05f, -1.35f}, order);
    }
    for (int i = 0; i < 2; ++i) {
        const int order = (i == 0 ? kFrontOrder : kBackOrder) + 1;
        eng::GameObject* arm = piece(*chest, i == 0 ? "epaule1" : "epaule2", BodyPartType::Arm, i, PartId::Rob_Arm,
                                     {0.f, 1.05f}, order);
        eng::GameObject* hand =
            piece(*arm, i == 0 ? "bras1" : "bras2", BodyPartType::Hand, i, PartId::Rob_Hand, {0.f, 0.5f}, order);
        // The grip at the fist: one child beside the hand's blocks, so a held weapon knows the
        // hand is there until its last block breaks away.
        eng::GameObject::Create("grip", &hand->transform())->transform().setPosition(eng::Vec2{0.f, 0.25f} + kPelvisAt);
    }
    // Decorations: a visor that faces the way the fighter looks, a chest light shown while the
    // chest is whole, an antenna that goes with the head's last blocks.
    piece(*head, "visor", BodyPartType::Undefined, 0, PartId::Rob_Mask, {0.18f, 1.8f}, kDecorOrder, kFacingLayer);
    eng::GameObject* light = eng::GameObject::Create("light", &chest->transform());
    light->setLayer(kWholePartLayer);
    light->transform().setPosition(eng::Vec2{0.2f, 1.2f} + kPelvisAt);
    auto* lightSprite = light->AddComponent<eng::render::SpriteRenderer>(detailSprite({0.15f, 0.15f}));
    lightSprite->setSortingOrder(kDecorOrder);
    lightSprite->setColor(eng::Color::FromBytes(255, 220, 60));
    light->AddComponent<body::BodyPartTag>()->partType = BodyPartType::Body;
    eng::GameObject* antenna = eng::GameObject::Create("antenna", &head->transform());
    antenna->transform().setPosition(eng::Vec2{0.f, 2.15f} + kPelvisAt);
    auto* antennaSprite = antenna->AddComponent<eng::render::SpriteRenderer>(detailSprite({0.05f, 0.25f}));
    antennaSprite->setSortingOrder(kDecorOrder);
    antennaSprite->setColor(eng::Color::FromBytes(90, 90, 90));
    antenna->AddComponent<body::abstConnectPartarta>();
    // Every sprite takes the fighter's sorting band as soon as it is spawned.
    for (auto* sr : root->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) life->allSp.emplace_back(sr);

    // The assembly's settings.
    assembler->waitFrames = 0;
    assembler->finalParent = root;
    assembler->cont = cont;
    assembler->life = life;
    assembler->visualLayer = kFacingLayer;
    assembler->dirVisualLayer = kWholePartLayer;
    assembler->speedData = HumanoidData::speed();
    assembler->walkData = HumanoidData::walk();
    assembler->walkData2 = HumanoidData::walk();
    assembler->equilData = HumanoidData::equil();
    assembler->handMoveData = HumanoidData::handMove();
    assembler->punchData = HumanoidData::punch();
    assembler->pilot = kPilot;
    assembler->pushEffPrefab = kPushEffector;
    assembler->linePrefab = kGrabLine;
    assembler->grabMask = kGrabLayers;
    assembler->movementAssists = {body::MovementAssist{BodyPartType::Body, 0, 0, false, kAssistForce, -1}};
    auto defence = std::make_shared<body::DEF_SETTING>(body::DEF_SETTING{kDamageRes, kGroundRes, kFighterRes});
    std::vector<body::BodyPartSettings>& settings = assembler->partSettings;
    for (auto& s : settings) s.DefData = defence;
    for (const BlockGridSize& grid : kBlockGrids)
        if (auto* r = record(settings, grid.type)) {
            r->dimensionX = grid.across;
            r->dimensionY = grid.down;
        }
    record(settings, BodyPartType::Head)->DefData = std::make_shared<body::DEF_SETTING>(
        body::DEF_SETTING{kDamageRes * kHeadArmour, kGroundRes * kHeadArmour, kFighterRes * kHeadArmour});
    record(settings, BodyPartType::Bassin)->mass = kPelvisMass;
    record(settings, BodyPartType::Ventre)->mass = kBellyMass;
    record(settings, BodyPartType::Body)->mass = kChestMass;
    // The chest throws a repulse wave at a punch and holds the fighter up in the air.
    auto* chestRecord = record(settings, BodyPartType::Body);
    chestRecord->ability = {std::string(robot::RobotSettings::AbilityRepulse), std::string(robot::RobotSettings::AbilityFlyingHelp),
                            kChestAbility};
    auto* headRecord = record(settings, BodyPartType::Head);
    headRecord->mass = kHeadMass;
    headRecord->anchorOffsetY = headRecord->connectAnchorOffsetY = kHeadAnchorShift;
    headRecord->ability = {kHeadAbility};
    auto* legRecord = record(settings, BodyPartType::Leg);
    legRecord->anchorOffsetY = legRecord->connectAnchorOffsetY = kHipAnchorShift;
    // The soles grip; after a long time in the air with the stick held, a foot pulses.
    record(settings, BodyPartType::Foot)->ability = {kSoleAbility, std::string(robot::RobotSettings::AbilityFootPulse)};
    auto* armRecord = record(settings, BodyPartType::Arm);
    armRecord->mass = kArmMass;
    armRecord->anchorOffsetY = armRecord->connectAnchorOffsetY = kShoulderAnchorShift;
    auto* handRecord = record(settings, BodyPartType::Hand);
    handRecord->mass = kHandMass;
    handRecord->anchorOffsetY = handRecord->connectAnchorOffsetY = kWristAnchorShift;

    // Whole-body behaviours the assembly does not give: a second balance keeps the chest upright
    // (the assembler's keeps the pelvis, and the stiff legs under it), so the belly between them
    // cannot fold.
    root->AddComponent<body::absAngleHjDir>();
    auto* chestBalance = root->AddComponent<body::absBalance>();
    chestBalance->rc = cont;
    chestBalance->ED = HumanoidData::equilChest();

    creature::addComputerOpponent(*root, cont);

    // The menu picture, laid out from the assembled pieces.
    makeSwayingPicture(*root, life, {kPivot, kPicturePartSize, kPictureRise, kPictureSway, kPictureSwaySpeed});
    root->GetComponent<body::CharacterUIAssembler>()->autoAssemble = assembler;
    return root;
}

void registerHumanoid(eng::Engine& engine) {
    engine.templates().registerTemplate(ContentAddresses::kHumanoid, [] { return buildHumanoid(); });
    engine.templates().registerTemplate(kPushEffector, [] { return buildPushEffector(); });
    engine.templates().registerTemplate(kGrabLine, [] { return buildGrabLine(); });
    engine.templates().registerTemplate(kPivot, [] { return eng::GameObject::Create("pivot"); });
    engine.templates().registerTemplate(kPilot, [] { return creature::buildPilotFigure("humanoidPilot"); });
    engine.componentTypes().registerType<humanoidSole>(kSoleAbility);
    engine.componentTypes().registerType<humanoidHead>(kHeadAbility);
    engine.componentTypes().registerType<humanoidChest>(kChestAbility);
    auto& registry = eng::assets::install(engine).registry();
    // The match's template, its short name, and the same template as the selection page's
    // picture (its picture assembler builds it there), framed under the character's name like
    // every preview; like every preview address, the picture's keeps whatever took it first.
    for (const char* address :
         {ContentAddresses::kHumanoid, ContentAddresses::kHumanoidName, ContentAddresses::kHumanoidPreview}) {
        const bool preview = std::string_view(address) == ContentAddresses::kHumanoidPreview;
        if (preview && registry.isRegistered(address)) continue;
        registry.registerAsset<eng::TemplateAsset>(address, [preview] {
            auto t = std::make_shared<eng::TemplateAsset>();
            t->name = ContentAddresses::kHumanoidName;
            if (preview) t->build = [] { return PreviewTemplates::framed(kPreviewKind, buildHumanoid()); };
            else t->build = [] { return buildHumanoid(); };
            return t;
        });
    }
}

}  // namespace content
