#include "content/dev/ToolsScene.h"

#include <memory>
#include <vector>

#include "characters/parts/AtlasCharacterBuilder.h"
#include "characters/parts/AtlasVisualizer.h"
#include "characters/parts/SceneVisualizer.h"
#include "characters/parts/TestShapeGenerator.h"
#include "content/dev/PrototypeRig.h"
#include "content/fighter/RobotAtlas.h"
#include "content/tank/TankAtlas.h"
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
// The polygon shapes, top left.
constexpr eng::Vec2 kShapesAt{-12.f, 9.8f};
// The tank's parts side by side, top right, with their outlines editable by the arrow keys.
constexpr eng::Vec2 kTankPartsAt{2.f, 11.5f};
constexpr float kTankRowWidth = 11.f;
// The robot's parts put together as a figure, bottom right, their vertices dragged by the mouse.
constexpr eng::Vec2 kRobotAt{8.5f, -3.6f};
constexpr float kRobotPixelsPerUnit = 45.f;
// Where each robot part's own origin goes (pixels), in the atlas's order: head, chest, pelvis,
// thigh, shin, upper arm, forearm, visor.
const std::vector<eng::Vec2> kRobotLayout = {{-5.f, 248.f}, {-15.f, 180.f}, {-10.f, 140.f}, {10.f, 70.f},
                                             {0.f, 0.f},    {62.f, 180.f},  {64.f, 125.f},  {13.f, 275.f}};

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

    eng::GameObject* shapes = eng::GameObject::Create("TestShapeGenerator");
    shapes->transform().setPosition(kShapesAt);
    shapes->AddComponent<characters::parts::TestShapeGenerator>();

    eng::GameObject* tank = characters::parts::AtlasCharacterBuilder::Build(*tankAtlas(), nullptr, kTankRowWidth);
    tank->transform().setPosition(kTankPartsAt);
    auto* outlines = tank->AddComponent<characters::parts::SceneVisualizer>();
    outlines->atlas = std::make_shared<characters::parts::AtlasDefinition>(*tankAtlas());

    eng::GameObject* robot = eng::GameObject::Create("AtlasVisualizer");
    robot->transform().setPosition(kRobotAt);
    auto* layout = robot->AddComponent<characters::parts::AtlasVisualizer>();
    layout->atlasToVisualize = std::make_shared<characters::parts::AtlasDefinition>(*robotAtlas());
    layout->piecesName = "robot pieces";
    layout->pixelsPerUnit = kRobotPixelsPerUnit;
    layout->partOffsets = kRobotLayout;
    layout->partIndexToEdit = 1;
    layout->snapValue = 5.f;
    buildPrototypeRig({-7.f, -3.5f});  // the hand-built walker, on a strip of its own along the bottom
}

}  // namespace content
