/*
 * Turns pointer positions on the base picture into a capped stick value, moves the handle to match
 * and, where allowed, pulls the base after the finger. Start must find both pictures before
 * presses or preset sizes have an effect. Presses and drags go through dragStep, which sets the
 * value, shows it and calls followPointer on overshoot; lifting the finger leads to release. The
 * preset sizes are centred on memoCenterJoystick, so a move outlasts a resize only if resetPos is
 * called after it.
 */
#include "core/JoystickPad.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSettings.h"

namespace core {

namespace {
// A vector shorter than this counts as zero when the stick value is capped.
constexpr float kZeroLength = 1e-5f;
}  // namespace

// An index outside 0 to 3 takes the nearest valid one, so 7 becomes 3.
JoystickPad::JoystickPad(int padIndex) : padIndex_(eng::Mathf::Clamp(padIndex, 0, 3)) {}

eng::Vec2 JoystickPad::canvasCorner() const {
    // Parity picks the side and the upper pair the top: index 2 gives (0, 1), the top-left corner.
    return {padIndex_ % 2 == 0 ? 0.f : 1.f, padIndex_ < 2 ? 0.f : 1.f};
}

eng::ui::RectTransform* JoystickPad::rectTransform() const { return eng::ui::RectTransform::Of(gameObject()); }

eng::Vec2 JoystickPad::anchoredPosition() const {
    eng::ui::RectTransform* rt = rectTransform();
    return rt ? rt->anchoredPosition() : eng::Vec2{};
}

void JoystickPad::setAnchoredPosition(eng::Vec2 p) {
    if (eng::ui::RectTransform* rt = rectTransform()) rt->setAnchoredPosition(p);
}

eng::Vec2 JoystickPad::size() const {
    eng::ui::RectTransform* rt = rectTransform();
    return rt ? rt->size() : eng::Vec2{};
}

void JoystickPad::Start() {
    eng::ui::RectTransform* rt = rectTransform();
    baseImage = GetComponent<eng::ui::Image>();
    eng::Transform* second = transform().childCount() > 1 ? transform().GetChild(1) : nullptr;
    handleImage = second ? second->gameObject().GetComponent<eng::ui::Image>() : nullptr;
    if (!rt || !baseImage || !handleImage) {
        eng::Log::Error("joystick", padIndex_ + 1, " '", gameObject().name(),
                        "': the pad needs a picture of its own and one on its second child (the handle); it stays unusable");
        return;
    }
    // Pivot on the bottom-right corner, anchored to the pad's canvas corner, without moving.
    const eng::Vec2 corner = rt->GetWorldCorners()[3];
    const eng::Vec2 initial = rt->size();
    const eng::Vec2 c = canvasCorner();
    rt->setPivot({1.f, 0.f});
    rt->setAnchors(c, c);
    // With both anchors on one point the size delta is the size itself, so the size read earlier
    // can be written back. The saved corner then becomes the position, since the pivot now lies on
    // it.
    rt->setSizeDelta(initial);
    rt->setPosition(corner);
    memoCenterJoystick = handleImage->transform().position();
    if (eng::Transform* parent = transform().parent()) sizeCanvasParent = parent->lossyScale();
    resizedSize = initial * ratioNewSize;
    startSize = initial * ratioNewSize2;
    // Set last, so a pad that lacks a picture ignores presses and preset sizes.
    usable_ = true;
}

void JoystickPad::resetPos() {
    if (handleImage) memoCenterJoystick = handleImage->transform().position();
    if (eng::Transform* parent = transform().parent()) sizeCanvasParent = parent->lossyScale();
}

void JoystickPad::setStartSize() { applySize(startSize, StartHandleDistance); }

void JoystickPad::resize() { applySize(resizedSize, ResizedHandleDistance); }

void JoystickPad::applySize(eng::Vec2 newSize, int handleDistance) {
    eng::ui::RectTransform* rt = rectTransform();
    if (!usable_ || !rt) return;
    rt->setSizeDelta(newSize);
    // Centred on the remembered centre; the vertical offset takes the width as well (the pads
    // are square).
    baseOffset = {0.5f * newSize.x, -0.5f * newSize.x};
    // The offset leads from the centre to the pivot corner in canvas units, and the scale turns it
    // into pixels. A width of 200 at scale 2 puts the corner 200 pixels right of and 200 below the
    // centre.
    rt->setPosition(memoCenterJoystick + eng::Vec2::Scale(baseOffset, sizeCanvasParent));
    joystickHandleDistance = handleDistance;
}

void JoystickPad::setHandle(eng::Vec2 anchored) {
    if (eng::GameObject* h = handleImage ? &handleImage->gameObject() : nullptr)
        if (auto* hrt = eng::ui::RectTransform::Of(h)) hrt->setAnchoredPosition(anchored);
}

void JoystickPad::showInput() {
    eng::ui::RectTransform* rt = rectTransform();
    if (!rt) return;
    const eng::Vec2 s = rt->size();
    // Keeps the divisor at 1 or more. At the cap of 0.25 a base 200 wide moves the handle 12.5
    // units with divisor 4, and 25 with divisor 2.
    const float distance = static_cast<float>(joystickHandleDistance > 0 ? joystickHandleDistance : 1);
    setHandle({inputVector.x * s.x / distance, inputVector.y * s.y / distance});
}

void JoystickPad::release() {
    inputVector = {};
    setHandle({});
    IsTouching = false;
}

void JoystickPad::OnInitializePotentialDrag(eng::ui::PointerEventData& e) { e.useDragThreshold = false; }

void JoystickPad::OnPointerDown(eng::ui::PointerEventData& e) {
    if (!usable_) return;
    // Chosen once per press; deciding again during a drag could switch halves as the base nears
    // the middle.
    leftHalf_ = followsInLeftHalf();
    dragStep(e);
}

void JoystickPad::OnDrag(eng::ui::PointerEventData& e) {
    if (!usable_) return;
    dragStep(e);
}

void JoystickPad::OnPointerUp(eng::ui::PointerEventData&) { release(); }

void JoystickPad::dragStep(eng::ui::PointerEventData& e) {
    IsTouching = true;
    eng::ui::RectTransform* rt = rectTransform();
    eng::Vec2 local;
    if (!rt || !rt->ScreenPointToLocalPoint(e.position, local)) return;
    const eng::Vec2 s = rt->size();
    // A base without area would make the divisions below meaningless.
    if (s.x <= 0.f || s.y <= 0.f) return;
    // With the pivot on the bottom-right corner the centre maps to (0, 0) and the edges to +-1.
    const float u = local.x / s.x;
    const float v = local.y / s.y;
    // For a base of 200 by 200, the local point (-50, 150) gives u = -0.25 and v = 0.75, so the
    // raw value is (0.5, 0.5).
    rawInput = inputVector = {2.f * u + 1.f, 2.f * v - 1.f};
    // Scaling the whole vector keeps its direction: (0.5, 0.5) has length 0.707 and becomes about
    // (0.177, 0.177).
    if (inputVector.sqrMagnitude() > MaxInput * MaxInput) {
        const float len = inputVector.magnitude();
        inputVector = len < kZeroLength ? eng::Vec2{} : inputVector * (MaxInput / len);
    }
    showInput();
    // The raw value is longer than the stick value only when the cap cut it, so this is the test
    // for overshoot.
    if (!joystickStaysInFixedPosition && rawInput.sqrMagnitude() > inputVector.sqrMagnitude()) followPointer(e.delta);
}

bool JoystickPad::followsInLeftHalf() const {
    // The half the pad's centre is in: a single pad placed on the right (or a pad dragged to the
    // other side in the pause screen) follows there instead of jumping to its corner's half.
    eng::ui::RectTransform* rt = rectTransform();
    eng::ui::UiModule* ui = eng::ui::UiModule::of(engine());
    if (!rt || !ui) return padIndex_ % 2 == 0;
    return rt->worldRect().center().x < 0.5f * ui->screenSize().x;
}

void JoystickPad::followPointer(eng::Vec2 delta) {
    eng::ui::RectTransform* rt = rectTransform();
    eng::ui::UiModule* ui = eng::ui::UiModule::of(engine());
    if (!rt || !ui) return;
    const eng::Vec2 screen = ui->screenSize();
    // The base's size in screen pixels: canvas units times the canvas scale.
    const eng::Vec2 scale = transform().parent() ? transform().parent()->lossyScale() : eng::Vec2::one();
    const eng::Vec2 px = eng::Vec2::Scale(rt->size(), scale);
    // Halved as an integer, so a screen 1281 wide gives 640.
    const float half = static_cast<float>(static_cast<int>(screen.x) / 2);
    eng::Vec2 p = rt->position() + delta;
    // The position is the bottom-right corner, so the top needs the base's height left free above
    // it.
    p.y = eng::Mathf::Clamp(p.y, 0.f, screen.y - px.y);
    // On a screen 1280 wide, a base of 200 pixels keeps its right edge within 200 to 640 on the
    // left, or 840 to 1280 on the right.
    if (leftHalf_) p.x = eng::Mathf::Clamp(p.x, px.x, half);
    else p.x = eng::Mathf::Clamp(p.x, px.x + half, screen.x);
    rt->setPosition(p);
}

}  // namespace core
