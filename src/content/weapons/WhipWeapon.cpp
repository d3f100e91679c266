/*
 * Builds the whip as one weapon object whose root carries the handle's rigid body, with a chain of
 * hinged link bodies as its children, and paints the pictures for the parts and for the whole
 * weapon. build() works downward from the handle: each link is hinged to the body made just before
 * it, so creation order is also chain order. The Whip component collects the handle and every
 * link's body, renderer and hinge, and the last link's tip points back to it. Pictures are fetched
 * by handing a painter function to WeaponArtCache.
 */
#include "content/weapons/WhipWeapon.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/weapons/ArtCanvas.h"
#include "content/weapons/WeaponArtCache.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "core/WeaponId.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/reach/Whip.h"
#include "weapons/reach/whipTip.h"

namespace content::WhipWeapon {

namespace {
using eng::Color;
const Color kGrip{0.42f, 0.24f, 0.12f};
const Color kWrap{0.25f, 0.13f, 0.06f};
const Color kLeather{0.32f, 0.2f, 0.11f};
const Color kCracker{0.86f, 0.78f, 0.6f};
constexpr int kSortingOrder = 15;

namespace {
eng::render::SpritePtr paintHandlePicture() {
    // The picture is centred on its own origin: h is (3.7 - 2.4) / 2 = 0.65, so the handle spans
    // -0.65 to 0.65 here and build() has to lift it into place.
    const float h = (HandleTop - HandleBottom) / 2.f;
    ArtCanvas c(-0.2f, 0.2f, -h - 0.05f, h + 0.05f);
    c.p.fillRoundedBox(c.box(-HandleWidth / 2.f, -h, HandleWidth / 2.f, h), 6.f, kGrip);
    for (float y = -h + 0.15f; y < h - 0.1f; y += 0.2f) c.p.line(c.at(-HandleWidth / 2.f, y), c.at(HandleWidth / 2.f, y + 0.08f), 3.f, kWrap);
    c.p.fillRoundedBox(c.box(-0.16f, h - 0.12f, 0.16f, h + 0.04f), 4.f, kWrap);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr handlePicture() { return WeaponArtCache::get(&paintHandlePicture); }

// A braided link; the last one ends in the pale cracker.
namespace {
eng::render::SpritePtr paintLinkPicture(bool last) {
    const float h = LinkLength / 2.f;
    ArtCanvas c(-0.12f, 0.12f, -h - 0.12f, h + 0.02f);
    c.p.line(c.at(0.f, h), c.at(0.f, -h), c.len(LinkWidth), kLeather);
    for (float y = h - 0.08f; y > -h; y -= 0.16f) c.p.line(c.at(-LinkWidth / 2.f, y), c.at(LinkWidth / 2.f, y - 0.07f), 2.f, kWrap);
    if (last) {
        // The cracker runs from -0.5 to -0.6, past the end of the link's collider, so it is only
        // drawn; the canvas reaches down to -0.62 to hold it.
        c.p.line(c.at(0.f, -h), c.at(0.04f, -h - 0.1f), c.len(0.05f), kCracker);
    }
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr linkPicture(bool last) { return WeaponArtCache::get(&paintLinkPicture, last); }

eng::render::SpriteRenderer* pictureOn(eng::GameObject& go, eng::render::SpritePtr sprite) {
    auto* renderer = go.AddComponent<eng::render::SpriteRenderer>(std::move(sprite));
    renderer->setSortingOrder(kSortingOrder);
    return renderer;
}
}  // namespace

namespace {
eng::render::SpritePtr paintPicture() {
    // The menu's whip: the handle and a curling lash.
    ArtCanvas c(-0.9f, 0.9f, -0.9f, 0.9f);
    // Each stroke starts where the one before ended and is thinner, from 0.16 down to 0.04, so the
    // lash tapers without gaps.
    c.p.line(c.at(-0.55f, 0.7f), c.at(-0.2f, 0.2f), c.len(0.16f), kGrip);
    c.p.line(c.at(-0.2f, 0.2f), c.at(0.25f, -0.15f), c.len(0.1f), kLeather);
    c.p.line(c.at(0.25f, -0.15f), c.at(0.6f, -0.05f), c.len(0.08f), kLeather);
    c.p.line(c.at(0.6f, -0.05f), c.at(0.7f, -0.45f), c.len(0.06f), kLeather);
    c.p.line(c.at(0.7f, -0.45f), c.at(0.5f, -0.7f), c.len(0.04f), kCracker);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr picture() { return WeaponArtCache::get(&paintPicture); }

eng::GameObject* build() {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(core::WeaponId::whip)]);
    const std::string tag(body::BodySettings::DamageTag);
    eng::GameObject* go = weaponRoot(core::WeaponId::whip, HandleMass, Striking::Yes);
    auto* handle = go->GetComponent<eng::RigidBody2D>();
    auto* grip = go->AddComponent<eng::BoxCollider2D>();
    grip->setSize({HandleWidth, HandleTop - HandleBottom});
    // The root's origin lies below the handle, so the box is lifted to the handle's middle, (3.7 +
    // 2.4) / 2 = 3.05. The centred art goes on a child moved by the same amount.
    grip->setOffset({0.f, (HandleTop + HandleBottom) / 2.f});
    eng::GameObject* gripArt = eng::GameObject::Create("grip", &go->transform());
    gripArt->transform().setLocalPosition({0.f, (HandleTop + HandleBottom) / 2.f});
    auto* weapon = go->AddComponent<weapons::Whip>();
    weapon->WeapType = core::WeaponId::whip;
    weapon->rbMain = handle;
    // Whip has its own rb, the list of link bodies filled below, which hides the base class's rb;
    // the cast reaches the base one, which takes the handle.
    static_cast<weapons::WEAPON_CLASS*>(weapon)->rb = handle;
    weapon->spMain = pictureOn(*gripArt, handlePicture());

    // These two carry the chain from link to link: the body to hang the next one on, and the
    // height of its upper end. With top starting at 2.4, the link centres fall at 1.9, 0.9, -0.1
    // and -1.1.
    eng::RigidBody2D* before = handle;
    float top = HandleBottom;
    for (int i = 0; i < Links; ++i) {
        const bool last = i == Links - 1;
        eng::GameObject* link = eng::GameObject::Create("link " + std::to_string(i), &go->transform());
        link->setTag(tag);
        link->setLayer(core::PhysicsLayers::DroppedWeapon);
        link->transform().setLocalPosition({0.f, top - LinkLength / 2.f});
        auto* body = link->AddComponent<eng::RigidBody2D>();
        body->setMass(LinkMass);
        body->setDrag(LinkDrag);
        link->AddComponent<eng::BoxCollider2D>()->setSize({LinkWidth, LinkLength});
        auto* hinge = link->AddComponent<eng::HingeJoint2D>();
        hinge->setConnectedBody(before);
        hinge->setAnchor({0.f, LinkLength / 2.f});
        // Both anchors must name the same point, or the joint would start out stretched. The first
        // link hangs on the handle's lower end, 2.4 in the handle's space; later ones hang on the
        // previous link's lower end, -0.5 in that link's space.
        hinge->setConnectedAnchor(before == handle ? eng::Vec2{0.f, HandleBottom} : eng::Vec2{0.f, -LinkLength / 2.f});
        hinge->setAutoConfigureConnectedAnchor(false);
        // The limit holds per joint, so bends add up: four hinges at 35 degrees let the last link
        // turn up to 140 from the handle.
        hinge->setLimits(-LinkBend, LinkBend);
        hinge->setUseLimits(true);
        // The three lists grow together, so one index means the same link in each; the handle is
        // in none of them.
        weapon->rb.emplace_back(body);
        weapon->sp.emplace_back(pictureOn(*link, linkPicture(last)));
        weapon->hj.emplace_back(hinge);
        if (last) {
            auto* tip = link->AddComponent<weapons::whipTip>();
            tip->rb = body;
            tip->whip = weapon;
            tip->hasHitEffect = false;
            tip->hitEffect = body::hitEffector::create("hit " + name);
            tip->pushForce = PushForce;
            // The rope is anchored at the free end of the last link and starts disabled, with no
            // connected body set here, so it doesn't hold the whip until it is enabled.
            auto* rope = link->AddComponent<eng::DistanceJoint2D>();
            rope->setAnchor({0.f, -LinkLength / 2.f});
            rope->setEnabled(false);
            tip->grabConnect = rope;
            weapon->whiptip = tip;
        }
        before = body;
        top -= LinkLength;
    }
    return go;
}

}  // namespace content::WhipWeapon
