#include "content/dev/ToolsScene.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/SquareTester.h"
#include "menus/tweenTest.h"

namespace content {

namespace {

constexpr float kCameraSize = 8.f;
constexpr eng::Vec2 kCameraAt{0.f, 4.f};
const eng::Color kBackground = eng::Color::FromBytes(28, 30, 40);
// The cell: top right and bottom left set (case 5), left of the ball, which rises straight up.
constexpr eng::Vec2 kCellAt{-6.f, 4.f};
constexpr float kCellSide = 4.f;
const eng::Color kCellColour = eng::Color::FromBytes(90, 170, 240);
constexpr eng::Vec2 kBallAt{0.f, 0.f};
constexpr int kBallPixels = 96;

eng::render::SpritePtr ball() {
    eng::render::ShapePainter p(kBallPixels, kBallPixels);
    const eng::Vec2 c{kBallPixels / 2.f, kBallPixels / 2.f};
    p.fillCircle(c, kBallPixels / 2.f - 2.f,
                 eng::render::Paint::radial({c.x - 14.f, c.y + 14.f}, kBallPixels / 2.f,
                                            eng::Color::FromBytes(255, 220, 130), eng::Color::FromBytes(230, 110, 40)));
    return p.toSprite(static_cast<float>(kBallPixels));
}

}  // namespace

void buildToolsScene() {
    eng::GameObject* camObject = eng::GameObject::Create("Main Camera");
    camObject->setTag("MainCamera");
    camObject->transform().setPosition(kCameraAt);
    auto* camera = camObject->AddComponent<eng::render::Camera>();
    camera->setOrthographicSize(kCameraSize);
    camera->setBackgroundColor(kBackground);

    eng::GameObject* cell = eng::GameObject::Create("SquareTester");
    cell->transform().setPosition(kCellAt);
    auto* mesh = cell->AddComponent<eng::render::MeshRenderer>();
    mesh->setColor(kCellColour);
    auto* tester = cell->AddComponent<menus::SquareTester>();
    tester->filter = mesh;
    tester->gridScale = kCellSide;
    tester->topRightState = true;
    tester->botLeftState = true;

    eng::GameObject* mover = eng::GameObject::Create("tweenTest");
    mover->transform().setPosition(kBallAt);
    mover->AddComponent<eng::render::SpriteRenderer>(ball());
    mover->AddComponent<menus::tweenTest>();
}

}  // namespace content
