/*
 * Builds the READY and FIGHT! labels in their starting poses and leaves the animation to readyGo.
 * Both labels hang under a panel fitted to the safe area, while readyGo sits on the canvas above
 * them and gets the labels and the two times.
 */
#include "content/match/MatchBanner.h"

#include <string>

#include "content/ScreenCanvas.h"
#include "content/menu/MenuStyle.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/SafeAreaFitter.h"
#include "menus/readyGo.h"

namespace content {

namespace {

using eng::ui::RectTransform;
using eng::ui::UiFactory;

// Under the match screen (10), whose black cover hides the field until the map is in.
constexpr int kBannerCanvasOrder = 9;
constexpr float kFightAppear = 1.f;
// Counted from the same start as kFightAppear, not from the moment FIGHT! shows, so the word stays
// up for 2 - 1 = 1 second.
constexpr float kFightRemove = 2.f;

constexpr float kReadySize = 170.f;
constexpr float kFightSize = 110.f;
constexpr eng::Vec2 kReadyBox{900.f, 220.f};
constexpr eng::Vec2 kFightBox{700.f, 160.f};
// READY starts small and high, and springs down into the middle.
constexpr float kReadyStartScale = 0.3f;
constexpr eng::Vec2 kReadyStartAt{0.f, 260.f};
// FIGHT! springs up from half its size to twice.
constexpr float kFightStartScale = 0.5f;
// To the right and down, in the label's own units, so it scales with the label: at READY's
// starting scale of 0.3 the 7 units show as 2.1.
constexpr eng::Vec2 kShadowOffset{7.f, -7.f};
const eng::Color kReadyColour = eng::Color::FromBytes(255, 214, 64);
const eng::Color kFightColour = eng::Color::FromBytes(255, 72, 48);
const eng::Color kShadow = eng::Color::FromBytes(20, 14, 30, 200);

// A label of bold text over its shadow, in a centred box of its own.
eng::GameObject* label(eng::Transform* parent, const std::string& name, const std::string& text, float size,
                       eng::Vec2 box, const eng::Color& colour) {
    eng::GameObject* go = eng::GameObject::Create(name, parent, true);
    RectTransform* rt = RectTransform::Of(go);
    // With both anchors on one point the parent's size adds nothing, so the size delta below is
    // the box's full size.
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setSizeDelta(box);
    // The shadow comes first because later siblings draw over earlier ones.
    for (bool shadow : {true, false}) {
        eng::ui::Text* t = UiFactory::CreateText(&go->transform(), shadow ? "Shadow" : "Text", text, size, box);
        t->fontStyle = eng::ui::Text::FontStyle::Bold;
        t->color = shadow ? kShadow : colour;
        t->raycastTarget = false;
        // Keeps the word on one line even if it is wider than its box.
        t->wrap = false;
        RectTransform::Of(t->gameObject())->setAnchoredPosition(shadow ? kShadowOffset : eng::Vec2{});
    }
    return go;
}

}  // namespace

void buildMatchBanner() {
    eng::GameObject* canvas = createScreenCanvas("BannerCanvas", kBannerCanvasOrder);
    eng::GameObject* root = eng::GameObject::Create("BannerPanel", &canvas->transform(), true);
    RectTransform::Of(root)->stretchToParent();
    root->AddComponent<menus::SafeAreaFitter>();

    eng::GameObject* ready = label(&root->transform(), "ready", "READY", kReadySize, kReadyBox, kReadyColour);
    // Scaling the holder rather than the texts keeps text and shadow together.
    ready->transform().setLocalScale({kReadyStartScale, kReadyStartScale});
    RectTransform::Of(ready)->setAnchoredPosition(kReadyStartAt);
    eng::GameObject* fight = label(&root->transform(), "fight", "FIGHT!", kFightSize, kFightBox, kFightColour);
    fight->transform().setLocalScale({kFightStartScale, kFightStartScale});
    // Hidden until readyGo shows it; its position stays at the centre, unlike READY's.
    fight->SetActive(false);

    // On the canvas, which stays active while the FIGHT! label is switched off.
    auto* banner = canvas->AddComponent<menus::readyGo>();
    banner->ready = ready;
    banner->fight = fight;
    banner->fightappear = kFightAppear;
    banner->Fightremove = kFightRemove;
}

}  // namespace content
