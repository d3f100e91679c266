/*
 * Sets up an engine with the UI and one canvas for tests to build on. SetUp runs the base fixture
 * first, then the beforeUi hook, then installs the UI, so the hook can already use the engine.
 * Tests queue input or change layout, then call frame() to have it handled.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"
#include "support/EngineFixture.h"

// An engine with the UI installed, a 1920 x 1080 screen and one canvas.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        beforeUi();
        ui = &eng::ui::install(*engine);
        ui->setScreenSize({1920.f, 1080.f});
        canvasObject = eng::ui::UiFactory::CreateCanvas("Canvas");
        canvas = canvasObject->GetComponent<eng::ui::Canvas>();
    }
    // Modules that must come before the UI (input).
    virtual void beforeUi() {}
    eng::Transform* root() const { return &canvasObject->transform(); }
    // The object must have been made with a rect: Of returns null for a plain one, and this
    // dereferences it unchecked.
    static eng::ui::RectTransform& rt(eng::GameObject* go) { return *eng::ui::RectTransform::Of(*go); }
    // One frame, which handles the queued input.
    void frame() { engine->frame(1.f / 60.f); }
    // Press and release are handled in the same frame.
    void click(int id, eng::Vec2 p) {
        ui->eventSystem().pointerDown(id, p);
        ui->eventSystem().pointerUp(id, p);
        frame();
    }

    eng::ui::UiModule* ui = nullptr;
    eng::GameObject* canvasObject = nullptr;
    eng::ui::Canvas* canvas = nullptr;
};

inline void expectRect(const eng::ui::Rect& r, float x, float y, float w, float h, float tol = 1e-3f) {
    EXPECT_NEAR(r.x, x, tol);
    EXPECT_NEAR(r.y, y, tol);
    EXPECT_NEAR(r.width, w, tol);
    EXPECT_NEAR(r.height, h, tol);
}
