/*
 * Builds character previews out of separate sprite pieces that an assembler sways. Pieces from
 * swayingPiece carry a tag with their type, index and share of the sway, while decorations carry
 * none and hang on their parent. makeSwayingPicture puts the preview menu and the assembler on the
 * root and links them to each other, and registerSwayingPicture offers the finished preview by
 * address, framed for its kind.
 */
#include "content/menu/SwayingPicture.h"

#include <memory>
#include <string>

#include "body/BodyPartTag.h"
#include "body/CharacterUIAssembler.h"
#include "body/abstractLife.h"
#include "content/menu/PreviewTemplates.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/Abs_UI_Robot.h"

namespace content {

eng::GameObject* swayingPiece(eng::GameObject& parent, const char* name, const AtlasPictures::AtlasPtr& atlas,
                              characters::parts::PartId part, body::BodyPartType type, int index, eng::Vec2 at,
                              float rotation, int order, float sway, int layer) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent.transform());
    go->setLayer(layer);
    // Position and rotation are set in the picture's frame, not relative to the parent, so a piece
    // hung on another piece uses the same coordinates as one hung on the root.
    go->transform().setPosition(at);
    go->transform().setRotation(rotation);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(AtlasPictures::picture(part, atlas));
    r->setSortingOrder(order);
    AtlasPictures::drawnFromAtlas(*go, part, atlas);
    auto* tag = go->AddComponent<body::BodyPartTag>();
    tag->partType = type;
    tag->partIndex = index;
    tag->ratioRot = sway;
    tag->startRotation = 0.f;
    return go;
}

eng::GameObject* pictureDecoration(eng::GameObject& parent, const char* name, const AtlasPictures::AtlasPtr& atlas,
                                   characters::parts::PartId part, int order, int layer) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent.transform());
    go->setLayer(layer);
    go->AddComponent<eng::render::SpriteRenderer>(AtlasPictures::picture(part, atlas))->setSortingOrder(order);
    AtlasPictures::drawnFromAtlas(*go, part, atlas);
    return go;
}

menus::Abs_UI_Robot* makeSwayingPicture(eng::GameObject& root, body::abstractLife* life, const SwayingPicture& look) {
    auto* preview = root.AddComponent<menus::Abs_UI_Robot>();
    // Disabled before its fields are filled in; nothing here enables it again.
    preview->setEnabled(false);
    preview->life = life;
    preview->robot = &root;
    auto* assembler = root.AddComponent<body::CharacterUIAssembler>();
    assembler->UI = preview;
    assembler->pivotPrefab = look.pivot;
    assembler->rotationRange = look.sway;
    assembler->rotationSpeed = look.swaySpeed;
    assembler->partSize = look.partSize;
    assembler->yOffset = look.rise;
    preview->UI_Assembler = assembler;
    return preview;
}

void registerSwayingPicture(eng::Engine& engine, const char* address, const SwayingPicture& look, int kind,
                            eng::GameObject* (*build)()) {
    // Comes before the check below, so the pivot is registered on every call, even when the
    // address is already taken.
    engine.templates().registerTemplate(look.pivot, [] { return eng::GameObject::Create("pivot"); });
    auto& registry = eng::assets::install(engine).registry();
    if (registry.isRegistered(address)) return;
    // The address is copied into a string because the builder can run after the caller's pointer
    // is gone. The picture itself is built and framed only when the asset's own build is called.
    registry.registerAsset<eng::TemplateAsset>(address, [address = std::string(address), kind, build] {
        auto t = std::make_shared<eng::TemplateAsset>();
        t->name = address;
        t->build = [kind, build] { return PreviewTemplates::framed(kind, build()); };
        return t;
    });
}

}  // namespace content
