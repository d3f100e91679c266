/*
 * Paints the pictures of a reward card once and gives back a builder that assembles a new card
 * object from them on each call. The card's component gets pointers to the glow, background, icon,
 * name and outline, so later code can recolour and refill these parts without searching the tree.
 * The layout changes only the height of the icon's plate; the name is built in the same place for
 * both.
 */
#include "content/menu/RewardCardTemplate.h"

#include "content/menu/MenuArt.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "core/askSprite.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ItemExp_UI.h"

namespace content::RewardCardTemplate {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::SpritePtr;

constexpr float kRadius = 22.f;
constexpr float kOutline = 6.f;
constexpr Vec2 kPlate{176.f, 150.f};
// The card reaches from -135 to 135 about its centre. This plate covers -31 to 119, above the
// name; kPlateBelow covers -115 to 35, which is where the name is built.
constexpr Vec2 kPlateAt{0.f, 44.f};
constexpr Vec2 kPlateBelow{0.f, -40.f};
constexpr Vec2 kIcon{130.f, 130.f};
// The icon's area is drawn this much larger than its units, so a character icon (75 units by
// the placing table) fills the plate; weapon pictures keep their size on screen.
constexpr float kIconAreaScale = 1.5f;
constexpr Vec2 kIconHome{0.f, -12.5f};
constexpr Vec2 kName{188.f, 96.f};
constexpr Vec2 kNameAt{0.f, -76.f};
constexpr float kNameSize = 24.f;
// A clear glow unless the reward's variant lights it.
constexpr Color kGlow{1.f, 1.f, 1.f, 0.f};
constexpr Color kPlateColour{0.f, 0.f, 0.f, 0.28f};

struct Pictures {
    SpritePtr glow, background, plate, outline, icon;
};

eng::ui::Image* picture(eng::Transform* parent, const char* name, Vec2 at, Vec2 size, SpritePtr sprite, const Color& c) {
    eng::GameObject* go = MenuWidgets::node(parent, name, {{0.5f, 0.5f}, at, size});
    auto* im = go->AddComponent<eng::ui::Image>();
    im->sprite = std::move(sprite);
    im->color = c;
    im->raycastTarget = false;
    return im;
}

eng::GameObject* build(const Pictures& pics, Layout layout) {
    const Vec2 plateAt = layout == Layout::IconOnTop ? kPlateAt : kPlateBelow;
    eng::GameObject* root = eng::GameObject::Create("RewardCard", nullptr, true);
    eng::ui::RectTransform* rt = eng::ui::RectTransform::Of(root);
    // Hung from the top of its row; the screens place it by its anchored position.
    rt->setAnchorsAndPivot({0.f, 1.f}, {0.5f, 1.f});
    rt->setSizeDelta(Size);
    eng::Transform* t = &root->transform();
    // Body has the root's size and is centred in it, so the positions of the parts count from the
    // card's centre although the root's pivot is on its top edge.
    eng::GameObject* body = MenuWidgets::node(t, "Body", {{0.5f, 0.5f}, {}, Size});
    eng::Transform* b = &body->transform();

    auto* card = root->AddComponent<menus::ItemExp_UI>();
    card->rectT = root;
    card->bgLight = picture(b, "Glow", {}, Size + Vec2{GlowMargin, GlowMargin} * 2.f, pics.glow, kGlow);
    card->backgroundImage = picture(b, "Background", {}, Size, pics.background, Color::white());
    picture(b, "Plate", plateAt, kPlate, pics.plate, kPlateColour);
    // Character icons are nudged from their usual place, (0, -12.5) in the icon's area, by a table.
    eng::GameObject* area = MenuWidgets::node(b, "IconArea", {{0.5f, 0.5f}, plateAt - kIconHome * kIconAreaScale, kPlate});
    area->transform().setLocalScale({kIconAreaScale, kIconAreaScale});
    // The two scales cancel out: 130 / 1.5 drawn 1.5 times larger is 130 again. The offset of
    // -12.5 becomes -18.75, which the area's position has already added back, so the icon is
    // centred on the plate.
    eng::ui::Image* icon = picture(&area->transform(), "Icon", kIconHome, kIcon * (1.f / kIconAreaScale), pics.icon, Color::white());
    icon->preserveAspect = true;
    card->iconImage = icon;
    auto* ask = icon->gameObject().AddComponent<core::askSprite>();
    ask->im = icon;
    // Stays off until other code enables it.
    ask->setEnabled(false);
    card->spriteToLoad = ask;
    eng::ui::Text* name = MenuWidgets::label(b, "Name", "", {{0.5f, 0.5f}, kNameAt, kName}, kNameSize, MenuStyle::Text,
                                             eng::ui::Text::Alignment::MiddleCenter, true);
    card->rewardName = name;
    card->contour = picture(b, "Contour", {}, Size, pics.outline, MenuStyle::AccentLight);
    return root;
}

}  // namespace

eng::TemplateRegistry::Builder make(MenuArt& art, Layout layout) {
    Pictures pics;
    const Vec2 glowSize = Size + Vec2{GlowMargin, GlowMargin} * 2.f;
    // The corner radius grows with the margin, 22 + 8 = 30, so the glow keeps an even distance
    // from the card around its corners.
    pics.glow = art.box(glowSize, kRadius + GlowMargin, Color::white(), Color::white(), Color::clear(), 0.f);
    pics.background = art.box(Size, kRadius, Color::white(), Color::FromBytes(150, 150, 160), Color::clear(), 0.f);
    // Painted white because the image's colour tints it: kPlateColour turns it into a black veil
    // at 28% opacity.
    pics.plate = art.box(kPlate, 16.f, Color::white(), Color::white(), Color::clear(), 0.f);
    pics.outline = art.box(Size, kRadius, Color::clear(), Color::clear(), Color::white(), kOutline);
    pics.icon = art.badge();
    return [pics, layout] { return build(pics, layout); };
}

}  // namespace content::RewardCardTemplate
