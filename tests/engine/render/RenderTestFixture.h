#pragma once
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineFixture.h"

// An engine with the render module on the given back end and a main camera at the origin
// showing 5 units above and below.
class RenderTest : public EngineTest {
protected:
    void installRender(eng::render::RenderOptions::Backend backend, eng::render::PixelSize size = {160, 120}) {
        eng::render::RenderOptions o;
        o.backend = backend;
        o.size = size;
        rs = &eng::render::install(*engine, o);
        eng::GameObject* camObj = eng::GameObject::Create("Main Camera");
        camObj->setTag("MainCamera");
        camera = camObj->AddComponent<eng::render::Camera>();
        camera->setBackgroundColor(eng::Color(0, 0, 0.5f, 1));
    }
    // Draws one frame and keeps its pixels.
    void drawFrame() {
        rs->renderFrame();
        rs->backend().readPixels(frame);
    }

    eng::render::RenderSystem* rs = nullptr;
    eng::render::Camera* camera = nullptr;
    eng::render::Image frame;
};
