#include "content/fighter/TestFighterTemplate.h"

#include <memory>

#include "content/ContentAddresses.h"
#include "content/fighter/TestColorSets.h"
#include "content/fighter/testFighterAi.h"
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

namespace content {

namespace {

// Sizes and masses of the parts (world units, kg).
constexpr eng::Vec2 kLegsSize{0.8f, 1.2f};
constexpr eng::Vec2 kChestSize{1.2f, 1.4f};
constexpr eng::Vec2 kChestAt{0.f, 1.3f};
constexpr eng::Vec2 kHandSize{0.45f, 0.45f};
constexpr eng::Vec2 kHandAt{0.8f, 1.45f};
constexpr eng::Vec2 kHeadSize{0.8f, 0.8f};
constexpr eng::Vec2 kHeadAt{0.f, 2.45f};
constexpr float kBodyMass = 3.f;
constexpr float kHeadMass = 0.4f;
constexpr float kNeckLimit = 15.f;
constexpr int kSpritePixels = 8;

eng::render::SpritePtr boxSprite() {
    eng::render::ShapePainter painter(kSpritePixels, kSpritePixels, eng::Color::white());
    return painter.toSprite(static_cast<float>(kSpritePixels));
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

}  // namespace

eng::GameObject* buildTestFighter() {
    auto sprite = boxSprite();
    eng::GameObject* root = eng::GameObject::Create("testFighter");
    auto* body = root->AddComponent<eng::RigidBody2D>();
    body->setMass(kBodyMass);
    body->setFreezeRotation(true);
    auto* cont = root->AddComponent<testFighterCont>();
    auto* life = root->AddComponent<testFighterLife>();
    auto* ai = root->AddComponent<testFighterAi>();
    ai->setEnabled(false);
    ai->rc = cont;
    cont->bassin = body;
    cont->rl = life;
    life->rc = cont;
    life->colSets = testColorSets();

    eng::GameObject* legs = eng::GameObject::Create("jambe", &root->transform());
    life->jambe.emplace_back(addPart(*legs, kLegsSize, sprite, 1));
    eng::GameObject* chest = eng::GameObject::Create("corps", &root->transform());
    chest->transform().setLocalPosition(kChestAt);
    life->corps.emplace_back(addPart(*chest, kChestSize, sprite, 2));
    for (float side : {-1.f, 1.f}) {
        eng::GameObject* hand = eng::GameObject::Create("main", &root->transform());
        hand->transform().setLocalPosition({kHandAt.x * side, kHandAt.y});
        life->main.emplace_back(addPart(*hand, kHandSize, sprite, 3));
    }

    eng::GameObject* head = eng::GameObject::Create("tete", &root->transform());
    head->transform().setLocalPosition(kHeadAt);
    auto* headBody = head->AddComponent<eng::RigidBody2D>();
    headBody->setMass(kHeadMass);
    life->Tete.emplace_back(addPart(*head, kHeadSize, sprite, 4));
    auto* neck = head->AddComponent<eng::HingeJoint2D>();
    neck->setConnectedBody(body);
    neck->setAnchor({0.f, -kHeadSize.y * 0.5f});
    neck->setUseLimits(true);
    neck->setLimits(-kNeckLimit, kNeckLimit);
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
