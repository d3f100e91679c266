// Renderers tell the components of their object when they come into or go out of the main
// camera's view, also in a headless run that draws nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineFixture.h"

namespace {

struct Watcher : eng::Component {
    int seen = 0;
    int unseen = 0;
    void OnBecameVisible() override { ++seen; }
    void OnBecameInvisible() override { ++unseen; }
};

class Visibility : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::render::RenderOptions o;
        o.backend = eng::render::RenderOptions::Backend::Null;
        o.draw = false;
        o.size = {160, 120};
        eng::render::install(*engine, o);
        camera = eng::GameObject::Create("Main Camera");
        camera->setTag("MainCamera");
        camera->AddComponent<eng::render::Camera>()->setOrthographicSize(5.f);
    }

    // A unit square at `at`, optionally with bounds of its own reaching `reach` to the left.
    eng::GameObject* square(eng::Vec2 at, float reach = 0.f) {
        eng::GameObject* go = eng::GameObject::Create("square");
        go->transform().setPosition(at);
        auto mesh = std::make_shared<eng::render::Mesh>();
        mesh->vertices = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        if (reach > 0.f) mesh->fixedBounds = eng::render::Bounds{{-reach, -0.5f}, {0.5f, 0.5f}};
        go->AddComponent<eng::render::MeshRenderer>()->setMesh(mesh);
        return go;
    }

    eng::GameObject* camera = nullptr;
};

TEST_F(Visibility, ARendererReportsEachChangeOfWhetherTheCameraSeesIt) {
    eng::GameObject* go = square({0.f, 0.f});
    auto* w = go->AddComponent<Watcher>();
    engine->runFrames(1, 0.02f);
    EXPECT_EQ(w->seen, 1);
    EXPECT_EQ(w->unseen, 0);
    EXPECT_TRUE(go->GetComponent<eng::render::MeshRenderer>()->isVisible());

    go->transform().setPosition({20.f, 0.f});
    engine->runFrames(2, 0.02f);
    EXPECT_EQ(w->seen, 1);
    EXPECT_EQ(w->unseen, 1);

    camera->transform().setPosition({20.f, 0.f});
    engine->runFrames(1, 0.02f);
    EXPECT_EQ(w->seen, 2);
    EXPECT_EQ(w->unseen, 1);
}

TEST_F(Visibility, AnUnseenRendererSaysSoAtTheFirstCheckAndMeshBoundsOfItsOwnCount) {
    auto* far = square({30.f, 0.f})->AddComponent<Watcher>();
    // Its vertices are off screen, its bounds reach back into the view.
    auto* reaching = square({10.f, 0.f}, 5.f)->AddComponent<Watcher>();
    engine->runFrames(1, 0.02f);
    EXPECT_EQ(far->seen, 0);
    EXPECT_EQ(far->unseen, 1);
    EXPECT_EQ(reaching->seen, 1);
}

// The renderers are looked at only while some object has a component to tell; one that comes
// after every earlier one has gone (its component first, then its object) is told again.
TEST_F(Visibility, AWatcherThatComesAfterEveryEarlierOneHasGoneIsToldAgain) {
    eng::GameObject* first = square({0.f, 0.f});
    auto* gone = first->AddComponent<Watcher>();
    engine->runFrames(1, 0.02f);
    EXPECT_EQ(gone->seen, 1);
    engine->destroy(gone);
    engine->runFrames(1, 0.02f);
    engine->destroy(first);
    engine->runFrames(1, 0.02f);

    eng::GameObject* second = square({0.f, 0.f});
    engine->runFrames(1, 0.02f);
    auto* late = second->AddComponent<Watcher>();
    second->transform().setPosition({20.f, 0.f});
    engine->runFrames(1, 0.02f);
    EXPECT_EQ(late->seen, 0);
    EXPECT_EQ(late->unseen, 1);
    second->transform().setPosition({0.f, 0.f});
    engine->runFrames(1, 0.02f);
    EXPECT_EQ(late->seen, 1);
}

}  // namespace
