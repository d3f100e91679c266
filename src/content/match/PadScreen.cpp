/*
 * Builds the on-screen joysticks in code, with pictures painted as shapes instead of loaded.
 * buildPadScreen creates the canvas and the layout object first, because makePad writes each new
 * pad, its ring, its move arrows and its event trigger into the layout's arrays. One index, 0 to
 * 3, ties together the pad's type, its screen corner, its layout slot and its player input, so the
 * four calls must keep their order. Last, the inputs that exist receive the pad of their own
 * number.
 */
#include "content/match/PadScreen.h"

#include <string>
#include <vector>

#include "content/ScreenCanvas.h"
#include "core/JoystickLayout.h"
#include "core/JoystickManager.h"
#include "core/PlayerController.h"
#include "core/joystick1.h"
#include "core/joystick2.h"
#include "core/joystick3.h"
#include "core/joystick4.h"
#include "core/joystickUI_Move.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace content {

namespace {

using eng::ui::RectTransform;

// The pads' canvas draws under the match screen (sorting order 10).
constexpr int kPadCanvasOrder = 5;
// Base size in canvas units (1920 wide). At this size the layout's default places put the pads'
// centres 150 units from the side edges and 100 from the top or bottom edge.
constexpr float kPadSize = 518.8f;
// The enlarged size (three or more players, and the pause screen) and the start size.
constexpr float kEnlarged = 1.2f;
constexpr float kStart = 1.f;
// Parts of the base each picture covers (anchors, centred).
constexpr float kRingPart = 0.5f;
constexpr float kHandlePart = 0.24f;
constexpr float kIndicatorPart = 0.74f;
const eng::Color kBaseColour{1.f, 1.f, 1.f, 0.1f};
const eng::Color kRingColour{1.f, 1.f, 1.f, 0.9f};
constexpr int kPixels = 128;

// The pad's pictures are painted when first shown (a pad shows only on a touch screen).
eng::render::SpritePtr discSprite() {
    return eng::render::ShapePainter::DeferredSprite(kPixels, kPixels, kPixels, [](eng::render::ShapePainter& p) {
        p.fillCircle({kPixels / 2.f, kPixels / 2.f}, kPixels / 2.f - 1.f, eng::Color::white());
    });
}

eng::render::SpritePtr ringSprite() {
    // The stroke runs at radius 64 - 7 = 57 and, being 12 wide, reaches in to 51, which is the
    // radius of the faint fill (64 - 13). Change one of these numbers and the others must follow,
    // or a gap or an overlap shows.
    return eng::render::ShapePainter::DeferredSprite(kPixels, kPixels, kPixels, [](eng::render::ShapePainter& p) {
        p.strokeCircle({kPixels / 2.f, kPixels / 2.f}, kPixels / 2.f - 7.f, 12.f, eng::Color::white());
        p.fillCircle({kPixels / 2.f, kPixels / 2.f}, kPixels / 2.f - 13.f, eng::Color{1.f, 1.f, 1.f, 0.25f});
    });
}

// Four arrows pointing out: the pad can be dragged.
eng::render::SpritePtr arrowsSprite() {
    return eng::render::ShapePainter::DeferredSprite(kPixels, kPixels, kPixels, [](eng::render::ShapePainter& p) {
        const float c = kPixels / 2.f, tip = kPixels - 2.f, back = kPixels - 22.f, wide = 14.f;
        for (int k = 0; k < 4; ++k) {
            // Each arrow is the right-hand one turned about the centre by k quarter turns, (x, y)
            // to (-y, x). The first tip, (126, 64), lies at offset (62, 0); one turn makes that
            // (0, 62), so the next tip is at (64, 126).
            auto turn = [&](eng::Vec2 v) {
                eng::Vec2 d = v - eng::Vec2{c, c};
                for (int i = 0; i < k; ++i) d = {-d.y, d.x};
                return eng::Vec2{c, c} + d;
            };
            p.fillPolygon({turn({tip, c}), turn({back, c + wide}), turn({back, c - wide})}, eng::Color::white());
        }
    });
}

eng::ui::Image* picture(eng::Transform* parent, const std::string& name, float part, eng::render::SpritePtr sprite,
                        eng::Color colour) {
    eng::GameObject* go = eng::GameObject::Create(name, parent, true);
    RectTransform& r = *RectTransform::Of(go);
    const float lo = 0.5f - part / 2.f, hi = 0.5f + part / 2.f;
    // Centred anchors with a zero size delta make the picture exactly that part of its parent:
    // 0.24 gives anchors 0.38 to 0.62, and the picture follows when the base is resized.
    r.setAnchors({lo, lo}, {hi, hi});
    r.setSizeDelta({});
    r.setAnchoredPosition({});
    auto* image = go->AddComponent<eng::ui::Image>();
    image->sprite = std::move(sprite);
    image->color = colour;
    // Touches must pass through to the base, whose object carries the pad and its event trigger.
    image->raycastTarget = false;
    return image;
}

template <class Pad>
core::JoystickPad* makePad(eng::Transform* canvas, int index, eng::Vec2 at, core::JoystickLayout* layout) {
    // Even indexes go left and odd ones right, 0 and 1 at the bottom, 2 and 3 at the top: index 2
    // gives the corner (0, 1).
    const eng::Vec2 corner{index % 2 == 0 ? 0.f : 1.f, index < 2 ? 0.f : 1.f};
    eng::GameObject* base = eng::GameObject::Create("joystick" + std::to_string(index + 1), canvas, true);
    RectTransform& r = *RectTransform::Of(base);
    r.setAnchors(corner, corner);
    // The pivot is the base's lower right corner for all four pads, so `at` places that corner,
    // not the centre. At scale 1 the centre lies 259.4 units to the left of it and 259.4 above.
    r.setPivot({1.f, 0.f});
    r.setSizeDelta({kPadSize, kPadSize});
    r.setAnchoredPosition(at);
    auto* baseImage = base->AddComponent<eng::ui::Image>();
    baseImage->sprite = discSprite();
    baseImage->color = kBaseColour;
    eng::ui::Image* inside = picture(&base->transform(), "Inside", kRingPart, ringSprite(), kRingColour);
    picture(&base->transform(), "Handle", kHandlePart, discSprite(), eng::Color::white());
    eng::ui::Image* arrows = picture(&base->transform(), "MoveIndicator", kIndicatorPart, arrowsSprite(), eng::Color::white());
    arrows->gameObject().AddComponent<core::joystickUI_Move>();
    arrows->gameObject().SetActive(false);

    auto* pad = base->AddComponent<Pad>();
    pad->ratioNewSize = kEnlarged;
    pad->ratioNewSize2 = kStart;
    pad->joystickStaysInFixedPosition = false;
    layout->joyScript[index] = pad;
    layout->joystickInside[index] = inside;
    layout->joysticksIndicMove[index] = &arrows->gameObject();
    layout->eventTrig[index] = base->AddComponent<eng::ui::EventTrigger>();
    return pad;
}

}  // namespace

core::JoystickLayout* buildPadScreen(const std::array<eng::Ref<core::PlayerController>, 4>& inputs) {
    eng::GameObject* canvas = createScreenCanvas("PadCanvas", kPadCanvasOrder);
    canvas->AddComponent<core::JoystickManager>();
    auto* layout = eng::GameObject::Create("PadLayout")->AddComponent<core::JoystickLayout>();
    layout->canv = canvas;
    eng::Transform* root = &canvas->transform();
    // Until the layout places them, the pads stand where two players' pads go.
    core::JoystickPad* pads[4] = {
        makePad<core::joystick1>(root, 0, core::JoystickLayout::LeftPadBottom, layout),
        makePad<core::joystick2>(root, 1, core::JoystickLayout::RightPadBottom, layout),
        makePad<core::joystick3>(root, 2, core::JoystickLayout::LeftPadTop, layout),
        makePad<core::joystick4>(root, 3, core::JoystickLayout::RightPadTop, layout),
    };
    // Input i gets only its own field, so input 0 gets j1 and input 3 gets j4. An empty input is
    // skipped before the fields' addresses are taken, since those need a real object.
    for (int i = 0; i < 4; ++i) {
        core::PlayerController* pc = inputs[i].get();
        if (!pc) continue;
        eng::Ref<core::JoystickPad>* fields[4] = {&pc->j1, &pc->j2, &pc->j3, &pc->j4};
        *fields[i] = pads[i];
    }
    return layout;
}

}  // namespace content
