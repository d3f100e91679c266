#include "content/fighter/TestFighterTemplate.h"

#include <memory>
#include <string>

#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "content/ContentAddresses.h"
#include "content/fighter/TestColorSets.h"
#include "content/fighter/testFighterCont.h"
#include "content/fighter/testFighterHead.h"
#include "content/fighter/testFighterLife.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/robotAiCont.h"

namespace content {

namespace {

// Sizes and masses of the parts (world units, kg). The torso (legs below, chest above) is the
// root body; the head is a body of its own on a hinge. Both are block parts, whose body masses
// never fall below 5 kg once they lose blocks, so they start at or above it.
constexpr eng::Vec2 kTorsoSize{1.2f, 2.6f};
constexpr float kLegsHeight = 1.2f;
constexpr eng::Vec2 kHandSize{0.45f, 0.45f};
constexpr eng::Vec2 kHandAt{0.8f, 0.75f};
constexpr eng::Vec2 kHeadSize{0.8f, 0.8f};
constexpr eng::Vec2 kHeadAt{0.f, 1.7f};
constexpr float kBodyMass = 20.f;
constexpr float kHeadMass = 5.f;
constexpr float kNeckLimit = 15.f;
constexpr int kSpritePixels = 8;
// Pixels a unit of the block parts' pictures.
constexpr float kPartPixelsPerUnit = 20.f;
const eng::Color kLegsShade{0.75f, 0.75f, 0.75f, 1.f};
// Block grids (columns, rows) and the live blocks at which the part's loss kills the fighter.
constexpr int kTorsoGrid[2] = {4, 8};
constexpr int kTorsoDeath = 20;
constexpr int kHeadGrid[2] = {3, 3};
constexpr int kHeadDeath = 5;
// Energy factors of the parts: knocks on the ground barely count, blows of fighters and of
// damaging pieces do.
constexpr float kGroundRes = 0.01f;
constexpr float kFighterRes = 1.f;
constexpr float kDamageRes = 1.f;

eng::render::SpritePtr boxSprite() {
    eng::render::ShapePainter painter(kSpritePixels, kSpritePixels, eng::Color::white());
    return painter.toSprite(static_cast<float>(kSpritePixels));
}

// A part's picture, drawn at its size; the torso's legs are a shade darker.
eng::render::SpritePtr partSprite(eng::Vec2 size, float shadedHeight) {
    const int w = static_cast<int>(size.x * kPartPixelsPerUnit + 0.5f);
    const int h = static_cast<int>(size.y * kPartPixelsPerUnit + 0.5f);
    eng::render::ShapePainter painter(w, h, eng::Color::white());
    if (shadedHeight > 0.f)
        painter.fillRect({0.f, 0.f, static_cast<float>(w), shadedHeight * kPartPixelsPerUnit}, kLegsShade);
    return painter.toSprite(kPartPixelsPerUnit);
}

// A part: its collider on the part object, its picture on a child scaled to the part's size.
eng::render::SpriteRenderer* addPart(eng::GameObject& part, eng::Vec2 size, const eng::render::SpritePtr& sprite,
                                     int order) {
    part.AddComponent<eng::BoxCollider2D>()->setSize(size);
    eng::GameObject* picture = eng::GameObject::Create("picture", &part.transform());
    picture->transform().setLocalScale(size);
    auto* r = picture->AddComponent<eng::render::SpriteRenderer>(sprite);
    r->setSortingOrder(order);
    return r;
}

// A block part on a part object with a body: its picture on the object, cut into a grid of
// blocks that stand on the row below them.
body::partRobot* addBlockPart(eng::GameObject& part, eng::Vec2 size, float shadedHeight, const int grid[2], int death,
                              int order, testFighterCont* cont, eng::render::SpriteRenderer** picture) {
    part.setTag(std::string(body::BodySettings::FighterPartTag));
    auto* r = part.AddComponent<eng::render::SpriteRenderer>(partSprite(size, shadedHeight));
    r->setSortingOrder(order);
    *picture = r;
    auto* p = part.AddComponent<body::partRobot>();
    p->rc = cont;
    p->xLenght = grid[0];
    p->yLenght = grid[1];
    p->blocToDestroy = death;
    p->connectBot = true;
    p->conectToLow = false;
    p->isConnectToPart = false;
    p->solRes = kGroundRes;
    p->mechaRes = kFighterRes;
    p->damageRes = kDamageRes;
    return p;
}

}  // namespace

eng::GameObject* buildTestFighter() {
    auto sprite = boxSprite();
    eng::GameObject* root = eng::GameObject::Create("testFighter");
    auto* body = root->AddComponent<eng::RigidBody2D>();
    body->setMass(kBodyMass);
    body->setFreezeRotation(true);
    auto* cont = root->AddComponent<testFighterCont>();
    auto* life = root->AddComponent<testFighterLife>();
    auto* ai = root->AddComponent<robot::robotAiCont>();
    ai->setEnabled(false);
    ai->rc = cont;
    cont->bassin = body;
    cont->rl = life;
    life->rc = cont;
    life->colSets = testColorSets();

    eng::render::SpriteRenderer* torsoPicture = nullptr;
    body::partRobot* torso = addBlockPart(*root, kTorsoSize, kLegsHeight, kTorsoGrid, kTorsoDeath, 2, cont, &torsoPicture);
    life->corps.emplace_back(torsoPicture);
    for (float side : {-1.f, 1.f}) {
        eng::GameObject* hand = eng::GameObject::Create("main", &root->transform());
        hand->setTag(std::string(body::BodySettings::DamageTag));
        hand->transform().setLocalPosition({kHandAt.x * side, kHandAt.y});
        life->main.emplace_back(addPart(*hand, kHandSize, sprite, 3));
    }

    eng::GameObject* head = eng::GameObject::Create("tete", &root->transform());
    head->transform().setLocalPosition(kHeadAt);
    auto* headBody = head->AddComponent<eng::RigidBody2D>();
    headBody->setMass(kHeadMass);
    eng::render::SpriteRenderer* headPicture = nullptr;
    body::partRobot* headPart = addBlockPart(*head, kHeadSize, 0.f, kHeadGrid, kHeadDeath, 4, cont, &headPicture);
    headPart->isConnectToPart = true;
    headPart->connectedPart = torso;  // its bottom row stands on the torso's top row
    life->Tete.emplace_back(headPicture);
    auto* neck = head->AddComponent<eng::HingeJoint2D>();
    neck->setConnectedBody(body);
    neck->setAnchor({0.f, -kHeadSize.y * 0.5f});
    neck->setUseLimits(true);
    neck->setLimits(-kNeckLimit, kNeckLimit);
    headPart->J2d = neck;
    head->AddComponent<testFighterHead>()->owner = cont;
    cont->tete = headBody;
    cont->neck = neck;
    return root;
}

void registerTestFighter(eng::Engine& engine) {
    engine.templates().registerTemplate(ContentAddresses::kTestFighter, [] { return buildTestFighter(); });
    eng::assets::install(engine).registry().registerAsset<eng::TemplateAsset>(ContentAddresses::kTestFighter, [] {
        auto t = std::make_shared<eng::TemplateAsset>();
        t->name = ContentAddresses::kTestFighter;
        t->build = [] { return buildTestFighter(); };
        return t;
    });
}

}  // namespace content
