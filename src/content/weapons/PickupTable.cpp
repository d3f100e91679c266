#include "content/weapons/PickupTable.h"

#include <memory>
#include <string>

#include "content/weapons/ClubWeapon.h"
#include "content/weapons/WeaponArt.h"
#include "core/KindAddresses.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/Item.h"

namespace content {

namespace {

using eng::render::SpritePtr;

// The item: a bubble this wide with the weapon's picture inside, drawn over the fighters.
constexpr float kBubbleSize = 1.4f;
constexpr float kPictureScale = 0.6f;
constexpr float kPictureTilt = -35.f;
constexpr int kBubbleOrder = 30;
// One below the bubble's order, so the bubble is drawn over the picture and the weapon seems to be
// inside it.
constexpr int kPictureOrder = 29;

// Picture and bubble are separate children because each has its own scale, and only the picture is
// tilted. The root stays unscaled, so the trigger's radius is in plain units.
eng::GameObject* buildItem(int kind, const std::string& name, const eng::TemplateRegistry::Builder& weapon,
                           const SpritePtr& bubble, const SpritePtr& picture) {
    eng::GameObject* go = eng::GameObject::Create("item " + name);
    auto* body = go->AddComponent<eng::RigidBody2D>();
    // Kinematic, so an item isn't pulled down by gravity.
    body->setBodyType(eng::BodyType2D::Kinematic);
    auto* trigger = go->AddComponent<eng::CircleCollider2D>();
    // Half the bubble's scale, 0.7, so touch and sight stay in step when kBubbleSize changes.
    trigger->setRadius(kBubbleSize / 2.f);
    trigger->setIsTrigger(true);

    eng::GameObject* pictureObject = eng::GameObject::Create("picture", &go->transform());
    pictureObject->transform().setLocalScale({kPictureScale, kPictureScale});
    pictureObject->transform().setLocalRotation(kPictureTilt);
    auto* pictureSprite = pictureObject->AddComponent<eng::render::SpriteRenderer>(picture);
    pictureSprite->setSortingOrder(kPictureOrder);
    eng::GameObject* bubbleObject = eng::GameObject::Create("bubble", &go->transform());
    bubbleObject->transform().setLocalScale({kBubbleSize, kBubbleSize});
    auto* bubbleSprite = bubbleObject->AddComponent<eng::render::SpriteRenderer>(bubble);
    bubbleSprite->setSortingOrder(kBubbleOrder);

    auto* item = go->AddComponent<weapons::Item>();
    item->kind = kind;
    item->cl = trigger;
    item->sp = {bubbleSprite, pictureSprite};
    // The item carries the builder, not a built weapon, so no weapon object exists until the
    // builder is called.
    item->powerUpPrefab = weapon;
    return go;
}

}  // namespace

PickupTable::PickupTable() {
    for (int k = 0; k < core::WeaponIdCount; ++k) {
        const auto kind = static_cast<core::WeaponId>(k);
        rows_[static_cast<size_t>(k)] = Row{[kind] { return ClubWeapon::buildStandIn(kind); },
                                            &ClubWeapon::standInPicture, true};
    }
}

void PickupTable::registerPickup(core::WeaponId kind, eng::TemplateRegistry::Builder weapon, WeaponPicture picture) {
    const int k = static_cast<int>(kind);
    // A kind outside the table is ignored without a word, which keeps the index below within the
    // array.
    if (k < 0 || k >= core::WeaponIdCount) return;
    rows_[static_cast<size_t>(k)] = Row{std::move(weapon), std::move(picture), false};
}

// The result follows the order of the kind numbers and is empty once each kind has its own weapon.
std::vector<core::WeaponId> PickupTable::standInKinds() const {
    std::vector<core::WeaponId> out;
    for (int k = 0; k < core::WeaponIdCount; ++k)
        if (rows_[static_cast<size_t>(k)].standIn) out.push_back(static_cast<core::WeaponId>(k));
    return out;
}

// The three address lists and the name list are read with the same index as the rows, so all of
// them must keep the order of core::WeaponId.
void PickupTable::registerAll(eng::Engine& engine) const {
    eng::AssetRegistry& assets = eng::assets::install(engine).registry();
    const auto weaponAddresses = core::KindAddresses::weaponTemplates();
    const auto itemAddresses = core::KindAddresses::itemTemplates();
    const auto spriteAddresses = core::KindAddresses::weaponSprites();
    for (int k = 0; k < core::WeaponIdCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        const Row& r = rows_[i];
        const std::string name(core::WeaponIdNames[i]);
        // Copies, not references into the row: the lambdas below are kept by the registries and
        // may run after this table is gone.
        const eng::TemplateRegistry::Builder weapon = r.weapon;
        const WeaponPicture picture = r.picture;

        // Templates and assets live in two registries and are checked one by one, so an address
        // taken in one of them doesn't stop the other from being filled.
        if (!engine.templates().has(weaponAddresses[i])) engine.templates().registerTemplate(weaponAddresses[i], weapon);
        if (!assets.isRegistered(weaponAddresses[i]))
            assets.registerAsset<eng::TemplateAsset>(weaponAddresses[i], [address = weaponAddresses[i], weapon] {
                auto t = std::make_shared<eng::TemplateAsset>();
                t->name = address;
                t->build = weapon;
                return t;
            });
        if (!assets.isRegistered(itemAddresses[i]))
            assets.registerAsset<eng::TemplateAsset>(itemAddresses[i], [k, name, weapon, picture] {
                auto t = std::make_shared<eng::TemplateAsset>();
                t->name = "item " + name;
                // One bubble and one picture shared by every copy of the kind.
                SpritePtr bubble = WeaponArt::bubble();
                // A row may be registered with an empty picture function; calling it would throw,
                // so the club's picture steps in.
                SpritePtr art = picture ? picture() : ClubWeapon::standInPicture();
                t->build = [k, name, weapon, bubble, art] { return buildItem(k, name, weapon, bubble, art); };
                return t;
            });
        if (!assets.isRegistered(spriteAddresses[i]))
            assets.registerAsset<eng::render::Sprite>(spriteAddresses[i], [picture] {
                // The same fallback as for the item, so the menu and the bubble agree on what a
                // kind without a picture looks like.
                return picture ? picture() : ClubWeapon::standInPicture();
            });
    }
}

}  // namespace content
