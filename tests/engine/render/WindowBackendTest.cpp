/*
 * Drives a real window backend through one drawn frame and then through events placed on SDL's own
 * queue. The pixels are read back between beginFrame and endFrame.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/WindowBackend.h"

using namespace eng;
using namespace eng::render;

// Runs on SDL's dummy video driver: a window with a software surface behind it.
TEST(WindowBackend, DrawsReadsBackTogglesFullScreenOnF11AndReportsClosing) {
    WindowBackend w("test", {200, 100}, false);
    ASSERT_TRUE(w.ready());
    EXPECT_EQ(w.outputSize(), (PixelSize{200, 100}));
    DrawList list;
    RenderVertex v[4] = {{0, 0, {255, 0, 0, 255}, 0, 0}, {200, 0, {255, 0, 0, 255}, 0, 0},
                         {200, 100, {255, 0, 0, 255}, 0, 0}, {0, 100, {255, 0, 0, 255}, 0, 0}};
    // The quad covers the whole 200 by 100 output, so the centre pixel must be red rather than the
    // black clear colour.
    list.addQuad({}, nullptr, BlendMode::Normal, v);
    w.beginFrame(Color::black());
    list.submit(w);
    Image img;
    ASSERT_TRUE(w.readPixels(img));
    EXPECT_EQ(img.at(100, 50), (Color32{255, 0, 0, 255}));
    w.endFrame();

    bool before = w.isFullscreen();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&e);
    w.beginFrame(Color::black());
    w.endFrame();
    // Compared with the earlier state, since F11 toggles and does not set a fixed mode.
    EXPECT_NE(w.isFullscreen(), before);

    EXPECT_FALSE(w.closeRequested());
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    EXPECT_TRUE(w.closeRequested());
    // SDL's event queue is shared by the whole process; events left here could reach a later test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}
