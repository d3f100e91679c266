/*
 * Assembles controls as small object trees and wires the parts into the control component. Sizes
 * inside a control are fractions of the height it is given, so it keeps its proportions. Child
 * objects are made first and the slider, toggle or scroll component is added after them, when
 * there are parts to refer to.
 */
#include "engine/ui/UiFactory.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng::ui {

namespace {
GameObject* make(Transform* parent, const std::string& name) { return GameObject::Create(name, parent, true); }

// Dereferences without a check, so the object must have been made with a RectTransform, as make()
// requests.
RectTransform& rectOf(GameObject* go) { return *RectTransform::Of(*go); }

void stretch(GameObject* go, Vec2 inset = {}) {
    RectTransform& rt = rectOf(go);
    rt.stretchToParent();
    rt.setOffsetMin(inset);
    // The upper right offset is negated so that a positive inset shrinks all sides: {6, 2} takes 6
    // off left and right, and 2 off top and bottom.
    rt.setOffsetMax(-inset);
}

constexpr Color kControl = Color::FromBytes(235, 235, 235);
constexpr Color kTrack = Color::FromBytes(90, 90, 100);
constexpr Color kFill = Color::FromBytes(70, 150, 235);
constexpr Color kLabel = Color::FromBytes(30, 30, 30);
}  // namespace

GameObject* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name, true);
    Canvas* c = go->AddComponent<Canvas>();
    c->setSortingOrder(sortingOrder);
    return go;
}

GameObject* UiFactory::CreatePanel(Transform* parent, const std::string& name, Color color) {
    GameObject* go = make(parent, name);
    stretch(go);
    go->AddComponent<Image>()->color = color;
    return go;
}

GameObject* UiFactory::CreateImage(Transform* parent, const std::string& name, Vec2 size, Color color) {
    GameObject* go = make(parent, name);
    rectOf(go).setSizeDelta(size);
    go->AddComponent<Image>()->color = color;
    return go;
}

Text* UiFactory::CreateText(Transform* parent, const std::string& name, const std::string& text, float fontSize, Vec2 size) {
    GameObject* go = make(parent, name);
    rectOf(go).setSizeDelta(size);
    Text* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = kLabel;
    // Labels let pointer hits pass to what lies behind them, such as a button's image.
    t->raycastTarget = false;
    return t;
}

Button* UiFactory::CreateButton(Transform* parent, const std::string& name, const std::string& label, Vec2 size) {
    GameObject* go = make(parent, name);
    rectOf(go).setSizeDelta(size);
    go->AddComponent<Image>()->color = kControl;
    Button* b = go->AddComponent<Button>();
    Text* t = CreateText(&go->transform(), "Text", label, size.y * 0.45f, size);
    // Replaces the fixed size given just above, so the label follows the button if that is resized
    // later.
    stretch(&t->gameObject(), {6.f, 2.f});
    return b;
}

Slider* UiFactory::CreateSlider(Transform* parent, const std::string& name, Vec2 size, float minValue, float maxValue) {
    GameObject* go = make(parent, name);
    rectOf(go).setSizeDelta(size);
    float h = size.y;
    GameObject* bg = make(&go->transform(), "Background");
    // At a height of 40 this takes 12 off the top and bottom, leaving a track 16 high.
    stretch(bg, {0.f, h * 0.3f});
    bg->AddComponent<Image>()->color = kTrack;

    GameObject* fillArea = make(&go->transform(), "Fill Area");
    // The side inset is half the handle's width, the same as in the handle's area, so the fill
    // ends under the handle's centre.
    stretch(fillArea, {h * 0.25f, h * 0.3f});
    GameObject* fill = make(&fillArea->transform(), "Fill");
    stretch(fill);
    fill->AddComponent<Image>()->color = kFill;

    GameObject* handleArea = make(&go->transform(), "Handle Slide Area");
    stretch(handleArea, {h * 0.25f, 0.f});
    GameObject* handle = make(&handleArea->transform(), "Handle");
    RectTransform& hr = rectOf(handle);
    // Anchored over the full height of its area, so the zero height in the size below means as
    // tall as the area. The slider later moves these anchors along x.
    hr.setAnchors({0.f, 0.f}, {0.f, 1.f});
    hr.setSizeDelta({h * 0.5f, 0.f});
    Image* hi = handle->AddComponent<Image>();
    hi->color = kControl;

    Slider* s = go->AddComponent<Slider>();
    s->fillRect = Ref<GameObject>(fill);
    s->handleRect = Ref<GameObject>(handle);
    s->targetGraphic = Ref<Graphic>(hi);
    // These two setters notify, but nobody can have subscribed to a slider that has not been
    // returned yet.
    s->setMinValue(minValue);
    s->setMaxValue(maxValue);
    // Clamping alone doesn't reach the minimum: for -5 to 5 the initial value of 0 is already in
    // range and would stay.
    s->SetValueWithoutNotify(minValue);
    s->updateVisuals();
    return s;
}

Toggle* UiFactory::CreateToggle(Transform* parent, const std::string& name, const std::string& label, Vec2 size) {
    GameObject* go = make(parent, name);
    rectOf(go).setSizeDelta(size);
    // For a height of 40 the box is 40 square, the checkmark 24 square, and the label starts at
    // 48, leaving a gap of 8.
    float box = size.y;
    GameObject* bg = make(&go->transform(), "Background");
    RectTransform& br = rectOf(bg);
    br.setAnchorsAndPivot({0.f, 0.5f}, {0.f, 0.5f});
    br.setSizeDelta({box, box});
    br.setAnchoredPosition({0.f, 0.f});
    Image* bi = bg->AddComponent<Image>();
    bi->color = kControl;
    GameObject* check = make(&bg->transform(), "Checkmark");
    stretch(check, {box * 0.2f, box * 0.2f});
    Image* ci = check->AddComponent<Image>();
    ci->color = kFill;
    Text* t = CreateText(&go->transform(), "Label", label, box * 0.6f, size);
    RectTransform& tr = rectOf(&t->gameObject());
    tr.stretchToParent();
    // Only the left edge is moved in; the other three stay on the toggle's edges.
    tr.setOffsetMin({box * 1.2f, 0.f});
    t->alignment = Text::Alignment::MiddleLeft;
    t->raycastTarget = true;  // the label is part of what can be clicked

    Toggle* tg = go->AddComponent<Toggle>();
    // The box is the graphic that reacts to the control's state, while the checkmark is the one
    // shown and hidden.
    tg->targetGraphic = Ref<Graphic>(bi);
    tg->graphic = Ref<Graphic>(ci);
    return tg;
}

ScrollRect* UiFactory::CreateScrollView(Transform* parent, const std::string& name, Vec2 size, Vec2 contentSize) {
    GameObject* go = make(parent, name);
    rectOf(go).setSizeDelta(size);
    go->AddComponent<Image>()->color = Color::FromBytes(40, 40, 48, 200);
    GameObject* vp = make(&go->transform(), "Viewport");
    stretch(vp);
    vp->AddComponent<RectMask2D>();
    // A clear image so drags on empty parts of the view still reach the scroll view.
    vp->AddComponent<Image>()->color = Color::clear();
    GameObject* content = make(&vp->transform(), "Content");
    RectTransform& cr = rectOf(content);
    // With anchors and pivot at the top left, content that grows extends right and down and its
    // start stays in place.
    cr.setAnchorsAndPivot({0.f, 1.f}, {0.f, 1.f});
    cr.setSizeDelta(contentSize);
    cr.setAnchoredPosition({0.f, 0.f});
    ScrollRect* sr = go->AddComponent<ScrollRect>();
    sr->viewport = Ref<GameObject>(vp);
    sr->content = Ref<GameObject>(content);
    return sr;
}

}  // namespace eng::ui
