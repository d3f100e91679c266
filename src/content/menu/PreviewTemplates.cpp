/*
 * Builds the preview of a character kind as a tree of small UI images and returns its root. The
 * switch in build picks a builder, which calls frame for the root, picture node and name, hangs
 * its pieces under the picture, and uses attach to add the menu component whose colour lists and
 * moving parts it fills. The starfish arrives as a finished picture and is only framed. Siblings
 * draw in the order they are created, so the order of the piece calls is also the layering, and a
 * piece hung from another moves and turns with it.
 */
#include "content/menu/PreviewTemplates.h"

#include <string>

#include "characters/parts/PartController.h"
#include "content/ape/ApeColorSets.h"
#include "content/fighter/TestColorSets.h"
#include "content/kaiju/KaijuColorSets.h"
#include "content/menu/CharacterIcons.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuContent.h"
#include "content/menu/MenuPreview.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/PreviewArt.h"
#include "content/menu/SquidPreviewMenu.h"
#include "content/robot/RobotColorSets.h"
#include "content/shark/SharkColorSets.h"
#include "content/snake/SnakeColorSets.h"
#include "content/squid/SquidArt.h"
#include "content/squid/SquidColorSets.h"
#include "content/starfish/StarfishPicture.h"
#include "content/tank/TankColorSets.h"
#include "content/tank/TankAtlas.h"
#include "core/CharacterKind.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/randomMenu.h"
#include "menus/robotMenu.h"
#include "menus/snakeMenu.h"
#include "menus/stickVorgaxMenu.h"
#include "menus/stickbrakkaMenu.h"
#include "menus/tankMenu.h"

namespace content::PreviewTemplates {

namespace {

using core::CharacterKind;
using eng::Vec2;
using eng::ui::Image;
using Group = menus::PreviewMenu::SpriteGroup;

constexpr Vec2 kRootSize{300.f, 300.f};
constexpr Vec2 kPictureSize{240.f, 240.f};
// The label is 48 high, so it covers 116 to 164 above the centre and stands 14 units out of the
// root's rectangle, whose top is at 150.
constexpr float kNameAbove = 140.f;
constexpr Vec2 kCentre{0.5f, 0.5f};

// One piece of a picture: an image whose pivot (the point it turns about) sits at `at`, measured
// from the centre of its parent's rectangle.
Image* piece(eng::Transform* parent, const std::string& name, eng::render::SpritePtr sprite, Vec2 at, Vec2 size,
             Vec2 pivot = kCentre, float angle = 0.f) {
    eng::GameObject* go = eng::GameObject::Create(name, parent, true);
    auto* rt = eng::ui::RectTransform::Of(go);
    // With both anchors on one point the size delta is the full size, independent of the parent's.
    rt->setAnchors(kCentre, kCentre);
    rt->setSizeDelta(size);
    rt->setPivot(pivot);
    rt->setAnchoredPosition(at);
    // Positive angles turn counter-clockwise: an upright spike points left at 90, as on the
    // kaiju's tail, and right at -90, as on its claw.
    rt->setLocalRotation(angle);
    auto* im = go->AddComponent<Image>();
    im->sprite = std::move(sprite);
    // The pieces are decoration, so pointer hits must pass through them to whatever control lies
    // beneath.
    im->raycastTarget = false;
    return im;
}

// The two helpers turn an image into what its users need: of gives the transform to hang children
// from, node the reference the menus' part lists hold. Both dereference the image, so it must not
// be null.
eng::Transform* of(Image* im) { return &im->gameObject().transform(); }
eng::Ref<eng::GameObject> node(Image* im) { return eng::Ref<eng::GameObject>(&im->gameObject()); }

// The preview's root with its picture node and the character's name above it.
struct Frame {
    eng::GameObject* root;
    eng::Transform* picture;
};

// The root is created without a parent, so placing it is left to the caller. The label comes after
// the picture node and therefore draws over it.
Frame frame(const std::string& name) {
    eng::GameObject* root = eng::GameObject::Create("preview " + name, true);
    eng::ui::RectTransform::Of(root)->setSizeDelta(kRootSize);
    // This name is the same for each kind, whatever the character; attach stores the node in the
    // menu's robot field.
    eng::GameObject* picture = eng::GameObject::Create("robot", &root->transform(), true);
    eng::ui::RectTransform::Of(picture)->setSizeDelta(kPictureSize);
    MenuWidgets::label(&root->transform(), "Name", name, {kCentre, {0.f, kNameAbove}, {380.f, 48.f}},
                       MenuStyle::CaptionSize, MenuStyle::Text, eng::ui::Text::Alignment::MiddleCenter, true);
    return {root, &picture->transform()};
}

// Works for a component type that has the colSets, colIcon and robot fields. Sets and icons both
// come from colorSets(kind), so icon i always belongs to set i. The lists that differ between
// menus are left to the builder.
template <class Menu>
Menu* attach(int kind, const Frame& f) {
    auto* menu = f.root->AddComponent<Menu>();
    menu->colSets = colorSets(kind);
    menu->colIcon = colorIcons(kind);
    menu->robot = eng::Ref<eng::GameObject>(&f.picture->gameObject());
    return menu;
}

// ---- The random slot ----------------------------------------------------------------------------------

eng::GameObject* buildRandom(PreviewArt& art) {
    const int kind = static_cast<int>(CharacterKind::mechas);
    Frame f = frame(characterName(kind));
    Image* ball = piece(f.picture, "Ball", art.question(190.f), {0.f, 0.f}, {190.f, 190.f});
    auto* menu = attach<menus::randomMenu>(kind, f);
    menu->sp = {ball};
    return f.root;
}

// ---- The kaiju ----------------------------------------------------------------------------------------------

eng::GameObject* buildKaiju(PreviewArt& art) {
    const int kind = static_cast<int>(CharacterKind::dinoBot);
    Frame f = frame(characterName(kind));
    // Each piece goes into exactly one list, which decides the colour it takes: main for the body
    // and limbs, eye for the eyes and the cabin, pic for spikes, feet, claw and horn. A piece left
    // out of all three would not be handed to the menu for colouring.
    Group main, eye, pic;
    eng::Transform* p = f.picture;
    // The pivot is the middle of the right end, so the tail is fixed at (-30, -30) and reaches 120
    // units to the left; the 20 degrees lower its far end.
    Image* tail = piece(p, "Tail", art.box({120.f, 36.f}, 18.f), {-30.f, -30.f}, {120.f, 36.f}, {1.f, 0.5f}, 20.f);
    main.push_back(tail);
    // Child positions count from the centre of the parent's rectangle, not from its pivot. The
    // tail's half length is 60, so -66 puts the tip's centre 6 beyond its end.
    pic.push_back(piece(of(tail), "TailTip", art.spike({30.f, 34.f}), {-66.f, 0.f}, {30.f, 34.f}, kCentre, 90.f));
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -34.f : 22.f;
        // Pivoted at the top, the leg hangs from its hip at y = -40 and ends at -106.
        Image* leg = piece(p, i == 0 ? "LegBack" : "LegFront", art.box({36.f, 66.f}, 14.f), {x, -40.f}, {36.f, 66.f},
                           {0.5f, 1.f});
        main.push_back(leg);
        pic.push_back(piece(of(leg), "Foot", art.box({54.f, 22.f}, 10.f), {8.f, -36.f}, {54.f, 22.f}));
    }
    // The spikes step down the back: x is -52, -26, 0, y is 50, 46, 42 and the angle 24, 14, 4.
    // They come before the body, which then covers their bases.
    for (int i = 0; i < 3; ++i)
        pic.push_back(piece(p, "Spike" + std::to_string(i), art.spike({30.f, 36.f}), {-52.f + i * 26.f, 50.f - i * 4.f},
                            {30.f, 36.f}, kCentre, 24.f - i * 10.f));
    main.push_back(piece(p, "Body", art.ellipse({130.f, 116.f}), {-6.f, 0.f}, {130.f, 116.f}));
    eye.push_back(piece(p, "Cabin", art.eye(30.f), {-8.f, 6.f}, {30.f, 30.f}));
    // Fixed by its left end, the arm turns about the shoulder and carries the claw along.
    Image* arm = piece(p, "Arm", art.box({64.f, 24.f}, 12.f), {36.f, 4.f}, {64.f, 24.f}, {0.f, 0.5f}, -30.f);
    main.push_back(arm);
    pic.push_back(piece(of(arm), "Claw", art.spike({24.f, 30.f}), {36.f, 0.f}, {24.f, 30.f}, kCentre, -90.f));
    Image* head = piece(p, "Head", art.box({86.f, 64.f}, 24.f), {34.f, 44.f}, {86.f, 64.f}, {0.2f, 0.2f}, 6.f);
    main.push_back(head);
    pic.push_back(piece(of(head), "Horn", art.spike({22.f, 30.f}), {-14.f, 38.f}, {22.f, 30.f}, kCentre, 12.f));
    eye.push_back(piece(of(head), "Eye", art.eye(18.f), {18.f, 8.f}, {18.f, 18.f}));
    Image* jaw = piece(of(head), "Jaw", art.box({50.f, 16.f}, 8.f), {16.f, -30.f}, {50.f, 16.f});
    main.push_back(jaw);

    auto* menu = attach<menus::stickVorgaxMenu>(kind, f);
    menu->spMainColor = main;
    menu->spEyeColor = eye;
    menu->spPicColor = pic;
    // These three have their pivots at a joint: the tail at its right end, the head near its lower
    // left corner, the arm at its left end. Their children follow without being listed.
    menu->parts = {node(tail), node(head), node(arm)};
    return f.root;
}

// ---- The ape --------------------------------------------------------------------------------------------------

eng::GameObject* buildApe(PreviewArt& art) {
    const int kind = static_cast<int>(CharacterKind::brakkastick);
    Frame f = frame(characterName(kind));
    Group main, eye, face;
    eng::Transform* p = f.picture;
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -30.f : 30.f;
        Image* leg = piece(p, i == 0 ? "LegLeft" : "LegRight", art.box({34.f, 54.f}, 14.f), {x, -46.f}, {34.f, 54.f},
                           {0.5f, 1.f});
        main.push_back(leg);
        // The foot shifts outward on each side: -6 under the left leg, 6 under the right.
        main.push_back(piece(of(leg), "Foot", art.box({46.f, 20.f}, 9.f), {x < 0.f ? -6.f : 6.f, -28.f}, {46.f, 20.f}));
    }
    // Created before the body, this arm is drawn behind it, while the front arm comes after the
    // body and lies over it. The pivot at 0.92 of the height puts the shoulder about 8 units below
    // the arm's top.
    Image* armBack = piece(p, "ArmBack", art.box({34.f, 104.f}, 16.f), {-52.f, 30.f}, {34.f, 104.f}, {0.5f, 0.92f}, -16.f);
    main.push_back(armBack);
    main.push_back(piece(of(armBack), "Fist", art.ellipse({46.f, 42.f}), {0.f, -50.f}, {46.f, 42.f}));
    main.push_back(piece(p, "Body", art.ellipse({132.f, 120.f}), {0.f, -4.f}, {132.f, 120.f}));
    face.push_back(piece(p, "Belly", art.ellipse({72.f, 70.f}), {4.f, -14.f}, {72.f, 70.f}));
    Image* armFront = piece(p, "ArmFront", art.box({34.f, 104.f}, 16.f), {52.f, 30.f}, {34.f, 104.f}, {0.5f, 0.92f}, 16.f);
    main.push_back(armFront);
    main.push_back(piece(of(armFront), "Fist", art.ellipse({46.f, 42.f}), {0.f, -50.f}, {46.f, 42.f}));
    // The pivot near the chin makes the head nod from the neck instead of spinning about its
    // middle. Muzzle and eyes are its children and stay in place on it.
    Image* head = piece(p, "Head", art.ellipse({76.f, 72.f}), {4.f, 62.f}, {76.f, 72.f}, {0.5f, 0.1f});
    main.push_back(head);
    face.push_back(piece(of(head), "Muzzle", art.ellipse({50.f, 36.f}), {8.f, -12.f}, {50.f, 36.f}));
    eye.push_back(piece(of(head), "EyeLeft", art.eye(14.f), {-6.f, 10.f}, {14.f, 14.f}));
    eye.push_back(piece(of(head), "EyeRight", art.eye(14.f), {16.f, 10.f}, {14.f, 14.f}));

    auto* menu = attach<menus::stickbrakkaMenu>(kind, f);
    menu->spMainColor = main;
    menu->spEyeColor = eye;
    menu->spFaceColor = face;
    menu->parts = {node(armBack), node(armFront), node(head)};
    return f.root;
}

// ---- The snake ------------------------------------------------------------------------------------------------

eng::GameObject* buildSnake(PreviewArt& art) {
    const int kind = static_cast<int>(CharacterKind::snake);
    Frame f = frame(characterName(kind));
    Group main, eye, pic;
    eng::Transform* p = f.picture;
    main.push_back(piece(p, "Coil", art.ellipse({170.f, 56.f}), {-10.f, -80.f}, {170.f, 56.f}));
    main.push_back(piece(p, "CoilTop", art.ellipse({120.f, 44.f}), {-20.f, -56.f}, {120.f, 44.f}));
    // The neck rises in four segments, each hung from the top of the one below.
    eng::Transform* below = p;
    // Holds the joint of the segment about to be made: first a point on the picture, then, from
    // the loop's end on, one measured from the centre of the segment below.
    Vec2 at{10.f, -50.f};
    // Each angle adds to those below it because the segments are nested: -14, 18, -16, 20 show as
    // -14, 4, -12, 8, which makes the neck wind while staying nearly upright.
    const float lean[4] = {-14.f, 18.f, -16.f, 20.f};
    std::vector<Image*> segments;
    for (int i = 0; i < 4; ++i) {
        // The neck narrows upward, 44, 40, 36 and 32 wide, at a constant height.
        const Vec2 size{44.f - i * 4.f, 52.f};
        Image* seg = piece(below, "Segment" + std::to_string(i), art.ellipse(size), at, size, {0.5f, 0.06f}, lean[i]);
        main.push_back(seg);
        pic.push_back(piece(of(seg), "Fin", art.spike({16.f, 20.f}), {-size.x * 0.5f + 2.f, 4.f}, {16.f, 20.f}, kCentre, 70.f));
        segments.push_back(seg);
        below = of(seg);
        // A segment is 52 high, so its top is 26 above its centre; a joint at 20 makes the next
        // one overlap it and leaves no gap when they turn.
        at = {0.f, 20.f};
    }
    Image* head = piece(below, "Head", art.snakeHead({78.f, 50.f}), {14.f, 24.f}, {78.f, 50.f}, {0.3f, 0.3f}, -16.f);
    main.push_back(head);
    eye.push_back(piece(of(head), "Eye", art.eye(16.f), {0.f, 6.f}, {16.f, 16.f}));

    auto* menu = attach<menus::snakeMenu>(kind, f);
    menu->spMainColor = main;
    menu->spEyeColor = eye;
    menu->spPicColor = pic;
    // The segments alternate between the two lists, matching the alternating signs of their lean.
    // The indices rely on the loop making four segments.
    menu->parts = {node(segments[0]), node(segments[2])};
    menu->partsInverse = {node(segments[1]), node(segments[3])};
    menu->angleMax = 8.f;
    return f.root;
}

// ---- The squid ------------------------------------------------------------------------------------------------

// The squid's own pictures (drawn at its pixels per unit), shown at this many preview units a
// world unit.
constexpr float kSquidScale = 44.f;

// Converts world units to preview units: a head of 1.5 by 0.8 becomes 66 by 35.2. The picture and
// the displayed size must start from the same world size, or the piece is stretched.
Vec2 squidSize(Vec2 world) { return world * kSquidScale; }

eng::GameObject* buildSquid(PreviewArt&) {
    const int kind = static_cast<int>(CharacterKind::squid);
    Frame f = frame(characterName(kind));
    Group skin;
    eng::Transform* p = f.picture;
    // The head under the mantle sits in the middle; the mantle rises from it, the tentacles hang
    // from its lower edge, each segment hung from the bottom of the one above.
    const Vec2 headSize = squidSize({1.5f, 0.8f});
    Image* head = piece(p, "Head", SquidArt::collar({1.5f, 0.8f}), {0.f, 12.f}, headSize);
    // The mantle's centre is 37.4 above the head's and its half height 20.9, so its lower edge at
    // 16.5 tucks just under the head's top at 17.6. The tip overlaps the mantle in the same way.
    Image* mantle = piece(of(head), "Mantle", SquidArt::mantle({1.4f, 0.95f}), {0.f, squidSize({0.f, 0.85f}).y},
                          squidSize({1.4f, 0.95f}));
    Image* tip = piece(of(mantle), "MantleTip", SquidArt::mantleTip({1.2f, 1.1f}), {0.f, squidSize({0.f, 0.95f}).y},
                       squidSize({1.2f, 1.1f}), kCentre, -4.f);
    skin.insert(skin.end(), {head, mantle, tip});
    // The eye is left out of skin, so the colour applied to that list does not reach it.
    piece(of(head), "Eye", SquidArt::eye(), squidSize({0.45f, -0.04f}), squidSize({0.6f, 0.6f}));

    // Describes a mirrored pair of tentacles: the size of a segment in world units, how many hang
    // in a chain, the root's distance from the head's middle, and the outward lean of the first.
    // With club set, the last segment is replaced by the broad end piece.
    struct Limb {
        Vec2 segment;
        int count;
        float rootX;
        float lean;
        bool club;
    };
    const Limb limbs[] = {{{0.22f, 0.52f}, 3, 0.64f, 26.f, false}, {{0.26f, 0.66f}, 3, 0.44f, 14.f, false},
                          {{0.3f, 0.72f}, 4, 0.2f, 4.f, true}};
    auto* menu = attach<SquidPreviewMenu>(kind, f);
    for (const Limb& limb : limbs)
        for (float side : {-1.f, 1.f}) {
            eng::Transform* parent = of(head);
            // The root lies at 0.45 of the head's height below its centre, slightly inside the
            // lower edge at 0.5, so the joint does not show a gap.
            Vec2 at{side * squidSize({limb.rootX, 0.f}).x, -headSize.y * 0.45f};
            for (int i = 0; i < limb.count; ++i) {
                const bool club = limb.club && i == limb.count - 1;
                const Vec2 world = club ? Vec2{0.42f, 0.72f} : limb.segment;
                // The first segment takes the limb's lean and the others add 8 degrees each to
                // what they inherit. The outermost right tentacle thus hangs at 26, 34 and 42
                // degrees, and side mirrors this on the left.
                const float curl = i == 0 ? side * limb.lean : side * 8.f;
                Image* seg = piece(parent, "Tentacle", club ? SquidArt::club(world) : SquidArt::tentacle(world), at,
                                   squidSize(world), {0.5f, 1.f}, curl);
                skin.push_back(seg);
                menu->parts.push_back(node(seg));
                parent = of(seg);
                // The next joint is 0.42 of the height below the centre, where the edge is at 0.5,
                // so neighbours overlap by 8 percent of the length.
                at = {0.f, -squidSize(world).y * 0.42f};
            }
        }
    // The tentacles behind the head and the eye over it.
    eng::Transform* headNode = of(head);
    // Both were created before the tentacles and would be covered by them. The order of the names
    // matters: the eye is moved last and ends up on top. The mantle's tip goes along as its child.
    // A name that is not found is skipped silently, so these must match the names given above.
    for (const char* name : {"Mantle", "Eye"})
        if (eng::Transform* t = headNode->Find(name)) t->SetAsLastSibling();
    menu->skin = skin;
    menu->angleMax = 7.f;
    menu->speed = 1.6f;
    return f.root;
}

// ---- The tank ----------------------------------------------------------------------------------------------------

// A piece drawn from the tank's polygon atlas when the preview starts.
Image* generated(eng::Transform* parent, const std::string& name, characters::parts::PartId id, Vec2 at, Vec2 size,
                 Vec2 pivot = kCentre, float angle = 0.f) {
    // The image starts with no sprite; the part id and atlas given to the controller say which
    // piece it is to show.
    Image* im = piece(parent, name, nullptr, at, size, pivot, angle);
    auto* controller = im->gameObject().AddComponent<characters::parts::PartController>();
    controller->partIdentity = id;
    controller->atlasDef = tankAtlas();
    return im;
}

eng::GameObject* buildTank(PreviewArt& art) {
    using characters::parts::PartId;
    const int kind = static_cast<int>(CharacterKind::tank);
    Frame f = frame(characterName(kind));
    // Attached before the pieces are made, unlike in most builders, because they are put straight
    // into the menu's lists.
    auto* menu = attach<menus::tankMenu>(kind, f);
    eng::Transform* p = f.picture;
    // Fixed by its left end at x = 22 and created before the turret, which reaches to 46 and so
    // hides the cannon's root at any small angle.
    Image* cannon = generated(p, "Cannon", PartId::Tank_Turret, {22.f, 14.f}, {112.f, 20.f}, {0.f, 0.5f}, 8.f);
    menu->cannon = {cannon};
    menu->spMainColor = {generated(p, "Turret", PartId::Tank_Head, {-6.f, 13.f}, {104.f, 46.f})};
    menu->spNeckColor = {generated(p, "Ring", PartId::Tank_Neck, {-6.f, -16.f}, {124.f, 16.f})};
    menu->body = {generated(p, "Hull", PartId::Tank_Body, {0.f, -42.f}, {206.f, 46.f})};
    // The track is painted by PreviewArt instead of the atlas and comes before the wheels, so they
    // lie on top of it.
    menu->wheelsSupport = {piece(p, "Track", art.box({224.f, 46.f}, 23.f), {0.f, -82.f}, {224.f, 46.f})};
    for (int i = 0; i < 5; ++i) {
        // The centres run from -84 to 84 in steps of 42; with wheels 36 wide that leaves gaps of 6
        // and keeps the row within the track's 224.
        Image* wheel = generated(p, "Wheel" + std::to_string(i), PartId::Tank_Wheels, {-84.f + i * 42.f, -82.f}, {36.f, 36.f});
        menu->wheelsExt.push_back(wheel);
        // The hub's own colour: a smaller wheel picture over the middle.
        menu->wheelsInt.push_back(generated(of(wheel), "Hub", PartId::Tank_Wheels, {0.f, 0.f}, {20.f, 20.f}));
    }
    menu->parts = {node(cannon)};
    menu->angleMax = 6.f;
    return f.root;
}

// ---- The robot ---------------------------------------------------------------------------------------------------

eng::GameObject* buildRobotPicture(PreviewArt& art) {
    Frame f = frame(characterName(static_cast<int>(CharacterKind::robot)));
    eng::Transform* p = f.picture;
    // The legs come first so that the pelvis and torso cover the hips. They pivot at the top and
    // lean 4 degrees outward.
    Image* legL = piece(p, "LegLeft", art.box({28.f, 72.f}, 10.f), {-20.f, -34.f}, {28.f, 72.f}, {0.5f, 1.f}, -4.f);
    Image* legR = piece(p, "LegRight", art.box({28.f, 72.f}, 10.f), {20.f, -34.f}, {28.f, 72.f}, {0.5f, 1.f}, 4.f);
    // This arm precedes the torso and is partly hidden by it, while the right one is made last and
    // lies in front.
    Image* armL = piece(p, "ArmLeft", art.box({26.f, 82.f}, 12.f), {-58.f, 40.f}, {26.f, 82.f}, {0.5f, 0.9f}, -10.f);
    Image* pelvis = piece(p, "Pelvis", art.box({74.f, 30.f}, 10.f), {0.f, -26.f}, {74.f, 30.f});
    Image* torso = piece(p, "Torso", art.box({100.f, 90.f}, 18.f), {0.f, 24.f}, {100.f, 90.f});
    // The pivot is the bottom edge, set at 70, just above the torso's top at 24 + 45 = 69, so the
    // head tilts on the neck.
    Image* head = piece(p, "Head", art.box({64.f, 52.f}, 16.f), {0.f, 70.f}, {64.f, 52.f}, {0.5f, 0.f});
    Image* visor = piece(of(head), "Visor", art.box({46.f, 16.f}, 8.f), {6.f, 4.f}, {46.f, 16.f});
    Image* armR = piece(p, "ArmRight", art.box({26.f, 82.f}, 12.f), {58.f, 40.f}, {26.f, 82.f}, {0.5f, 0.9f}, 10.f);
    auto* menu = attach<menus::robotMenu>(static_cast<int>(CharacterKind::robot), f);
    // The order here differs from that of creation and has no effect on the layering, which the
    // calls above settle.
    menu->sp = {head, torso, pelvis, legL, legR, armL, visor, armR};
    menu->parts = {node(armL), node(armR), node(head)};
    menu->angleMax = 10.f;
    return f.root;
}

// ---- Kinds still to come ----------------------------------------------------------------------------------------------

eng::GameObject* buildPlaceholder(int kind) {
    Frame f = frame(characterName(kind));
    Image* picture = piece(f.picture, "Picture", CharacterIcons::picture(kind), {0.f, 0.f}, {220.f, 220.f}, {0.5f, 0.2f});
    // Fits the icon inside the 220 square without distorting it, whatever its own proportions.
    picture->preserveAspect = true;
    auto* menu = attach<MenuPreview>(kind, f);
    menu->picture = {picture};
    menu->parts = {node(picture)};
    menu->angleMax = 4.f;
    return f.root;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& colorSets(int kind) {
    // The kaiju, the ape, the snake, the squid and the robot bring their own sets; the kinds still to be built share
    // the plain fighter's.
    if (kind == static_cast<int>(CharacterKind::dinoBot)) return kaijuColorSets();
    if (kind == static_cast<int>(CharacterKind::brakkastick)) return apeColorSets();
    if (kind == static_cast<int>(CharacterKind::snake)) return snakeColorSets();
    if (kind == static_cast<int>(CharacterKind::squid)) return squidColorSets();
    if (kind == static_cast<int>(CharacterKind::shark)) return sharkColorSets();
    if (kind == static_cast<int>(CharacterKind::tank)) return tankColorSets();
    if (kind == static_cast<int>(CharacterKind::robot)) return robotColorSets();
    // The shark and the tank have sets of their own too. Any other value ends here, so a caller
    // gets a list even for a number outside the enum.
    return testColorSets();
}

std::vector<eng::Color> colorIcons(int kind) {
    // The test for the body colour compares enum values, so it depends on their order: a kind
    // placed after mechaStar takes the body colour unless it is excepted like the squid.
    std::vector<eng::Color> icons;
    // The tank and the plain pictures show mostly their body colour, the others their head's.
    const bool hull = kind == static_cast<int>(CharacterKind::tank) ||
                      (kind >= static_cast<int>(CharacterKind::mechaStar) && kind != static_cast<int>(CharacterKind::squid));
    for (const core::ROBOT_COLOR& set : colorSets(kind)) icons.push_back(hull ? set.corps : set.Tete);
    return icons;
}

// A kind without a case, the shark among them, gets the placeholder, which needs only its icon and
// name.
eng::GameObject* build(int kind, PreviewArt& art) {
    switch (kind) {
    case static_cast<int>(CharacterKind::mechas): return buildRandom(art);
    case static_cast<int>(CharacterKind::dinoBot): return buildKaiju(art);
    case static_cast<int>(CharacterKind::brakkastick): return buildApe(art);
    case static_cast<int>(CharacterKind::snake): return buildSnake(art);
    case static_cast<int>(CharacterKind::tank): return buildTank(art);
    case static_cast<int>(CharacterKind::squid): return buildSquid(art);
    case static_cast<int>(CharacterKind::mechaStar): return framed(kind, buildStarfishPicture());
    case static_cast<int>(CharacterKind::robot): return buildRobot(art);
    default: return buildPlaceholder(kind);
    }
}

// Makes the robot's builder, which is local to the unnamed namespace, callable from outside it.
eng::GameObject* buildRobot(PreviewArt& art) { return buildRobotPicture(art); }

eng::GameObject* framed(int kind, eng::GameObject* picture) {
    Frame f = frame(characterName(kind));
    // Passing false keeps the picture's local placement, so it sits relative to the picture node
    // instead of holding its world position. A null picture leaves a frame with only the name. No
    // menu component is added here.
    if (picture) picture->transform().SetParent(f.picture, false);
    return f.root;
}

}  // namespace content::PreviewTemplates
